#pragma once

#include <string>

#include "engine/core/Ref.hpp"
#include "game/ui/Singleton.hpp"

namespace engine {
class GameObject;
class KeyValueStore;
}  // namespace engine

namespace game {

class BreedManager;
class BuyItemManager;
class CropManager;
class GameManager;

// Writes the whole farm to the key-value store: progress, shop counters and inventories, then every
// child of the six pools by its index, and the truck. One SaveGame is one commit, so a crash or a
// power cut leaves either the whole previous farm or the whole new one.
class Save final : public Singleton<Save> {
public:
    engine::Ref<engine::GameObject> path;
    engine::Ref<engine::GameObject> barn;
    engine::Ref<engine::GameObject> machines;
    engine::Ref<engine::GameObject> fruittree;
    engine::Ref<engine::GameObject> trangtri;
    engine::Ref<engine::GameObject> objecthavoc;
    engine::Ref<engine::GameObject> car;
    GameManager* game = nullptr;
    BreedManager* breed = nullptr;
    CropManager* crop = nullptr;
    BuyItemManager* buy = nullptr;

    // False, with a logged reason, when nothing was written (the store refused, for example because
    // the saved farm could not be read and is kept as it is).
    bool SaveGame();
    void SaveDataGame();
    void SavePath();
    void SaveBarn();
    void SaveMachines();
    void SaveObjectHavoc();
    void SaveFuitTree();
    void SaveCar();
    void SaveTrangTri();

    void start() override;

private:
    engine::KeyValueStore& store();
    void TakeManagers();
};

}  // namespace game
