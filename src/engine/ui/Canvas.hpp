#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Affine2.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

// The root of a user-interface tree. An overlay canvas covers the screen: the 800 by 480 reference
// canvas is scaled to fit the window and grows along the longer side, so nothing of the reference
// area is ever cut off. A world canvas sits among the world's objects, its object's transform placing
// and scaling its rectangle (sized by the object's RectTransform).
//
// An overlay canvas may stand by a world object (`follow`): the middle of its root is then that
// object's point on the screen, through the main camera, wherever the view moves; its interface keeps
// the overlay's size, whatever the view's zoom, and is drawn and hit as the rest of the overlay.
class Canvas final : public Component {
  public:
    enum class Mode { Overlay, World };

    Mode mode = Mode::Overlay;
    Ref<GameObject> follow;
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
