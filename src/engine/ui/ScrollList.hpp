#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class RectTransform;

// A scrolling list: dragging moves its content element, which is kept from leaving the list's own
// rectangle (the viewport) along the axes that scroll.
class ScrollList final : public PointerTarget {
  public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    [[nodiscard]] bool takesDrag() const override { return true; }
    void onDrag(const PointerEvent& e) override;
    // Scrolls by a distance in canvas units, within the limits.
    void scrollBy(Vec2 canvasUnits);
    // 0 at the start of the content, 1 at its end, along the scrolling axis.
    [[nodiscard]] float normalizedPosition() const;
};

}  // namespace engine
