/*
 * Moves a placed object by long press. A press records the starting place and the finger's offset
 * from it; drag frames raise a counter until the object is picked up, and from then on each one
 * moves it and tests for overlaps. The release, or being disabled midway, goes through PutDown,
 * which settles the position, restores full opacity and sorts the object among its neighbours
 * again. scanPos keeps the starting place for the whole press, so a refused move can return there.
 */
#include "game/shop/Move.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/services/Log.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/environment/GizmosController.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"

namespace game {
namespace {

// Goes through the whole subtree, so the parts and occupants of an object fade together with it.
void tint(engine::GameObject& object, float alpha) {
    for (auto* r : object.getComponents<engine::SpriteRenderer>())
        r->materialColor.a = alpha;
    for (engine::GameObject* child : object.children())
        tint(*child, alpha);
}

}  // namespace

void Move::awake() {
    bindOperation("KeepOrder", [this] { KeepOrder(); });
}

void Move::start() {
    if (const auto* picture = gameObject().getComponent<engine::SpriteRenderer>())
        sortingOrder = picture->sortingOrder;
    // After the restore, which runs once every object has started, has put the object where it was left.
    invoke("KeepOrder", 0.0);
}

void Move::KeepOrder() {
    // A carried object has been lifted in the draw order, and sorting it now would undo that;
    // PutDown sorts it once the move is over.
    if (state) return;
    FarmLayout::Resort(gameObject());
    if (const auto* picture = gameObject().getComponent<engine::SpriteRenderer>())
        sortingOrder = picture->sortingOrder;
}

bool Move::Ended(const engine::GameObject& object) {
    const Move* move = object.getComponent<Move>();
    return move != nullptr && move->ended_;
}

engine::Vec3 Move::PointerAt(const engine::Vec3& depth) const {
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return depth;
    const engine::Vec2 world = camera->screenToWorld(engine().input().pointerPosition(), engine().screen());
    return {world.x, world.y, depth.z};
}

void Move::HoldView() const {
    if (view != nullptr) view->state = true;
}

void Move::onMouseDown() {
    // The mark of a finished move lasts until the next press on this object, so handlers that run
    // after the release can still read it.
    ended_ = false;
    pressed_ = false;
    if (TouchGuard::OverUi(engine()) || TouchGuard::Locked()) return;
    pressed_ = true;
    // Every press counts its own hold: a few short presses do not add up to a long one.
    count = 0.0F;
    HoldView();
    scanPos = transform().position();
    if (const engine::Camera* camera = engine().mainCamera()) {
        const engine::Vec2 onScreen = camera->worldToScreen(scanPos.xy(), engine().screen());
        screenPoint = {onScreen.x, onScreen.y, scanPos.z};
    }
    // Keeps the object from jumping to the finger: with the object at x 10 and the press at x 12
    // the offset is -2, so a finger at x 15 puts it at x 13.
    offset = scanPos - PointerAt(scanPos);
}

void Move::onMouseDrag() {
    if (!pressed_ || TouchGuard::OverUi(engine()) || TouchGuard::Locked()) return;
    count += kStep;
    // At 0.02 a drag frame, passing 2.0 takes about a hundred frames; until then the object does
    // not move, and a release changes nothing on the farm.
    if (count <= kPickUp) return;
    if (!state) PickUp();
    HoldView();
    Follow();
}

void Move::PickUp() {
    state = true;
    current_ = this;
    // The action panel belongs where the object stood.
    UiControl::UnLockPlan();
    FarmLayout::Lift(gameObject());
    const engine::Vec3 at = PointerAt(scanPos);
    engine().log().info("curScreenPoint x = " + std::to_string(engine().input().pointerPosition().x));
    engine().log().info("positon x = " + std::to_string(at.x + offset.x));
}

void Move::Follow() {
    const engine::Vec2 pointer = engine().input().pointerPosition();
    curScreenPoint = {pointer.x, pointer.y, screenPoint.z};
    curPosition = PointerAt(scanPos) + offset;
    transform().setPosition(curPosition);
    check = Overlaps();
    Look(check ? kHalfShown : 1.0F);
}

bool Move::Overlaps() const {
    const auto* area = gameObject().getComponent<engine::ContactArea>();
    if (area == nullptr) return false;
    const bool pen = gameObject().tag() == ConstGame::CHUONG;
    for (const engine::ContactArea* other : engine().physics().overlapAreaAll(*area)) {
        const engine::GameObject& touched = other->gameObject();
        // The object's own parts and whatever it holds move along with it, so touching them is no
        // obstacle.
        if (touched.isDescendantOf(gameObject())) continue;
        // Animals do not block a pen, but they do block every other kind of object.
        if (pen && touched.tag() == ConstGame::ANIMALS) continue;
        return true;
    }
    return false;
}

void Move::onMouseUp() {
    const bool overUi = TouchGuard::OverUi(engine());
    pressed_ = false;
    if (!state) return;
    // Let go over the interface, the object goes back where it stood.
    if (!overUi) {
        // The finger may have moved since the last drag frame, so the position is taken again
        // before the overlap test that decides the outcome.
        curPosition = PointerAt(scanPos) + offset;
        transform().setPosition(curPosition);
    }
    PutDown(overUi || Overlaps());
}

void Move::PutDown(bool back) {
    // Must be cleared before KeepOrder below, which does nothing while a move is on. The position
    // is also settled first, so that the sorting sees the final place.
    state = false;
    count = 0.0F;
    check = false;
    ended_ = true;
    if (current_.get() == this) current_.reset();
    if (back) transform().setPosition(scanPos);
    Look(1.0F);
    KeepOrder();
}

void Move::onDisable() {
    // An object disabled in mid-move goes back to its start, so it is not left half shown, lifted
    // or registered as the one being moved.
    if (state) PutDown(true);
    pressed_ = false;
}

void Move::Look(float alpha) {
    tint(gameObject(), alpha);
}

}  // namespace game
