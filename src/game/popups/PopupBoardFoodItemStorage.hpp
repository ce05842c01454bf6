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

class BreedManager;

// The barn's board: a tile for every barn item with its count, the barn's fill against its room, and
// an upgrade panel on which Big Wooden, Bandage and Screw are ticked one by one, each only while the
// barn holds one; once all three are ticked the confirm button spends one of each, adds 25 places to
// the barn and closes the board. The ticks stay while the farm screen stays loaded.
class PopupBoardFoodItemStorage final : public DialogHandler {
  public:
    engine::Ref<engine::Button> btnBangade;
    engine::Ref<engine::Button> btnBigWooden;
    engine::Ref<engine::Button> btnScrew;
    engine::Ref<engine::Button> btnCheck;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Text> labelStorage;
    engine::Ref<engine::Text> labelNameStorage;
    engine::Ref<engine::Text> labelBefor;
    engine::Ref<engine::Text> labelAfter;
    engine::Ref<engine::GameObject> panelFood;
    engine::Ref<engine::GameObject> panelUpgrade;
    engine::Ref<engine::GameObject> itemBigWooden;
    engine::Ref<engine::GameObject> itemBangade;
    engine::Ref<engine::GameObject> itemScrew;
    // One tile a barn item, each named after the counter it shows.
    std::vector<engine::Ref<engine::GameObject>> items;
    // How full the barn is, as the horizontal scale of the gauge's fill.
    engine::Ref<engine::GameObject> fillGauge;
    int32_t vandai = 0;
    int32_t bangkeo = 0;
    int32_t dinhoc = 0;
    BreedManager* breedManager = nullptr;

    void Open() override;
    void Close() override;
    void ShowCheck();
    void ShowFood();
    void CheckShowButtonCheck();
    void OnUpgradeClick();
    void OnBangadeClick();
    void OnBigWooderClick();
    void OnScrewClick();
    void OnCheckClick() { CheckUpgrade(); }
    void CheckUpgrade();
    void OnQuitClick() { Close(); }

    [[nodiscard]] bool AllTicked() const { return vandai == 1 && bangkeo == 1 && dinhoc == 1; }

    void onEnable() override;
    void start() override;

  private:
    // Big Wooden, Bandage and Screw: the ticks and the barn's counts.
    [[nodiscard]] std::array<StorageTiles::Part, 3> Parts();
    void TickItem(size_t part);
};

}  // namespace game
