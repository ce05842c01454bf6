#pragma once

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Text.hpp"
#include "game/popups/UiBox.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

// Builds user-interface elements in one consistent look: panels, buttons, texts, bars and the
// containers that popups sit in.
class UiBuilder {
  public:
    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    // Colours of the game's interface.
    static constexpr engine::Color kInk = engine::Color::rgb(84, 52, 28);
    static constexpr engine::Color kCream = engine::Color::rgb(255, 248, 232);
    static constexpr engine::Color kShade = engine::Color::rgb(20, 24, 16, 115);

    // The farm screen's canvases, back to front: the top bar and its buttons, the action panel, the
    // floating figures, the popups, the hints' ribbon (which stands clear of any board it would cover).
    static constexpr int kTopBarOrder = 10;
    static constexpr int kPanelOrder = 15;
    static constexpr int kFigureOrder = 18;
    static constexpr int kPopupOrder = 20;
    static constexpr int kHintOrder = 25;

    engine::GameObject& canvas(const std::string& name, int sortingOrder);
    // An interface canvas that stands by a thing of the farm: a child of `anchor`, whose point on the
    // screen is the middle of the canvas, wherever the view moves.
    engine::GameObject& followingCanvas(const std::string& name, engine::GameObject& anchor,
                                        int sortingOrder);
    engine::GameObject& node(engine::GameObject& parent, const std::string& name, const UiBox& box);
    engine::GameObject& stretched(engine::GameObject& parent, const std::string& name);
    engine::Image& image(engine::GameObject& parent, const std::string& name, const UiBox& box,
                         const std::string& sprite, engine::Color color = engine::Color::white());
    engine::Image& plain(engine::GameObject& parent, const std::string& name, const UiBox& box,
                         engine::Color color, float cornerRadius = 0.0F);
    engine::Text& text(engine::GameObject& parent, const std::string& name, const UiBox& box,
                       std::string content, float fontSize,
                       engine::TextAlign align = engine::TextAlign::Centre, engine::Color color = kInk,
                       bool bold = false);
    // A button with a picture; a label, when given, is its first child.
    engine::Button& button(engine::GameObject& parent, const std::string& name, const UiBox& box,
                           const std::string& sprite, const std::string& label = {}, float fontSize = 22.0F);
    // A rounded well of that colour whose rows scroll by a drag anywhere on it: its content (returned),
    // as wide as the well and as tall as its rows make it, hangs from the well's top.
    engine::GameObject& scrollWell(engine::GameObject& parent, const UiBox& box, engine::Color color);
    // A text whose words come from the text service by key, and follow the player's language.
    engine::Text& localText(engine::GameObject& parent, const std::string& name, const UiBox& box,
                            const std::string& key, float fontSize,
                            engine::TextAlign align = engine::TextAlign::Centre, engine::Color color = kInk,
                            bool bold = false);
    // A button whose label comes from the text service by key.
    engine::Button& localButton(engine::GameObject& parent, const std::string& name, const UiBox& box,
                                const std::string& sprite, const std::string& key, float fontSize = 22.0F);
    // A check box: the box, and its mark while it is on.
    engine::Toggle& toggle(engine::GameObject& parent, const std::string& name, const UiBox& box);
    // A slider from 0 to 1: its track, and the fill that grows from the left with its value.
    engine::Slider& slider(engine::GameObject& parent, const std::string& name, const UiBox& box);
    // A bar: its track, and the fill (returned) that grows from the left by its horizontal scale.
    engine::GameObject& bar(engine::GameObject& parent, const std::string& name, const UiBox& box);
    // A popup's container: a shade over the whole screen, hidden. It catches the pointer unless the
    // popup must leave the top bar within reach (the leave confirmation answers the pause button too).
    engine::GameObject& popupContainer(engine::GameObject& canvas, const std::string& name,
                                       bool catchesPointer = true);
    // A popup's board inside its container, resting at `rest` (slide popups wait below at y 2000).
    engine::GameObject& popupBoard(engine::GameObject& container, const std::string& name, engine::Vec2 size,
                                   engine::Vec2 rest);
    // A whole popup: its container, its board with the title line, and the popup's component on the board.
    struct PopupFrame {
        std::string container;
        std::string board;
        engine::Vec2 size;
        engine::Vec2 rest;
        std::string title;
        bool catchesPointer = true;
    };
    template <class Popup>
    Popup& popup(engine::GameObject& canvas, const PopupFrame& frame) {
        return popupFrame(canvas, frame).addComponent<Popup>();
    }
    engine::GameObject& popupFrame(engine::GameObject& canvas, const PopupFrame& frame);
    // The board's title line and its round close button.
    engine::Text& title(engine::GameObject& board, const std::string& text);
    engine::Button& closeButton(engine::GameObject& board, const std::string& name = "btnQuit");

  private:
    engine::Scene& scene_;
};

}  // namespace game
