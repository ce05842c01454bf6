#pragma once

#include "engine/math/Vec3.hpp"
#include "game/ui/Singleton.hpp"

namespace game {

class GameScene;

// The one-finger drag of the farm view: the farm follows the finger while nothing else is going on,
// and stays inside a box of 52 by 40 world units.
class GizmosController final : public Singleton<GizmosController> {
public:
    engine::Vec3 screenSpace{};
    engine::Vec3 offset{};
    // A farm object is being pressed or moved: the view stays where it is.
    bool state = false;
    GameScene* gameScene = nullptr;

    static constexpr float kHalfWidth = 26.0F;
    static constexpr float kHalfHeight = 20.0F;

    void start() override;
    void update() override;

private:
    [[nodiscard]] bool Blocked() const;
    void Begin();
    void Follow();
};

}  // namespace game
