#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PopupBoardMuaOWait;
class PopupBuyFoodTree;
class UiBuilder;

// The two small purchase popups: the missing items for rubies, and one more machine queue slot.
class BuyPopupsBuilder {
  public:
    static PopupBuyFoodTree& BuyFoodTree(UiBuilder& ui, engine::GameObject& canvas);
    static PopupBoardMuaOWait& BoardMuaOWait(UiBuilder& ui, engine::GameObject& canvas);
};

}  // namespace game
