#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace game {

// How a particle effect of the scene looks, written as one value (the rain, its splashes, the mist, a
// rocket's trail, a firework's sparks), and put on an object as its emitter.
struct ParticleLook {
    const char* sprite = "";
    engine::Color color = engine::Color::white();
    engine::Vec2 area{1.0F, 1.0F};
    engine::Vec2 direction{0.0F, 1.0F};
    float spreadDegrees = 30.0F;
    float speed = 1.0F;
    float gravity = 0.0F;
    float lifetime = 1.5F;
    float emitSeconds = 0.0F;
    float ratePerSecond = 20.0F;
    float size = 0.2F;
    int sortingOrder = 0;
    // A burst waits, stopped, until its owner plays it.
    bool burst = false;

    engine::ParticleEmitter& AddTo(engine::GameObject& object, const char* layer) const;
};

}  // namespace game
