/*
 * Turns the frame's pointer state into mouse hooks on the components of one object. A press picks
 * the object under the pointer and remembers it; later frames send drag and release to that same
 * object, wherever the pointer is. It relies on Input having begun the frame.
 */
#include "engine/input/PointerDispatch.hpp"

#include <vector>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/Guard.hpp"

namespace engine {
namespace {

// Tells the components that are live when the event comes, each through the guard.
template <class Tell>
void tell(GameObject& object, const char* what, Tell&& hook) {
    // The list is gathered before any hook runs, since a hook may change the object's components
    // during the loop.
    std::vector<Component*> live;
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled()) live.push_back(c.get());
    }
    Log& log = object.engine().log();
    for (Component* c : live) {
        // Asked again because an earlier hook may have disabled this component or destroyed the
        // object.
        if (c->isActiveAndEnabled() && !object.destroyRequested())
            guarded(log, what, c, [&hook, c] { hook(*c); });
    }
}

}  // namespace

GameObject* PointerDispatch::objectAt(Vec2 screen) const {
    const Camera* camera = engine_.mainCamera();
    if (camera == nullptr) return nullptr;
    ContactArea* area = engine_.physics().overlapPoint(camera->screenToWorld(screen, engine_.screen()));
    return area != nullptr ? &area->gameObject() : nullptr;
}

void PointerDispatch::process() {
    const Input& input = engine_.input();
    if (input.pointerDown()) {
        // A press over nothing stores none, so the rest of that press is ignored.
        pressed_ = objectAt(input.pointerPosition());
        if (GameObject* o = pressed_.get()) tell(*o, "onMouseDown", [](Component& c) { c.onMouseDown(); });
        return;
    }
    GameObject* pressed = pressed_.get();
    // Also ends here when the pressed object was destroyed while held.
    if (pressed == nullptr) return;
    if (input.pointerHeld()) {
        tell(*pressed, "onMouseDrag", [](Component& c) { c.onMouseDrag(); });
        return;
    }
    if (input.pointerUp()) {
        // Tested before onMouseUp runs, as that hook may move or remove what lies under the
        // pointer.
        const bool overSame = objectAt(input.pointerPosition()) == pressed;
        tell(*pressed, "onMouseUp", [](Component& c) { c.onMouseUp(); });
        // A press that became a drag (of the view, of a tool) was no tap of what it started on.
        if (overSame && !input.pointerDragged() && pressed_.alive())
            tell(*pressed, "onMouseUpAsButton", [](Component& c) { c.onMouseUpAsButton(); });
    }
    pressed_.reset();
}

}  // namespace engine
