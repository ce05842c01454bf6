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
    CheckShowButtonCheck();
    UpdateItemStorage();
    CheckInitCrop();
}

void PopupBoardFoodPlantStorage::Open() {
    ShowBroadFoodStorage();
    DialogHandler::Open();
}

void PopupBoardFoodPlantStorage::Close() {
    HideWithContainer();
    DialogHandler::Close();
}

void PopupBoardFoodPlantStorage::CheckInitCrop() {
    if (crop == nullptr) crop = CropManager::Instance();
}

void PopupBoardFoodPlantStorage::ShowBroadFoodStorage() {
    CheckInitCrop();
    StorageTiles::ShowPanel(panelFood, panelUpgrade);
    if (crop != nullptr) {
        StorageTiles::SetText(totalandnumber, StorageTiles::FillText(crop->totalFood, crop->numberStoreFood));
        StorageTiles::ShowGauge(fillGauge, crop->totalFood, crop->numberStoreFood);
    }
    UpdateFoodStorage();
    UiControl::UnLockPlan();
}

void PopupBoardFoodPlantStorage::UpdateFoodStorage() {
    CheckInitCrop();
    if (crop == nullptr) return;
    for (const engine::Ref<engine::GameObject>& tile : crops) {
        engine::GameObject* t = tile.get();
        if (t == nullptr) continue;
        const int32_t* count = CropManager::Counter::OfField(*crop, CropManager::Counters(), t->name());
        StorageTiles::ShowCount(t, count != nullptr ? *count : 0);
    }
}

void PopupBoardFoodPlantStorage::UpdateItemStorage() {
    StorageTiles::ShowTick(itemBullong.get(), numberBulong, numberBulong == 1);
    StorageTiles::ShowTick(itemNail.get(), numberNail, numberNail == 1);
    StorageTiles::ShowTick(itemSmallWood.get(), numberSmallWooden, numberSmallWooden == 1);
}

void PopupBoardFoodPlantStorage::CheckShowButtonCheck() {
    if (engine::Button* check = btnCheck.get()) check->gameObject().setActive(AllTicked());
}

void PopupBoardFoodPlantStorage::OnUpgradeClick() {
    CheckInitCrop();
    StorageTiles::ShowPanel(panelUpgrade, panelFood);
    if (crop == nullptr) return;
    StorageTiles::SetText(labelBefor, std::to_string(crop->numberStoreFood));
    StorageTiles::SetText(labelAfter, std::to_string(StorageTiles::Upgraded(crop->numberStoreFood)));
}

void PopupBoardFoodPlantStorage::TickItem(int32_t& counter) {
    if (!StorageTiles::Tick(counter)) return;
    CheckShowButtonCheck();
    UpdateItemStorage();
}

void PopupBoardFoodPlantStorage::OnBuyBullongClick() {
    TickItem(numberBulong);
}

void PopupBoardFoodPlantStorage::OnBuyNailClick() {
    TickItem(numberNail);
}

void PopupBoardFoodPlantStorage::OnBuySmallWoodClick() {
    TickItem(numberSmallWooden);
}

void PopupBoardFoodPlantStorage::OnCheckClick() {
    CheckInitCrop();
    numberBulong = 0;
    numberNail = 0;
    numberSmallWooden = 0;
    if (crop != nullptr) crop->numberStoreFood = StorageTiles::Upgraded(crop->numberStoreFood);
    CheckShowButtonCheck();
    UpdateItemStorage();
    Close();
}

}  // namespace game
