/*
 * Moves a plot through empty, growing and ripe, driven by taps and by objects dragged into contact
 * with it. Two flags carry the stage: `state` says something is sown, and `statePlant` picks
 * cutting over waiting. The crop itself is a child object named after it, shown while it stands
 * and hidden when cut. Contacts lead to Sow or Harvest, which check stock or silo room before
 * changing the plot; loading takes the same ShowCrop path as sowing and then puts the saved start
 * time back.
 */
#include "game/farm/Dat.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/FlashItem.hpp"
#include "game/farm/FoodPlant.hpp"
#include "game/farm/PlotRecord.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"
#include "game/records/StoreReader.hpp"
#include "game/shop/Move.hpp"

namespace game {

// Picks the panel by stage: an empty plot passes zeros, a growing one its end time, total time and
// finish price, and a ripe one gets the cutting panel. A sown plot whose crop reference is gone
// also ends at the cutting panel.
void Dat::onMouseUpAsButton() {
    if (TouchGuard::OverUi(engine()) || TouchGuard::Busy() || TouchGuard::Locked() ||
        Move::Ended(gameObject()))
        return;
    if (plan == nullptr) return;
    if (!state) {
        plan->Dat(0, &gameObject(), 0, false, 0, ActionPanel::Around(gameObject()));
        return;
    }
    const FoodPlant* crop = foodplant.get();
    if (!statePlant && crop != nullptr) {
        plan->Dat(crop->timeEnd, go.get(), crop->totalTime, true, crop->FinishPrice(),
                  ActionPanel::Around(gameObject()));
        return;
    }
    plan->Cut(ActionPanel::Around(gameObject()));
}

void Dat::onTriggerEnter(engine::ContactArea& other) {
    const std::string& name = other.gameObject().name();
    if (!state && !name.empty()) Sow(name);
    // A plot sown just now is not ripe, so one contact never sows and cuts.
    if (statePlant && name == ConstGame::CUT) Harvest();
}

void Dat::Sow(const std::string& seed) {
    const CropKind* sown = CropKinds::Find(seed);
    if (sown == nullptr || cropManager == nullptr) return;
    int32_t* stock = cropManager->Count(sown->item);
    // `stock` points at the manager's own counter, so the subtraction below changes the silo
    // itself. With 1 seed left and two plots swept, the first brings it to 0 and the second gets
    // the buy prompt.
    if (stock == nullptr || *stock < 1) {
        if (gameScene != nullptr) gameScene->ShowBuyFoodTree(sown->item, 1, std::nullopt, 0);
        return;
    }
    TrongCay(seed);
    engine::sat::subFrom(*stock, 1);
    // The seed menu follows the drag, except after corn.
    if (sown->item != ItemId::Corn && plan != nullptr)
        plan->Dat(0, &gameObject(), 0, false, sown->finishPrice, ActionPanel::Around(gameObject()));
}

void Dat::Harvest() {
    if (cropManager == nullptr) return;
    // Checked before anything is cut, so with no room the ripe crop stays on the plot and can be
    // harvested later.
    if (!cropManager->stateStoreFood) {
        cropManager->ShowBroadFoodStorage();
        if (gameScene != nullptr) gameScene->ShowNotifiSystem(Helper::GetText(kSiloFull));
        return;
    }
    const std::string crop = go ? go->name() : std::string();
    CutTree();
    // In the book before the level it may bring.
    if (CropKinds::Find(crop) != nullptr)
        FarmJournal::Note(JournalKind::Harvest, crop, CropManager::kPerHarvest, 0,
                          GameManager::ExperienceOf(crop));
    if (gameManger != nullptr) gameManger->CreatExperience(crop);
    cropManager->CreateNumberFoodPlant(crop);
}

void Dat::TrongCay(std::string_view name) {
    if (ShowCrop(name) != nullptr) state = true;
}

// `go` and `foodplant` are set together and only once the child and its component are both found;
// a failed lookup leaves the plot untouched, and TrongCay then leaves `state` alone.
FoodPlant* Dat::ShowCrop(std::string_view crop) {
    engine::GameObject* child = gameObject().findChild(crop);
    auto* plant = child != nullptr ? child->getComponent<FoodPlant>() : nullptr;
    if (plant == nullptr) return nullptr;
    child->setActive(true);
    go = child;
    foodplant = plant;
    return plant;
}

// Only the flags and the child's visibility change; `go` and `foodplant` still point at the cut
// crop, so other code has to test `state` before using them. The flags are cleared ahead of the
// return for a missing `flash`, so the plot is emptied even without the effects.
void Dat::CutTree() {
    state = false;
    statePlant = false;
    const std::string crop = go ? go->name() : std::string();
    if (engine::GameObject* child = go.get()) child->setActive(false);
    if (flash == nullptr) return;
    const engine::Vec3 at = transform().position();
    flash->FlashStar(at);
    flash->FlashHavert(at, crop);
}

void Dat::SaveRecord(engine::KeyValueStore& store, size_t index) const {
    const RecordAddress at = Address(index);
    RecordTable::Save(*this, PlotRecord::kFields, store, at);
    for (const engine::GameObject* child : gameObject().children()) {
        // Hidden children are crops not on the plot now, so an empty plot writes no crop name or
        // start here.
        if (!child->activeSelf()) continue;
        store.setString(at.Key(PlotRecord::kCrop.suffix), child->name());
        if (const auto* crop = child->getComponent<FoodPlant>())
            store.setString(at.Key(PlotRecord::kCropStart.suffix), crop->timeStart.toText());
    }
}

void Dat::LoadRecord(const StoreReader& reader, size_t index) {
    const RecordAddress at = Address(index);
    // The fields are loaded first because `state` decides whether the saved crop name is used at
    // all.
    RecordTable::Load(*this, PlotRecord::kFields, reader, at);
    const std::optional<std::string> crop = reader.Text(at.Key(PlotRecord::kCrop.suffix));
    FoodPlant* plant = state && crop ? ShowCrop(*crop) : nullptr;
    // A plot whose crop cannot be found is restored empty rather than sown with nothing.
    if (plant == nullptr) {
        state = false;
        statePlant = false;
        return;
    }
    // An unreadable start leaves the crop growing from now.
    if (const auto start = reader.Time(at.Key(PlotRecord::kCropStart.suffix))) {
        // Has to follow ShowCrop: showing the child starts its growth anew, which would replace a
        // start time set earlier. `wake` comes last so that it runs with the restored time.
        plant->timeStart = *start;
        plant->wake();
    }
}

RecordAddress Dat::Address(size_t index) {
    return {PoolTable::Of(PoolTable::Id::Plots).savePrefix, index};
}

}  // namespace game
