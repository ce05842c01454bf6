#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/time/DateTime.hpp"
#include "game/orders/LevelRewards.hpp"
#include "game/popups/DialogHandler.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BreedManager;
class BuyItemManager;
class Car;
class CropManager;
class GameManager;
class UiControl;

// The level reward board: applies the reward of a new level and lists it in five lines. The gifts are
// given as the level is reached; the board that tells them may open later, when its turn comes. While it
// shows, touches on the stores, the order board's object, the shop building and the view are ignored.
class PopupReward final : public DialogHandler {
  public:
    engine::Ref<engine::Text> txtItem1;
    engine::Ref<engine::Text> txtItem2;
    engine::Ref<engine::Text> txtItem3;
    engine::Ref<engine::Text> txtItem4;
    engine::Ref<engine::Text> txtItem5;
    engine::Ref<engine::Button> btnQuit;
    GameManager* game = nullptr;
    CropManager* crop = nullptr;
    BreedManager* breed = nullptr;
    BuyItemManager* buy = nullptr;
    Car* car = nullptr;
    UiControl* uiControl = nullptr;
    engine::DateTime timeBegin;

    // Applies the reward of the level and gives the lines its board tells; none for a level without
    // one, nor for level 0, which marks the new game's start and so reaches level 1 (whose board is
    // asked for then).
    std::optional<LevelRewards::Lines> Grant(int32_t level);
    void ShowReward(const std::string& name1, const std::string& name2, const std::string& name3,
                    const std::string& name4, const std::string& name5);
    void Open() override { DialogHandler::Open(); }
    void Close() override;
    void Finish();
    void OnQuitClick() { Close(); }

    [[nodiscard]] std::array<std::string, 5> Lines() const;

    void awake() override;
};

}  // namespace game
