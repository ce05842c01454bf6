#pragma once

#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

class Engine;
class GameObject;

// Pointer events on objects' contact areas: the object under the pointer when it goes down is told
// of the press, of every frame it stays held, and of the release (wherever that happens); it is also
// told of a release over itself, unless the press became a drag on the way (Input::pointerDragged). The user
// interface does not hide objects from these events: the objects' own handlers ask whether the pointer is
// over the user interface.
class PointerDispatch {
  public:
    explicit PointerDispatch(Engine& engine) : engine_(engine) {}
    void process();

  private:
    [[nodiscard]] GameObject* objectAt(Vec2 screen) const;

    Engine& engine_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
