/*
 * Turns the pointer state of one process() call into a press, hold, release or hover, and sends
 * the matching events to the controls of one object. A raycast finds the topmost catching graphic,
 * and targetAbove climbs from it to an object with a live control. press() records what was hit;
 * hold() and release() work from that record rather than from what is now under the pointer,
 * except that a click needs a fresh raycast to agree.
 */
#include "engine/ui/UiEventSystem.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Guard.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "engine/ui/UiGraphic.hpp"
#include "engine/ui/UiWalk.hpp"

namespace engine {
namespace {

bool catchesPointer(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& c) {
        const auto* g = dynamic_cast<const UiGraphic*>(c.get());
        return g != nullptr && g->raycastTarget && g->isActiveAndEnabled();
    });
}

// Tells the object's live controls, each through the guard.
template <class Tell>
void tellTargets(GameObject* object, const char* what, Tell&& tell) {
    if (object == nullptr || object->destroyRequested()) return;
    // Gathered before any is told, so a handler that adds components does not upset the walk over
    // the object's list.
    std::vector<PointerTarget*> targets;
    for (const auto& c : object->components()) {
        auto* t = dynamic_cast<PointerTarget*>(c.get());
        if (t != nullptr && t->isActiveAndEnabled()) targets.push_back(t);
    }
    Log& log = object->engine().log();
    for (PointerTarget* t : targets)
        guarded(log, what, t, [&tell, t] { tell(*t); });
}

}  // namespace

void UiEventSystem::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiEventSystem::canvasesInDrawOrder() const {
    return UiWalk::inDrawOrder(canvases_, engine_.sortingLayers());
}

GameObject* UiEventSystem::raycast(Vec2 screen) const {
    const std::vector<Canvas*> order = canvasesInDrawOrder();
    // Canvases are tried from the last drawn to the first, and within one the last hit visited
    // wins, so what is drawn on top takes the pointer.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* top = nullptr;
        UiWalk::visit(**it, [&](const UiNode& node) {
            if (catchesPointer(*node.object) && UiWalk::hits(node, screen)) top = node.object;
        });
        if (top != nullptr) return top;
    }
    return nullptr;
}

bool UiEventSystem::isPointerOverUi() const {
    return isOverUi(engine_.input().pointerPosition());
}

bool UiEventSystem::isPressed(const PointerTarget& target) const {
    // Compares objects, not components: each control on the pressed object counts as pressed.
    return pressed_.get() == &target.gameObject();
}

GameObject* UiEventSystem::targetAbove(GameObject* hit, bool wantsDrag) {
    for (GameObject* o = hit; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            const auto* t = dynamic_cast<const PointerTarget*>(c.get());
            if (t == nullptr || !t->isActiveAndEnabled()) continue;
            // One live control that fits is enough to choose the object; tellTargets then tells
            // all its live controls.
            if (!wantsDrag || t->takesDrag()) return o;
        }
    }
    return nullptr;
}

void UiEventSystem::process() {
    const Input& input = engine_.input();
    if (input.pointerDown()) {
        press();
    } else if (input.pointerHeld()) {
        hold();
    } else if (input.pointerUp()) {
        release();
    } else if (input.pointerPosition() != lastPosition_) {
        hover();
    }
    // Must come last: hold, hover and release subtract the old position to get the movement since
    // the previous call.
    lastPosition_ = input.pointerPosition();
}

void UiEventSystem::press() {
    const Vec2 at = engine_.input().pointerPosition();
    GameObject* hit = raycast(at);
    // The graphic itself is kept beside the pressed object, because the search for a drag taker
    // starts again from it and may stop at a different ancestor.
    pressHit_ = hit;
    pressed_ = targetAbove(hit, false);
    dragged_.reset();
    dragging_ = false;
    clickable_ = pressed_.alive();
    pressPosition_ = at;
    const PointerEvent e{at, {}, at};
    tellTargets(pressed_.get(), "onPointerDown", [&e](PointerTarget& t) { t.onPointerDown(e); });
}

void UiEventSystem::hold() {
    const Vec2 at = engine_.input().pointerPosition();
    const PointerEvent e{at, at - lastPosition_, pressPosition_};
    if (!dragging_) {
        // Measured from the press point. Moves of 6 and 6 pixels in one direction start the drag
        // at 12, and the first onDrag carries only the latest 6. Once started, a drag goes on even
        // if the pointer returns.
        if (Vec2::distance(at, pressPosition_) < kDragThreshold) return;
        dragging_ = true;
        dragged_ = targetAbove(pressHit_.get(), true);
        // If nothing takes the drag, or the pressed object does, the press stays and can still
        // become a click.
        if (dragged_.get() != nullptr && dragged_.get() != pressed_.get()) {
            // The drag belongs to another control: the press ends here without a click.
            tellTargets(pressed_.get(), "onPointerUp", [&e](PointerTarget& t) { t.onPointerUp(e); });
            pressed_.reset();
            clickable_ = false;
        }
        tellTargets(dragged_.get(), "onBeginDrag", [&e](PointerTarget& t) { t.onBeginDrag(e); });
    }
    tellTargets(dragged_.get(), "onDrag", [&e](PointerTarget& t) { t.onDrag(e); });
}

void UiEventSystem::hover() {
    const Vec2 at = engine_.input().pointerPosition();
    GameObject* over = targetAbove(raycast(at), false);
    if (over == hovered_.get()) return;
    const PointerEvent e{at, at - lastPosition_, at};
    tellTargets(hovered_.get(), "onPointerExit", [&e](PointerTarget& t) { t.onPointerExit(e); });
    // Changed between the two calls, so the old object hears its exit before the new one hears its
    // enter.
    hovered_ = over;
    tellTargets(over, "onPointerEnter", [&e](PointerTarget& t) { t.onPointerEnter(e); });
}

void UiEventSystem::release() {
    const Vec2 at = engine_.input().pointerPosition();
    const PointerEvent e{at, at - lastPosition_, pressPosition_};
    GameObject* pressed = pressed_.get();
    tellTargets(pressed, "onPointerUp", [&e](PointerTarget& t) { t.onPointerUp(e); });
    // Tested after the onPointerUp handlers, which may have destroyed, hidden or covered the
    // object; then no click follows.
    if (clickable_ && pressed != nullptr && pressed_.alive() && targetAbove(raycast(at), false) == pressed) {
        handlingClick_ = true;
        tellTargets(pressed, "onPointerClick", [&e](PointerTarget& t) { t.onPointerClick(e); });
        handlingClick_ = false;
    }
    // Told after a possible click, so an object that was both dragged and clicked gets
    // onPointerClick before onEndDrag.
    if (dragging_) tellTargets(dragged_.get(), "onEndDrag", [&e](PointerTarget& t) { t.onEndDrag(e); });
    pressed_.reset();
    dragged_.reset();
    pressHit_.reset();
    dragging_ = false;
    clickable_ = false;
}

}  // namespace engine
