/*
 * Moves and scales the farm view by moving the farm object itself under the camera, while zooming
 * changes the camera's size. update() turns pointer input into Zoom and Drag; a drag calls Begin
 * once to record the grip and then Follow on later moves. LookAt and Shift make the same kind of
 * move as a short tween. Every new position passes through Bounded, whose box comes from the
 * landmarks and the present half view.
 */
#include "game/environment/GizmosController.hpp"

#include <algorithm>
#include <cmath>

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

bool GizmosController::Blocked() const {
    return (gameScene != nullptr && gameScene->CheckShop()) || TouchGuard::RewardShowing() ||
           TouchGuard::Locked() || TouchGuard::Busy() || state;
}

void GizmosController::update() {
    const engine::Input& input = engine().input();
    // The release and the press are noted before the Blocked check, so a hold ends and a press on
    // the interface is remembered even while the view may not move.
    if (input.pointerUp()) state = false;
    if (input.pointerDown()) {
        pressOverUi_ = TouchGuard::OverUi(engine());
        following_ = false;
    }
    if (Blocked()) return;
    // A wheel turned away from the player brings the farm closer, as on a map.
    if (input.wheelNotches() != 0.0F) Zoom(-input.wheelNotches(), input.pointerPosition());
    Drag();
}

void GizmosController::Drag() {
    const engine::Input& input = engine().input();
    // A second finger stops the drag from moving the farm.
    if (input.touchCount() != 1 || pressOverUi_ || !input.pointerDragged()) return;
    if (input.pointerPhase() != engine::TouchPhase::Moved) return;
    // The farm follows from where the finger is when the press becomes a drag, so it does not jump.
    if (!following_) {
        Begin();
        following_ = true;
        return;
    }
    Follow();
}

void GizmosController::Begin() {
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec2 onScreen = camera->worldToScreen(here.xy(), engine().screen());
    screenSpace = {onScreen.x, onScreen.y, here.z};
    const engine::Vec2 finger = camera->screenToWorld(engine().input().pointerPosition(), engine().screen());
    // The grip is the farm's position minus the finger's. With the farm at x 3 and the finger at 5
    // it is -2, so when the finger reaches 6 Follow puts the farm at 4.
    offset = here - engine::Vec3(finger, here.z);
}

void GizmosController::Follow() {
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
    // The camera's size is half the view's height, so the width needs the aspect: a size of 5 on a
    // 1600 by 800 screen gives a half view of 10 by 5.
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    return engine::Vec2{camera->orthographicSize * aspect, camera->orthographicSize};
}

void GizmosController::LookAt(engine::Vec2 world) {
    const engine::Camera* camera = engine().mainCamera();
    // The farm moves, not the camera, hence the reversed sign: with the camera at x 0, a point at
    // 8 needs a shift of -8.
    if (camera != nullptr) Shift(camera->transform().position().xy() - world);
}

void GizmosController::Shift(engine::Vec2 by) {
    const std::optional<engine::Vec2> halfView = HalfView();
    if (!halfView) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 to = Bounded({here.x + by.x, here.y + by.y, here.z}, *halfView);
    engine().tweens().move(gameObject(), to, kLookSeconds).setEase(engine::Ease::OutQuad);
}

engine::Rect GizmosController::Moves() const {
    const std::optional<engine::Vec2> halfView = HalfView();
    if (!halfView) return {};
    const engine::Rect range = Range(*halfView);
    const engine::Vec3 here = transform().position();
    // The allowed box seen from the farm's place: a range of x from -20 to 10 with the farm at 5
    // leaves moves from -25 to 5.
    return {range.x - here.x, range.y - here.y, range.width, range.height};
}

bool GizmosController::Moving() const {
    return engine().tweens().isTweening(gameObject());
}

void GizmosController::Zoom(float steps, engine::Vec2 about) {
    engine::Camera* camera = engine().mainCamera();
    // Steps multiply: three notches from zoom 1 give 1.331. At a bound the result equals the
    // present zoom, and the call ends before it touches a running move.
    const float to = std::clamp(zoom * std::pow(kZoomStep, steps), kZoomMin, kZoomMax);
    if (camera == nullptr || to == zoom) return;
    // The same screen point is measured before and after the size changes, and the farm moves by
    // the difference. From zoom 1 to 2 with the camera at x 0, a pointer over 6 comes to lie over
    // 3, so the farm shifts by -3 as far as the bounds allow.
    const engine::Vec2 before = camera->screenToWorld(about, engine().screen());
    zoom = to;
    camera->orthographicSize = FarmLayout::kCameraHalfHeight / zoom;
    // What rides on the camera (the rain, the fireworks' sky) keeps its place and size on the screen.
    camera->transform().setLocalScale({1.0F / zoom, 1.0F / zoom, 1.0F});
    const engine::Vec2 after = camera->screenToWorld(about, engine().screen());
    // A running LookAt or Shift was bounded for the old view and would go on overwriting the
    // position set below.
    engine().tweens().killTarget(gameObject());
    const engine::Vec3 here = transform().position();
    transform().setPosition(
        Bounded({here.x + after.x - before.x, here.y + after.y - before.y, here.z}, *HalfView()));
}

engine::Rect GizmosController::Range(engine::Vec2 halfView) {
    // The landmark list must not be empty, as its first point starts the box. For landmarks from x
    // -10 to 20 and a half width of 9, the reach is 5, the screen's middle may lie from -15 to 25,
    // and the farm from -25 to 15.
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
    return engine::Rect::fromCorners({-(hi.x + reach.x), -(hi.y + reach.y)},
                                     {-(lo.x - reach.x), -(lo.y - reach.y)});
}

engine::Vec3 GizmosController::Bounded(engine::Vec3 farm, engine::Vec2 halfView) {
    // The reach is never below 0, so the lower bound cannot pass the upper one, which std::clamp
    // requires.
    const engine::Rect range = Range(halfView);
    return {std::clamp(farm.x, range.x, range.xMax()), std::clamp(farm.y, range.y, range.yMax()), farm.z};
}

}  // namespace game
