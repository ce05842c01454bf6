/*
 * Copies a look onto a new particle emitter of the given object, on the given layer, and returns
 * that emitter.
 */
#include "game/scenes/ParticleLook.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"

namespace game {

engine::ParticleEmitter& ParticleLook::AddTo(engine::GameObject& object, const char* layer) const {
    auto& e = object.addComponent<engine::ParticleEmitter>();
    e.sprite = sprite;
    e.startColor = color;
    e.area = area;
    e.direction = direction;
    e.spreadDegrees = spreadDegrees;
    e.speed = speed;
    e.gravity = gravity;
    e.lifetime = lifetime;
    e.emitSeconds = emitSeconds;
    e.ratePerSecond = ratePerSecond;
    e.size = size;
    e.sortingLayer = layer;
    e.sortingOrder = sortingOrder;
    // Both flags are the inverse of burst: a steady effect loops and plays at once.
    e.loop = !burst;
    e.playing = !burst;
    return e;
}

}  // namespace game
