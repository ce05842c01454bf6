#include "game/persistence/Load.hpp"

#include <limits>

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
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
#include "game/records/StoreReader.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

// Moves the child to its saved place when both coordinates read.
void readPosition(const StoreReader& r, engine::GameObject& o, std::string_view prefix, size_t n) {
    const auto x = r.Float(SaveKeys::Key(prefix, n, "posx"));
    const auto y = r.Float(SaveKeys::Key(prefix, n, "posy"));
    if (x && y) o.transform().setLocalPosition({*x, *y, 0});
}

// Shows or hides the child from its flag; false when the flag does not read (the child keeps its
// state from the scene).
bool readShown(const StoreReader& r, engine::GameObject& o, const std::string& key) {
    const auto shown = r.Flag(key);
    if (!shown) return false;
    o.setActive(*shown);
    return true;
}

void readOwnPart(const StoreReader& r, engine::GameObject& o, size_t n) {
    if (auto* record = o.getComponent<PoolRecord>()) record->LoadRecord(r, n);
}

}  // namespace

engine::KeyValueStore& Load::store() {
    return engine().store();
}

void Load::start() {
    Restore();
}

bool Load::LevelUnreadable(const StoreReader& r) {
    return r.Has("Level") && !r.Int("Level", std::numeric_limits<int32_t>::min(), GameManager::MaxLevel());
}

void Load::KeepStoredFarm(const std::string& cause) {
    engine().log().error("the saved farm cannot be read: " + cause);
    // Nothing of this visit may reach the file, not even the first reward of the new game that follows.
    store().refuseSaves(cause);
    if (screen != nullptr) {
        screen->ShowPopupNotifiSystem(Helper::Format("load_unreadable", {{"cause", cause}}), nullptr);
    }
}

void Load::TellCannotSave(const std::string& cause) {
    engine().log().error("the farm cannot be saved: " + cause);
    if (screen != nullptr) {
        screen->ShowPopupNotifiSystem(Helper::Format("save_refused", {{"cause", cause}}), nullptr);
    }
}

void Load::Restore() {
    engine::KeyValueStore& s = store();
    if (s.problem() && !s.contentsRead()) {
        KeepStoredFarm(s.problemCause());
        return;
    }
    // Read whole but not writable: the farm shows as it was read.
    if (s.problem()) TellCannotSave(s.problemCause());
    // A newer game's farm may mean other things by the same keys: none of it is read.
    if (const auto refusal = SaveVersion::Refusal(s)) {
        KeepStoredFarm(*refusal);
        return;
    }
    const StoreReader r(s, &engine().log());
    if (LevelUnreadable(r)) {
        KeepStoredFarm("its level cannot be read");
        return;
    }
    // A level of 0 or less is no saved farm (a new farm left before its first reward): a new game follows.
    if (r.Int("Level").value_or(0) <= 0) return;
    // The truck comes back whenever a farm was saved: a payment sent off at level 1 is the player's too.
    if (FarmJournal* journal = FarmJournal::Instance()) journal->Restore(s);
    LoadCar(r);
    LoadDataGame(r);
    LoadPath(r);
    LoadBarn(r);
    LoadMachines(r);
    LoadObjectHavoc(r);
    LoadFruittree(r);
    LoadTrangTri(r);
    RefreshTimeBegin(r);
}

void Load::LoadCar(const StoreReader& r) {
    engine::GameObject* truck = car.get();
    Car* c = truck != nullptr ? truck->getComponent<Car>() : nullptr;
    if (c == nullptr) return;
    RecordTable::Load(*c, TruckRecord::kFields, r, {});
    c->LoadCar();
}

void Load::LoadDataGame(const StoreReader& r) {
    if (game != nullptr) {
        RecordTable::Load(*game, ProgressRecord::kFields, r, {});
        // Fireworks paid for stay the player's; a stock cannot be less than none.
        if (game->countPhaoHoa < 0) game->countPhaoHoa = 0;
        // A farm from before the starting purse was raised gets it once.
        if (r.Int("change_gold_save").value_or(0) == 0) TopUpPurse();
    }
    for (const BuyItemManager::Array& a : BuyItemManager::kArrays) {
        if (buy == nullptr) break;
        const auto values = buy->Values(a);
        for (size_t i = 0; i < values.size(); ++i)
            r.ReadCount(SaveKeys::Key(a.saveKey, i), values[i]);
    }
    if (breed != nullptr) {
        for (const auto& c : BreedManager::Counters()) {
            if (!c.saveKey.empty()) r.ReadCount(c.saveKey, breed->*c.member);
        }
        r.ReadCount("totalstorage", breed->totalStorage);
        r.ReadCount("totalbreed", breed->totalBreed);
        r.Read("statebreed", breed->stateStorage);
    }
    if (crop != nullptr) {
        for (const auto& c : CropManager::Counters())
            r.ReadCount(c.saveKey, crop->*c.member);
        r.ReadCount("storage", crop->numberStoreFood);
        r.Read("statestorage", crop->stateStoreFood);
        r.ReadCount("totalfood", crop->totalFood);
    }
}

void Load::LoadPool(PoolTable::Id id, const StoreReader& r) {
    const PoolTable::Row& row = PoolTable::Of(id);
    EachChild(this->*row.field, [&r, &row](engine::GameObject& child, size_t n) {
        const bool shown =
            readShown(r, child, SaveKeys::Key(row.savePrefix, n, row.shownSuffix)) && child.activeSelf();
        const bool placed = row.position == PoolTable::Place::Always ||
                            (row.position == PoolTable::Place::WhenShown && shown);
        if (placed) readPosition(r, child, row.savePrefix, n);
        if (!shown) return;
        if (!row.slotPrefix.empty()) {
            for (size_t k = 0; k + 1 < child.childCount(); ++k) {
                readShown(r, *child.child(k), SaveKeys::SlotKey(row.slotPrefix, n, k, "enable"));
            }
        }
        readOwnPart(r, child, n);
    });
}

void Load::LoadPath(const StoreReader& r) {
    LoadPool(PoolTable::Id::Plots, r);
}
void Load::LoadBarn(const StoreReader& r) {
    LoadPool(PoolTable::Id::Pens, r);
}
void Load::LoadMachines(const StoreReader& r) {
    LoadPool(PoolTable::Id::Machines, r);
}
void Load::LoadObjectHavoc(const StoreReader& r) {
    LoadPool(PoolTable::Id::Obstacles, r);
}
void Load::LoadFruittree(const StoreReader& r) {
    LoadPool(PoolTable::Id::Trees, r);
}
void Load::LoadTrangTri(const StoreReader& r) {
    LoadPool(PoolTable::Id::Decorations, r);
}

void Load::TopUpPurse() {
    const int32_t before = game->gold;
    if (game->gold < 3000) game->gold = 3000;
    if (game->ruby < 100) game->ruby = 100;
    store().setInt("Gold", game->gold);
    store().setInt("Ruby", game->ruby);
    store().setInt("change_gold_save", 1);
    // The book has the gold the purse gained in the same commit.
    if (FarmJournal* journal = FarmJournal::Instance()) {
        if (game->gold > before)
            journal->Note(JournalKind::Reward, "StartingPurse", 1, game->gold - before, 0);
        journal->Write(store(), engine().clock().nowLocal());
    }
    store().save();
}

void Load::RefreshTimeBegin(const StoreReader& r) {
    const auto begin = r.Time("TimeBegin");
    if (!begin) return;
    const engine::DateTime now = engine().clock().nowLocal();
    if (engine::DateTime::secondsBetween(*begin, now) < kOneDay) return;
    store().setString("TimeBegin", now.toText());
    store().save();
}

}  // namespace game
