#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FarmParts;
class PopupOrDer;
class PopupReward;
class UiBuilder;

// The order board and the level reward board.
class OrdersUiBuilder {
  public:
    static PopupOrDer& OrderBoard(UiBuilder& ui, engine::GameObject& canvas, const FarmParts& parts);
    static PopupReward& RewardBoard(UiBuilder& ui, engine::GameObject& canvas, const FarmParts& parts);

  private:
    static void BuildTiles(UiBuilder& ui, engine::GameObject& board, PopupOrDer& popup);
    static void BuildOrder(UiBuilder& ui, engine::GameObject& board, PopupOrDer& popup);
};

}  // namespace game
