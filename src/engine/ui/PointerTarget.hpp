#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvent.hpp"

namespace engine {

// A component that takes pointer events on a canvas: the event system gives a press to the nearest
// object, from the graphic under the pointer upwards, that has one; a drag goes to the nearest one
// that takes drags.
class PointerTarget : public Component {
  public:
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    virtual void onPointerClick(const PointerEvent& /*e*/) {}
    [[nodiscard]] virtual bool takesDrag() const { return false; }
    virtual void onBeginDrag(const PointerEvent& /*e*/) {}
    virtual void onDrag(const PointerEvent& /*e*/) {}
    virtual void onEndDrag(const PointerEvent& /*e*/) {}
};

}  // namespace engine
