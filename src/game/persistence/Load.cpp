#include "game/persistence/Load.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "game/core/BreedManager.hpp"
#include "game/core/CropManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/GameScene.hpp"
#include "game/orders/Car.hpp"
#include "game/persistence/PoolRecord.hpp"
#include "game/persistence/PoolTable.hpp"
#include "game/persistence/SaveKeys.hpp"
#include "game/persistence/StoreReader.hpp"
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
    TakeManagers();
    Restore();
}

bool Load::SavedFarmUnreadable(const StoreReader& r) {
    // A saved farm has a whole-number gold and a level of at least 1; gold of any other kind, or with
    // no readable level, means the farm is there but cannot be read.
    if (!r.Has("Gold")) return false;
    const auto level = r.Int("Level");
    return !r.Int("Gold") || !level || *level < 1;
}

void Load::KeepStoredFarm(const std::string& reason) {
    engine().log().error(reason);
    // Nothing of this visit may reach the file, not even the first reward of the new game that follows.
    store().refuseSaves(reason);
    if (GameScene* scene = GameScene::Instance()) scene->ShowPopupNotifiSystem(kUnreadable, nullptr);
}

void Load::Restore() {
    if (store().problem()) {
        KeepStoredFarm(*store().problem());
        return;
    }
    const StoreReader r(store());
    if (SavedFarmUnreadable(r)) {
        KeepStoredFarm("the saved farm's level or gold cannot be read");
        return;
    }
    const int32_t level = r.Int("Level").value_or(0);
    if (level <= 0 || !r.Int("Gold")) return;
    // The truck comes back whenever a farm was saved: a payment sent off at level 1 is the player's too.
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
    r.Read("Carstate", c->state);
    r.Read("Cargold", c->goldVend);
    r.Read("Carexperiece", c->experience);
    c->LoadCar();
}

void Load::LoadDataGame(const StoreReader& r) {
    if (game != nullptr) {
        r.Read("Level", game->level);
        r.Read("Gold", game->gold);
        r.Read("Ruby", game->ruby);
        // A farm from before the starting purse was raised gets it once.
        if (r.Int("change_gold_save").value_or(0) == 0) {
            if (game->gold < 3000) game->gold = 3000;
            if (game->ruby < 100) game->ruby = 100;
            store().setInt("Gold", game->gold);
            store().setInt("Ruby", game->ruby);
            store().setInt("change_gold_save", 1);
            store().save();
        }
        r.Read("Experiecce", game->experience);
        r.Read("Hasexperiece", game->hasExperienced);
        // Fireworks paid for stay the player's; a stock cannot be less than none.
        r.Read("countPhaoHoa", game->countPhaoHoa);
        if (game->countPhaoHoa < 0) game->countPhaoHoa = 0;
    }
    for (const BuyItemManager::Array& a : BuyItemManager::kArrays) {
        if (buy == nullptr) break;
        const auto values = buy->Values(a);
        for (size_t i = 0; i < values.size(); ++i)
            r.Read(SaveKeys::Key(a.saveKey, i), values[i]);
    }
    if (breed != nullptr) {
        for (const auto& c : BreedManager::Counters()) {
            if (!c.saveKey.empty()) r.Read(c.saveKey, breed->*c.member);
        }
        r.Read("totalstorage", breed->totalStorage);
        r.Read("totalbreed", breed->totalBreed);
        r.Read("statebreed", breed->stateStorage);
    }
    if (crop != nullptr) {
        for (const auto& c : CropManager::Counters())
            r.Read(c.saveKey, crop->*c.member);
        r.Read("storage", crop->numberStoreFood);
        r.Read("statestorage", crop->stateStoreFood);
        r.Read("totalfood", crop->totalFood);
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

void Load::RefreshTimeBegin(const StoreReader& r) {
    const auto begin = r.Time("TimeBegin");
    if (!begin) return;
    const engine::DateTime now = engine().clock().nowLocal();
    if (engine::DateTime::secondsBetween(*begin, now) < kOneDay) return;
    store().setString("TimeBegin", now.toText());
    store().save();
}

}  // namespace game
