#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/catalogue/FarmPools.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/persistence/FarmManagers.hpp"

namespace engine {
class GameObject;
class KeyValueStore;
}  // namespace engine

namespace game {

class BaseScene;
class StoreReader;

// Restores the saved farm once, when the farm screen starts: the truck, the progress, the shop counters
// and the inventories, then plots, pens, machines, obstacles, fruit trees and decorations. A store with
// a level above 0 holds a saved farm; a value that is missing or cannot be read keeps its set-up value
// and the rest restores. A saved farm that cannot be read at all is left in the store untouched, and
// the game says so; one that was read but cannot be saved plays on, and the game says that too.
class Load final : public engine::Component, public FarmPools, public FarmManagers {
  public:
    static constexpr int64_t kOneDay = 86400;

    void LoadCar(const StoreReader& r);
    void LoadDataGame(const StoreReader& r);
    void LoadPath(const StoreReader& r);
    void LoadBarn(const StoreReader& r);
    void LoadMachines(const StoreReader& r);
    void LoadObjectHavoc(const StoreReader& r);
    void LoadFruittree(const StoreReader& r);
    void LoadTrangTri(const StoreReader& r);
    // One pool, child by child, as its row of the pool table says.
    void LoadPool(PoolTable::Id id, const StoreReader& r);

    // The screen that tells the player a farm that cannot be read or saved.
    BaseScene* screen = nullptr;

    // The whole restore, as the farm screen's start runs it.
    void Restore();

    void start() override;

  private:
    engine::KeyValueStore& store();
    void RefreshTimeBegin(const StoreReader& r);
    // A farm from before the starting purse was raised gets it once, committed at once.
    void TopUpPurse();
    // The store holds a level, but not one that can be read: whether a farm is there cannot be told.
    [[nodiscard]] static bool LevelUnreadable(const StoreReader& r);
    void KeepStoredFarm(const std::string& cause);
    void TellCannotSave(const std::string& cause);
};

}  // namespace game
