#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Affine2.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

// The root of a user-interface tree. An overlay canvas covers the screen: the 800 by 480 reference
// canvas is scaled to fit the window and grows along the longer side, so nothing of the reference
// area is ever cut off. A world canvas sits among the world's objects, its object's transform placing
// and scaling its rectangle (sized by the object's RectTransform).
class Canvas final : public Component {
  public:
    enum class Mode { Overlay, World };

    Mode mode = Mode::Overlay;
    int sortingOrder = 0;
    std::string sortingLayer = "Default";
    static constexpr Vec2 kReferenceSize{800.0F, 480.0F};

    // Screen pixels per canvas unit of an overlay canvas.
    [[nodiscard]] float scaleFactor() const;
    // The root rectangle in canvas units, centred on the canvas object.
    [[nodiscard]] Rect rootRect() const;
    // From the root's space to screen pixels.
    [[nodiscard]] Affine2 rootToScreen() const;

    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
