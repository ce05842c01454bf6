#include "engine/input/PointerDispatch.hpp"

#include <vector>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"

namespace engine {
namespace {

template <class Tell>
void tell(GameObject& object, Tell&& hook) {
    std::vector<Component*> live;
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled()) live.push_back(c.get());
    }
    for (Component* c : live) {
        if (c->isActiveAndEnabled() && !object.destroyRequested()) hook(*c);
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
        pressed_ = objectAt(input.pointerPosition());
        if (GameObject* o = pressed_.get()) tell(*o, [](Component& c) { c.onMouseDown(); });
        return;
    }
    GameObject* pressed = pressed_.get();
    if (pressed == nullptr) return;
    if (input.pointerHeld()) {
        tell(*pressed, [](Component& c) { c.onMouseDrag(); });
        return;
    }
    if (input.pointerUp()) {
        const bool overSame = objectAt(input.pointerPosition()) == pressed;
        tell(*pressed, [](Component& c) { c.onMouseUp(); });
        if (overSame && pressed_.alive()) tell(*pressed, [](Component& c) { c.onMouseUpAsButton(); });
    }
    pressed_.reset();
}

}  // namespace engine
