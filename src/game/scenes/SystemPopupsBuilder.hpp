#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PopupBuyGold;
class PopupBuyRuby;
class PopupExitGame;
class PopupNotifiSystem;
class UiBuilder;

// The general-purpose popups: the exit confirmation, the system notice, and the gold and ruby popups.
class SystemPopupsBuilder {
  public:
    static PopupExitGame& ExitGame(UiBuilder& ui, engine::GameObject& canvas, const std::string& question);
    static PopupNotifiSystem& NotifiSystem(UiBuilder& ui, engine::GameObject& canvas);
    static PopupBuyGold& BuyGold(UiBuilder& ui, engine::GameObject& canvas);
    static PopupBuyRuby& BuyRuby(UiBuilder& ui, engine::GameObject& canvas);
};

}  // namespace game
