#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FarmParts;
class PopupBoardFoodItemStorage;
class PopupBoardFoodPlantStorage;
class UiBuilder;

// The barn's and the silo's boards: the contents panel with a tile a stored item and the store's
// gauge, and the upgrade panel with its three ticks and the room before and after.
class StoresUiBuilder {
  public:
    static PopupBoardFoodItemStorage& BarnBoard(UiBuilder& ui, engine::GameObject& canvas,
                                                const FarmParts& parts);
    static PopupBoardFoodPlantStorage& SiloBoard(UiBuilder& ui, engine::GameObject& canvas,
                                                 const FarmParts& parts);
};

}  // namespace game
