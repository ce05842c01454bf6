#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvent.hpp"

namespace engine {

// A component that takes pointer events on a canvas: the event system gives a press to the nearest
// object, from the graphic under the pointer upwards, that has one; a drag goes to the nearest one
// that takes drags; a pointer that moves with no press held enters and leaves the nearest object that
// has one.
class PointerTarget : public Component {
  public:
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    virtual void onPointerClick(const PointerEvent& /*e*/) {}
    // The pointer came over the object, or left it, while moving with no press held: a mouse's hover.
    // A touch, which only presses, never enters.
    virtual void onPointerEnter(const PointerEvent& /*e*/) {}
    virtual void onPointerExit(const PointerEvent& /*e*/) {}
    [[nodiscard]] virtual bool takesDrag() const { return false; }
    virtual void onBeginDrag(const PointerEvent& /*e*/) {}
    virtual void onDrag(const PointerEvent& /*e*/) {}
    virtual void onEndDrag(const PointerEvent& /*e*/) {}
};

}  // namespace engine
