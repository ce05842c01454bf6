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
    static PopupSettings& Settings(UiBuilder& ui, engine::GameObject& popups);
    static PopupHelp& Help(UiBuilder& ui, engine::GameObject& popups);
    // The tips of the buttons the controls' table names, on a canvas over every other.
    static ButtonTips& Tips(UiBuilder& ui, std::initializer_list<engine::Button*> buttons);
};

}  // namespace game
