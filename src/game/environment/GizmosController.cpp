#include "game/environment/GizmosController.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/GameScene.hpp"
#include "game/core/TouchGuard.hpp"
#include "game/orders/Car.hpp"
#include "game/scenes/FarmLayout.hpp"

namespace game {

void GizmosController::start() { gameScene = GameScene::Instance(); }

bool GizmosController::Blocked() const {
    return (gameScene != nullptr && gameScene->CheckShop()) || TouchGuard::RewardShowing() || TouchGuard::Locked() ||
           TouchGuard::Busy() || state;
}

void GizmosController::update() {
    const engine::Input& input = engine().input();
    if (input.pointerUp()) state = false;
    if (Blocked() || input.touchCount() != 1) return;
    const engine::TouchPhase phase = input.pointerPhase();
    if (phase == engine::TouchPhase::Began) Begin();
    if (phase == engine::TouchPhase::Moved) Follow();
}

void GizmosController::Begin() {
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec2 onScreen = camera->worldToScreen(here.xy(), engine().screen());
    screenSpace = {onScreen.x, onScreen.y, here.z};
    const engine::Vec2 finger = camera->screenToWorld(engine().input().pointerPosition(), engine().screen());
    offset = here - engine::Vec3(finger, here.z);
}

void GizmosController::Follow() {
    const Car* car = Car::Instance();
    if (car != nullptr && car->isMove) return;
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return;
    const engine::Vec2 finger = camera->screenToWorld(engine().input().pointerPosition(), engine().screen());
    transform().setPosition(Bounded(engine::Vec3(finger, screenSpace.z) + offset));
}

engine::Vec3 GizmosController::Bounded(engine::Vec3 farm) {
    // The farm's point under the screen's middle is minus the farm's position.
    return {std::clamp(farm.x, -FarmLayout::kLandMax.x, -FarmLayout::kLandMin.x),
            std::clamp(farm.y, -FarmLayout::kLandMax.y, -FarmLayout::kLandMin.y), farm.z};
}

}  // namespace game
