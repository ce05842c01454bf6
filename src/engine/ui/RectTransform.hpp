#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Affine2.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

class Canvas;

// The rectangle of a user-interface element inside its parent's rectangle: anchors (0..1 of the
// parent), a pivot (0..1 of itself), the pivot's offset from the anchors, and a size beyond what the
// anchors span. Units are canvas units (the 800 by 480 reference canvas); y grows upwards. The
// object's transform contributes its scale and rotation.
class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0F, 100.0F};

    // Fills the parent completely.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

    [[nodiscard]] Vec2 size() const;
    // This element's rectangle in its own space, relative to its pivot.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Affine2 localToParent() const;
    // From this element's space to screen pixels.
    [[nodiscard]] Affine2 localToScreen() const;
    [[nodiscard]] Vec2 screenCentre() const;
    // The upright box the element covers on the screen, in pixels (y down).
    [[nodiscard]] Rect screenBounds() const;
    [[nodiscard]] bool containsScreenPoint(Vec2 screen) const;
    [[nodiscard]] Canvas* canvas() const;
    [[nodiscard]] RectTransform* parentRect() const;

    // The same, given the parent's rectangle: used by walks that go down the tree.
    [[nodiscard]] Vec2 sizeIn(const Rect& parent) const;
    [[nodiscard]] Rect rectIn(const Rect& parent) const;
    [[nodiscard]] Affine2 localToParentIn(const Rect& parent) const;
};

}  // namespace engine
