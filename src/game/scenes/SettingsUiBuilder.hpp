#pragma once

#include <initializer_list>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class ButtonTips;
class PopupHelp;
class PopupSettings;
class UiBuilder;

// What the lobby and the farm share of the settings and the keys: the settings popup, the help card
// and the tips of a screen's buttons.
class SettingsUiBuilder {
  public:
    // With `buttonsThrough`, the shade lets the pointer through to the screen's buttons, so the one that
    // opened the settings closes them (the farm's, whose touches a popup holds off anyway).
    static PopupSettings& Settings(UiBuilder& ui, engine::GameObject& popups, bool buttonsThrough = false);
    static PopupHelp& Help(UiBuilder& ui, engine::GameObject& popups);
    // The tips of the buttons the controls' table names, on a canvas over every other.
    static ButtonTips& Tips(UiBuilder& ui, std::initializer_list<engine::Button*> buttons);
};

}  // namespace game
