#pragma once

#include <string>

#include "engine/core/Ref.hpp"
#include "game/catalogue/FarmPools.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/Singleton.hpp"
#include "game/persistence/FarmManagers.hpp"

namespace engine {
class GameObject;
class KeyValueStore;
}  // namespace engine

namespace game {

// Writes the whole farm to the key-value store: progress, shop counters and inventories, then every
// child of the six pools by its index, and the truck. One SaveGame is one commit, so a crash or a
// power cut leaves either the whole previous farm or the whole new one.
class Save final : public Singleton<Save>, public FarmPools, public FarmManagers {
  public:
    // False, with the reason logged and in the store's lastError(), when nothing was written: the store
    // refused (the saved farm could not be read and is kept as it is) or the save failed (a full disk).
    // What was not written stays for the next save to try again.
    bool SaveGame();
    void SaveDataGame();
    void SavePath();
    void SaveBarn();
    void SaveMachines();
    void SaveObjectHavoc();
    void SaveFuitTree();
    void SaveCar();
    void SaveTrangTri();
    // One pool, child by child, as its row of the pool table says.
    void SavePool(PoolTable::Id id);

  private:
    engine::KeyValueStore& store();
};

}  // namespace game
