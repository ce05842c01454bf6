/*
 * Fades a particle effect out and then deactivates its object, or brings it back at once. Both
 * paths first end the tweens on the emitter, and both do nothing without one.
 */
#include "game/environment/PSControl.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/tween/TweenManager.hpp"

namespace game {

void PSControl::start() {
    if (auto* effect = gameObject().getComponent<engine::ParticleEmitter>()) effect->sortingLayer = kLayer;
}

void PSControl::ChangeAlpha(float toAlpha, float time) {
    auto* effect = gameObject().getComponent<engine::ParticleEmitter>();
    if (effect == nullptr) return;
    engine().tweens().killTarget(*effect);
    engine()
        .tweens()
        .particleAlpha(*effect, toAlpha, time)
        .onComplete([object = engine::Ref<engine::GameObject>(&gameObject())] {
            // The object is reached through a tested Ref, not through `this`, which the callback
            // might outlive.
            if (engine::GameObject* o = object.get()) o->setActive(false);
        });
}

void PSControl::Show() {
    auto* effect = gameObject().getComponent<engine::ParticleEmitter>();
    if (effect == nullptr) return;
    // A fade still running would go on lowering the alpha and hide the object again at its end.
    engine().tweens().killTarget(*effect);
    effect->startColor.a = 1.0F;
    gameObject().setActive(true);
}

}  // namespace game
