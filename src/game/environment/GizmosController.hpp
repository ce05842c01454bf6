#pragma once

#include <optional>

#include "engine/math/Vec2.hpp"
#include "engine/math/Vec3.hpp"
#include "game/common/Singleton.hpp"

namespace game {

class BaseScene;

// The one-finger drag of the farm view: the farm follows the finger while nothing else is going on.
// However far the player drags, and whatever the window's shape, one of the farm's landmarks (its
// buildings, its first plots) stays on the screen, so the farm is never lost.
class GizmosController final : public Singleton<GizmosController> {
  public:
    engine::Vec3 screenSpace{};
    engine::Vec3 offset{};
    // A farm object is being pressed or moved: the view stays where it is.
    bool state = false;
    BaseScene* gameScene = nullptr;

    // How far inside the screen's edge the landmark nearest to it stays, in world units.
    static constexpr float kInSight = 4.0F;

    // Where the farm may stand, for a view of that half size centred on the world's origin.
    [[nodiscard]] static engine::Vec3 Bounded(engine::Vec3 farm, engine::Vec2 halfView);

    // Brings the world point to the middle of the view, as far as the view's bounds allow, in a short move.
    void LookAt(engine::Vec2 world);
    static constexpr double kLookSeconds = 0.45;

    void start() override;
    void update() override;

  private:
    [[nodiscard]] bool Blocked() const;
    void Begin();
    void Follow();
    // Half the view's size in world units; nothing without a camera.
    [[nodiscard]] std::optional<engine::Vec2> HalfView() const;
};

}  // namespace game
