/*
 * Runs the silo's board, which switches between a panel of crop counts and an upgrade panel.
 * Opening fills the count panel, while enabling the object refreshes only the ticks and the
 * confirm button. Each click goes through TickItem, which hands StorageTiles one entry of Parts:
 * the board's tick, the silo's counter and the button. OnCheckClick spends the three parts
 * together, stores the larger room and closes the board.
 */
#include "game/popups/PopupBoardFoodPlantStorage.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/CropManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/StorageTiles.hpp"

namespace game {

void PopupBoardFoodPlantStorage::start() {
    EventListener::AddEvent(btnBullong.get(), [this] { OnBuyBullongClick(); });
    EventListener::AddEvent(btnNail.get(), [this] { OnBuyNailClick(); });
    EventListener::AddEvent(btnSmallWooden.get(), [this] { OnBuySmallWoodClick(); });
    EventListener::AddEvent(btnCheck.get(), [this] { OnCheckClick(); });
    EventListener::AddEvent(btnUpgrade.get(), [this] { OnUpgradeClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
}

void PopupBoardFoodPlantStorage::onEnable() {
    UpdateItemStorage();
    CheckShowButtonCheck();
}

void PopupBoardFoodPlantStorage::Open() {
    // The panel is filled before the base class opens it, so the first view already has the
    // current counts.
    ShowBroadFoodStorage();
    DialogHandler::Open();
}

void PopupBoardFoodPlantStorage::Close() {
    HideWithContainer();
    DialogHandler::Close();
}

void PopupBoardFoodPlantStorage::ShowBroadFoodStorage() {
    StorageTiles::ShowPanel(panelFood, panelUpgrade);
    // Without a silo the total and gauge keep what they last showed, but the panel still switches
    // and UnLockPlan still runs.
    if (crop != nullptr) {
        StorageTiles::SetText(totalandnumber, StorageTiles::FillText(crop->totalFood, crop->numberStoreFood));
        StorageTiles::ShowGauge(fillGauge, crop->totalFood, crop->numberStoreFood);
    }
    UpdateFoodStorage();
    UiControl::UnLockPlan();
}

void PopupBoardFoodPlantStorage::UpdateFoodStorage() {
    if (crop == nullptr) return;
    for (const engine::Ref<engine::GameObject>& tile : crops) {
        engine::GameObject* t = tile.get();
        if (t == nullptr) continue;
        // The tile's object name picks the silo counter; a tile whose name matches none shows 0
        // rather than an old number.
        const int32_t* count = CropManager::Counter::OfField(*crop, CropManager::Counters(), t->name());
        StorageTiles::ShowCount(t, count != nullptr ? *count : 0);
    }
}

std::array<StorageTiles::Part, 3> PopupBoardFoodPlantStorage::Parts() {
    CropManager* silo = crop;
    // Gives the address of the silo's own counter, or null without a silo, so that spending
    // through a Part changes the silo itself and not a copy.
    const auto inSilo = [silo](int32_t CropManager::*field) {
        return silo != nullptr ? &(silo->*field) : nullptr;
    };
    // The click handlers index this array by number: 0, 1 and 2 must stay in this order.
    return {{{&numberBulong, inSilo(&CropManager::numberBulong), btnBullong.get()},
             {&numberNail, inSilo(&CropManager::numberNail), btnNail.get()},
             {&numberSmallWooden, inSilo(&CropManager::numberSmallWooden), btnSmallWooden.get()}}};
}

void PopupBoardFoodPlantStorage::UpdateItemStorage() {
    // Runs before the drawing below because it receives the ticks by address; the tiles then show
    // whatever it leaves.
    StorageTiles::HoldTicks(Parts());
    StorageTiles::ShowTick(itemBullong.get(), numberBulong, numberBulong == 1);
    StorageTiles::ShowTick(itemNail.get(), numberNail, numberNail == 1);
    StorageTiles::ShowTick(itemSmallWood.get(), numberSmallWooden, numberSmallWooden == 1);
}

void PopupBoardFoodPlantStorage::CheckShowButtonCheck() {
    if (engine::Button* check = btnCheck.get()) check->gameObject().setActive(AllTicked());
}

void PopupBoardFoodPlantStorage::OnUpgradeClick() {
    // The panel switches even without a silo; only the two room labels are then left as they were.
    StorageTiles::ShowPanel(panelUpgrade, panelFood);
    if (crop == nullptr) return;
    StorageTiles::SetText(labelBefor, std::to_string(crop->numberStoreFood));
    StorageTiles::SetText(labelAfter, std::to_string(StorageTiles::Upgraded(crop->numberStoreFood)));
}

void PopupBoardFoodPlantStorage::TickItem(size_t part) {
    if (!StorageTiles::Tick(Parts()[part])) return;
    CheckShowButtonCheck();
    UpdateItemStorage();
}

void PopupBoardFoodPlantStorage::OnBuyBullongClick() {
    TickItem(0);
}

void PopupBoardFoodPlantStorage::OnBuyNailClick() {
    TickItem(1);
}

void PopupBoardFoodPlantStorage::OnBuySmallWoodClick() {
    TickItem(2);
}

void PopupBoardFoodPlantStorage::OnCheckClick() {
    const bool spent = StorageTiles::SpendParts(Parts());
    // The same Upgraded that filled the "after" label, so the stored room matches the preview.
    if (spent) crop->numberStoreFood = StorageTiles::Upgraded(crop->numberStoreFood);
    UpdateItemStorage();
    CheckShowButtonCheck();
    // When the parts could not be spent the board stays open, with ticks and confirm button
    // refreshed.
    if (spent) Close();
}

}  // namespace game
