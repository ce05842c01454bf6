/*
 * Copies the running farm into the key-value store and commits it with one save() at the end of
 * SaveGame. The part methods only set values, so calling one by itself does not commit. The six
 * pools share SavePool, which follows the pool's table row; progress and truck go through their
 * field tables, and the shop counters and inventories through their own lists. A manager or truck
 * that is not there is passed over, and its keys keep what the store already holds.
 */
#include "game/persistence/Save.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/ProgressRecord.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/TruckRecord.hpp"
#include "game/records/PoolRecord.hpp"
#include "game/records/SaveKeys.hpp"
#include "game/records/SaveVersion.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

// Only x and y are kept, relative to the child's parent; the depth is not part of the save.
void writePosition(engine::KeyValueStore& store, const engine::GameObject& o, std::string_view prefix,
                   size_t n) {
    const engine::Vec3 p = o.transform().localPosition();
    store.setFloat(SaveKeys::Key(prefix, n, "posx"), p.x);
    store.setFloat(SaveKeys::Key(prefix, n, "posy"), p.y);
}

// A child without a PoolRecord component adds nothing beyond the flags and position that SavePool
// writes.
void writeOwnPart(engine::KeyValueStore& store, const engine::GameObject& o, size_t n) {
    if (const auto* record = o.getComponent<PoolRecord>()) record->SaveRecord(store, n);
}

}  // namespace

engine::KeyValueStore& Save::store() {
    return engine().store();
}

bool Save::SaveGame() {
    SaveDataGame();
    SavePath();
    SaveBarn();
    SaveMachines();
    SaveObjectHavoc();
    SaveFuitTree();
    SaveCar();
    SaveTrangTri();
    // The book goes in the same commit, so the two agree whatever ends the game.
    if (FarmJournal* journal = FarmJournal::Instance()) journal->Write(store(), engine().clock().nowLocal());
    // All parts and the book must have set their values before this call, as it is the only commit
    // in the method.
    if (!store().save()) {
        engine().log().error("the farm could not be saved: " +
                             store().lastError().value_or("no reason given"));
        return false;
    }
    return true;
}

void Save::SaveDataGame() {
    engine::KeyValueStore& s = store();
    SaveVersion::Write(s);
    s.setString(SaveKeys::kSavedAt, engine().clock().nowLocal().toText());
    if (game != nullptr) RecordTable::Save(*game, ProgressRecord::kFields, s, {});
    for (const BuyItemManager::Array& a : BuyItemManager::kArrays) {
        if (buy == nullptr) break;
        const auto values = buy->Values(a);
        for (size_t i = 0; i < values.size(); ++i)
            s.setInt(SaveKeys::Key(a.saveKey, i), values[i]);
    }
    if (breed != nullptr) {
        for (const auto& c : BreedManager::Counters()) {
            // A counter with an empty saveKey is not part of the save and is passed over.
            if (!c.saveKey.empty()) s.setInt(c.saveKey, breed->*c.member);
        }
        s.setInt("totalstorage", breed->totalStorage);
        s.setInt("totalbreed", breed->totalBreed);
        s.setString("statebreed", Utils::FlagText(breed->stateStorage));
    }
    if (crop != nullptr) {
        for (const auto& c : CropManager::Counters())
            s.setInt(c.saveKey, crop->*c.member);
        s.setInt("storage", crop->numberStoreFood);
        s.setString("statestorage", Utils::FlagText(crop->stateStoreFood));
        s.setInt("totalfood", crop->totalFood);
    }
}

void Save::SavePool(PoolTable::Id id) {
    const PoolTable::Row& row = PoolTable::Of(id);
    engine::KeyValueStore& s = store();
    // The row names the pool by a pointer to member, and the child's place n becomes part of its
    // keys. Reordering the children of a pool would therefore give saved values to other children.
    EachChild(this->*row.field, [&s, &row](const engine::GameObject& child, size_t n) {
        const bool shown = child.activeSelf();
        // Written before any early return, so a hidden child is recorded as hidden even when the
        // rest of it is left out.
        s.setString(SaveKeys::Key(row.savePrefix, n, row.shownSuffix), Utils::FlagText(shown));
        // A hidden child of a WhenShown pool gets no new position, and its earlier posx and posy
        // stay in the store.
        const bool placed = row.position == PoolTable::Place::Always ||
                            (row.position == PoolTable::Place::WhenShown && shown);
        if (placed) writePosition(s, child, row.savePrefix, n);
        // The flag, and the position where the row asks for it, are already set here. The child's
        // own record keeps the values from when it was last shown.
        if (!shown && row.recordOnlyWhenShown) return;
        // With 4 children the loop writes slots 0, 1 and 2. Comparing k + 1 with the count,
        // instead of k with the count less one, also holds for a child that has no children.
        if (shown && !row.slotPrefix.empty()) {
            // Every child but the last is a slot.
            for (size_t k = 0; k + 1 < child.childCount(); ++k) {
                s.setString(SaveKeys::SlotKey(row.slotPrefix, n, k, "enable"),
                            Utils::FlagText(child.child(k)->activeSelf()));
            }
        }
        writeOwnPart(s, child, n);
    });
}

void Save::SavePath() {
    SavePool(PoolTable::Id::Plots);
}
void Save::SaveBarn() {
    SavePool(PoolTable::Id::Pens);
}
void Save::SaveMachines() {
    SavePool(PoolTable::Id::Machines);
}
void Save::SaveObjectHavoc() {
    SavePool(PoolTable::Id::Obstacles);
}
void Save::SaveFuitTree() {
    SavePool(PoolTable::Id::Trees);
}
void Save::SaveTrangTri() {
    SavePool(PoolTable::Id::Decorations);
}

void Save::SaveCar() {
    const engine::GameObject* truck = car.get();
    const Car* c = truck != nullptr ? truck->getComponent<Car>() : nullptr;
    // Covers both a truck that is gone and an object without a Car component.
    if (c == nullptr) return;
    RecordTable::Save(*c, TruckRecord::kFields, store(), {});
}

}  // namespace game
