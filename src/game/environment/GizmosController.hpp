#pragma once

#include <optional>

#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/math/Vec3.hpp"
#include "game/common/Singleton.hpp"

namespace game {

class BaseScene;
class Car;

// The one-finger drag of the farm view: once a press on the farm has become a drag, the farm follows
// the finger while nothing else is going on. The mouse wheel (and the zoom keys) brings the farm
// closer or takes it farther about the pointer. However far the player drags or zooms, and whatever
// the window's shape, one of the farm's landmarks (its buildings, its first plots) stays on the screen,
// so the farm is never lost.
class GizmosController final : public Singleton<GizmosController> {
  public:
    engine::Vec3 screenSpace{};
    engine::Vec3 offset{};
    // A farm object is being pressed or moved: the view stays where it is.
    bool state = false;
    BaseScene* gameScene = nullptr;
    // The view does not follow the finger while the truck drives.
    const Car* car = nullptr;
    // How close the view is: 1 as the farm opens, 2 twice as close.
    float zoom = 1.0F;

    // How far inside the screen's edge the landmark nearest to it stays, in world units.
    static constexpr float kInSight = 4.0F;

    // The zoom's bounds (the farthest keeps the farm's meadow over the whole of a wide screen) and the
    // factor of one notch of the wheel.
    static constexpr float kZoomMin = 0.7F;
    static constexpr float kZoomMax = 2.0F;
    static constexpr float kZoomStep = 1.1F;

    // Where the farm may stand, for a view of that half size centred on the world's origin: the box
    // of its allowed positions, and a position held to it.
    [[nodiscard]] static engine::Rect Range(engine::Vec2 halfView);
    [[nodiscard]] static engine::Vec3 Bounded(engine::Vec3 farm, engine::Vec2 halfView);

    // Brings the world point to the middle of the view, as far as the view's bounds allow, in a short move.
    void LookAt(engine::Vec2 world);
    // Moves the farm by that much (world units), as far as the view's bounds allow, in the same move.
    void Shift(engine::Vec2 by);
    // The moves the view's bounds allow the farm from where it stands now, in world units.
    [[nodiscard]] engine::Rect Moves() const;
    // The view is on its way in one of those moves.
    [[nodiscard]] bool Moving() const;
    static constexpr double kLookSeconds = 0.45;

    // Brings the farm closer (steps > 0) or takes it farther, each step by kZoomStep, within the zoom's
    // bounds; the farm's point under `about` (a screen point) stays there, as the view's bounds allow.
    void Zoom(float steps, engine::Vec2 about);

    void update() override;

  private:
    [[nodiscard]] bool Blocked() const;
    void Drag();
    void Begin();
    void Follow();
    // Half the view's size in world units; nothing without a camera.
    [[nodiscard]] std::optional<engine::Vec2> HalfView() const;

    // The press began on the interface: it drags no view.
    bool pressOverUi_ = false;
    // The view follows the present drag.
    bool following_ = false;
};

}  // namespace game
