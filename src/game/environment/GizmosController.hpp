#pragma once

#include "engine/math/Vec3.hpp"
#include "game/ui/Singleton.hpp"

namespace game {

class GameScene;

// The one-finger drag of the farm view: the farm follows the finger while nothing else is going on.
// The middle of the screen never leaves the farm's land, so part of the farm is always in sight,
// however far the player drags and whatever the window's shape.
class GizmosController final : public Singleton<GizmosController> {
public:
    engine::Vec3 screenSpace{};
    engine::Vec3 offset{};
    // A farm object is being pressed or moved: the view stays where it is.
    bool state = false;
    GameScene* gameScene = nullptr;

    // Where the farm may stand: the screen's middle (the world's origin) over its land.
    [[nodiscard]] static engine::Vec3 Bounded(engine::Vec3 farm);

    void start() override;
    void update() override;

private:
    [[nodiscard]] bool Blocked() const;
    void Begin();
    void Follow();
};

}  // namespace game
