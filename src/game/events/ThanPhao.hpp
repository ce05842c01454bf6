#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/math/Vec3.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// A firework's launcher: it rises in a straight line to its height and hands itself back there.
class ThanPhao final : public engine::Component {
  public:
    using ReStore = std::function<void(engine::GameObject&)>;

    // Scene units (of the show area) a second.
    float speed = 4.0F;
    ReStore _callbackFinish;
    // The height point, in the show area's coordinates.
    engine::Vec3 target{};
    bool isMove = false;

    void startMove(engine::Vec3 height);

    void update() override;
};

}  // namespace game
