#pragma once

namespace game {

class BaseScene;
class BreedManager;
class BuyItemManager;
class Car;
class CropManager;
class FlashItem;
class GameManager;
class GizmosController;
class Plan;
class SoundManager;
class UiControl;

// The farm's managers and the few parts its interface works with, each made once by the farm's
// builder before what uses them: the builders hand them on to each component they make, so no
// component looks them up when it starts.
struct FarmParts {
    GameManager* game = nullptr;
    UiControl* ui = nullptr;
    BuyItemManager* buy = nullptr;
    BreedManager* barn = nullptr;
    CropManager* silo = nullptr;
    Plan* plan = nullptr;
    Car* car = nullptr;
    GizmosController* view = nullptr;
    BaseScene* screen = nullptr;
    FlashItem* flash = nullptr;
    SoundManager* sound = nullptr;
};

}  // namespace game
