#include "game/environment/GizmosController.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/common/BaseScene.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/orders/Car.hpp"

namespace game {

void GizmosController::start() {
    gameScene = BaseScene::Instance();
}

bool GizmosController::Blocked() const {
    return (gameScene != nullptr && gameScene->CheckShop()) || TouchGuard::RewardShowing() ||
           TouchGuard::Locked() || TouchGuard::Busy() || state;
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
    const std::optional<engine::Vec2> halfView = HalfView();
    if (camera == nullptr || !halfView) return;
    const engine::Vec2 finger = camera->screenToWorld(engine().input().pointerPosition(), engine().screen());
    transform().setPosition(Bounded(engine::Vec3(finger, screenSpace.z) + offset, *halfView));
}

std::optional<engine::Vec2> GizmosController::HalfView() const {
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return std::nullopt;
    const engine::Screen& screen = engine().screen();
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    return engine::Vec2{camera->orthographicSize * aspect, camera->orthographicSize};
}

void GizmosController::LookAt(engine::Vec2 world) {
    const engine::Camera* camera = engine().mainCamera();
    const std::optional<engine::Vec2> halfView = HalfView();
    if (camera == nullptr || !halfView) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec2 shift = camera->transform().position().xy() - world;
    const engine::Vec3 to = Bounded({here.x + shift.x, here.y + shift.y, here.z}, *halfView);
    engine().tweens().move(gameObject(), to, kLookSeconds).setEase(engine::Ease::OutQuad);
}

engine::Vec3 GizmosController::Bounded(engine::Vec3 farm, engine::Vec2 halfView) {
    engine::Vec2 lo = FarmLayout::Landmarks().front();
    engine::Vec2 hi = lo;
    for (const engine::Vec2 p : FarmLayout::Landmarks()) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The screen's middle may go past the landmarks by less than half the view, so the landmark
    // nearest to the screen's edge stays in sight; every corner of their box has one close by.
    const engine::Vec2 reach{std::max(halfView.x - kInSight, 0.0F), std::max(halfView.y - kInSight, 0.0F)};
    // The farm's point under the screen's middle is minus the farm's position.
    return {-std::clamp(-farm.x, lo.x - reach.x, hi.x + reach.x),
            -std::clamp(-farm.y, lo.y - reach.y, hi.y + reach.y), farm.z};
}

}  // namespace game
