#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/StorageTiles.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CropManager;

// The silo's board: a tile for every crop and fruit with its count, the silo's fill against its room,
// and an upgrade panel on which Bulong, Nail and Small Wooden are ticked one by one, each only while
// the silo holds one, with the room before and after; once all three are ticked the confirm button
// spends one of each, adds 25 places to the silo and closes the board. The ticks stay while the farm
// screen stays loaded.
class PopupBoardFoodPlantStorage final : public DialogHandler {
  public:
    int32_t numberBulong = 0;
    int32_t numberNail = 0;
    int32_t numberSmallWooden = 0;
    engine::Ref<engine::Button> btnBullong;
    engine::Ref<engine::Button> btnNail;
    engine::Ref<engine::Button> btnSmallWooden;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnCheck;
    engine::Ref<engine::GameObject> panelFood;
    engine::Ref<engine::GameObject> panelUpgrade;
    engine::Ref<engine::Text> totalandnumber;
    engine::Ref<engine::Text> labelBefor;
    engine::Ref<engine::Text> labelAfter;
    // One tile a silo crop or fruit, each named after the counter it shows.
    std::vector<engine::Ref<engine::GameObject>> crops;
    engine::Ref<engine::GameObject> itemBullong;
    engine::Ref<engine::GameObject> itemNail;
    engine::Ref<engine::GameObject> itemSmallWood;
    // How full the silo is, as the horizontal scale of the gauge's fill.
    engine::Ref<engine::GameObject> fillGauge;
    CropManager* crop = nullptr;

    void Open() override;
    void Close() override;
    void ShowBroadFoodStorage();
    void UpdateFoodStorage();
    void UpdateItemStorage();
    void CheckShowButtonCheck();
    void OnUpgradeClick();
    void OnBuyBullongClick();
    void OnBuyNailClick();
    void OnBuySmallWoodClick();
    void OnCheckClick();
    void OnQuitClick() { Close(); }

    [[nodiscard]] bool AllTicked() const {
        return numberBulong >= 1 && numberNail >= 1 && numberSmallWooden >= 1;
    }

    void onEnable() override;
    void start() override;

  private:
    // Bulong, Nail and Small Wooden: the ticks and the silo's counts.
    [[nodiscard]] std::array<StorageTiles::Part, 3> Parts();
    void TickItem(size_t part);
};

}  // namespace game
