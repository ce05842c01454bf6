/*
 * Runs the barn's board, which switches between a panel of item counts and an upgrade panel. The
 * ticks are fields of the board while the counts stay in the barn, and Parts ties each tick to its
 * count and button for the StorageTiles helpers. A click ticks one part through TickItem, which
 * redraws the ticks and decides whether the confirm button shows. Confirming goes through
 * CheckUpgrade, which spends the parts, stores the larger room and closes the board.
 */
#include "game/popups/PopupBoardFoodItemStorage.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/StorageTiles.hpp"

namespace game {

void PopupBoardFoodItemStorage::start() {
    EventListener::AddEvent(btnBangade.get(), [this] { OnBangadeClick(); });
    EventListener::AddEvent(btnBigWooden.get(), [this] { OnBigWooderClick(); });
    EventListener::AddEvent(btnCheck.get(), [this] { OnCheckClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    EventListener::AddEvent(btnScrew.get(), [this] { OnScrewClick(); });
    EventListener::AddEvent(btnUpgrade.get(), [this] { OnUpgradeClick(); });
}

void PopupBoardFoodItemStorage::onEnable() {
    ShowCheck();
    ShowFood();
}

void PopupBoardFoodItemStorage::Open() {
    ShowCheck();
    ShowFood();
    // Comes after ShowCheck, whose HoldTicks is handed the ticks by address, so the confirm button
    // is decided on the ticks as they then stand.
    CheckShowButtonCheck();
    StorageTiles::ShowPanel(panelFood, panelUpgrade);
    DialogHandler::Open();
}

void PopupBoardFoodItemStorage::Close() {
    HideWithContainer();
    DialogHandler::Close();
}

std::array<StorageTiles::Part, 3> PopupBoardFoodItemStorage::Parts() {
    BreedManager* barn = breedManager;
    // Turns a member pointer into the address of the barn's own counter, so a helper works on the
    // live count; without a barn the address is null.
    const auto inBarn = [barn](int32_t BreedManager::*field) {
        return barn != nullptr ? &(barn->*field) : nullptr;
    };
    // The order is fixed: the click handlers pass 0, 1 and 2 to TickItem as indexes into this
    // array.
    return {{{&vandai, inBarn(&BreedManager::vandai), btnBigWooden.get()},
             {&bangkeo, inBarn(&BreedManager::bangkeo), btnBangade.get()},
             {&dinhoc, inBarn(&BreedManager::dinhoc), btnScrew.get()}}};
}

void PopupBoardFoodItemStorage::ShowCheck() {
    StorageTiles::HoldTicks(Parts());
    StorageTiles::ShowTick(itemBigWooden.get(), vandai, vandai >= 1);
    StorageTiles::ShowTick(itemBangade.get(), bangkeo, bangkeo >= 1);
    StorageTiles::ShowTick(itemScrew.get(), dinhoc, dinhoc >= 1);
}

void PopupBoardFoodItemStorage::ShowFood() {
    const BreedManager* barn = breedManager;
    if (barn == nullptr) return;
    StorageTiles::SetText(labelStorage, StorageTiles::FillText(barn->totalBreed, barn->totalStorage));
    for (const engine::Ref<engine::GameObject>& tile : items) {
        engine::GameObject* t = tile.get();
        if (t == nullptr) continue;
        // The tile's object name is the lookup key, so renaming a tile in the scene breaks its
        // link; a name that matches no counter shows 0.
        const int32_t* count = BreedManager::Counter::OfField(*barn, BreedManager::Counters(), t->name());
        StorageTiles::ShowCount(t, count != nullptr ? *count : 0);
    }
    StorageTiles::ShowGauge(fillGauge, barn->totalBreed, barn->totalStorage);
}

void PopupBoardFoodItemStorage::CheckShowButtonCheck() {
    if (engine::Button* check = btnCheck.get()) check->gameObject().setActive(AllTicked());
}

void PopupBoardFoodItemStorage::OnUpgradeClick() {
    StorageTiles::ShowPanel(panelUpgrade, panelFood);
    // The barn's upgrade panel shows its room before and after, as the silo's does.
    if (breedManager == nullptr) return;
    // Only a preview: nothing is stored here, and CheckUpgrade applies the same Upgraded to the
    // same field, so the promised room is the one granted.
    StorageTiles::SetText(labelBefor, std::to_string(breedManager->totalStorage));
    StorageTiles::SetText(labelAfter, std::to_string(StorageTiles::Upgraded(breedManager->totalStorage)));
}

void PopupBoardFoodItemStorage::TickItem(size_t part) {
    // A tick that is not taken changes nothing, so nothing is redrawn.
    if (!StorageTiles::Tick(Parts()[part])) return;
    ShowCheck();
    CheckShowButtonCheck();
}

void PopupBoardFoodItemStorage::OnBigWooderClick() {
    TickItem(0);
}

void PopupBoardFoodItemStorage::OnBangadeClick() {
    TickItem(1);
}

void PopupBoardFoodItemStorage::OnScrewClick() {
    TickItem(2);
}

void PopupBoardFoodItemStorage::CheckUpgrade() {
    const bool spent = StorageTiles::SpendParts(Parts());
    if (spent) breedManager->totalStorage = StorageTiles::Upgraded(breedManager->totalStorage);
    // Redrawn whether or not the parts were spent, since SpendParts is handed the ticks and counts
    // by address; without a spend the board stays open on this state.
    ShowCheck();
    CheckShowButtonCheck();
    if (spent) Close();
}

}  // namespace game
