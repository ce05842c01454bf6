#pragma once

namespace game {

class BreedManager;
class BuyItemManager;
class CropManager;
class GameManager;

// The managers whose counters the save's writer and reader both write and read, handed to both by
// the farm's builder.
struct FarmManagers {
    GameManager* game = nullptr;
    BreedManager* breed = nullptr;
    CropManager* crop = nullptr;
    BuyItemManager* buy = nullptr;
};

}  // namespace game
