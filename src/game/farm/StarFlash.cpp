/*
 * Plays a one-shot flash: growth and fade run side by side, and a delayed call of the same length
 * then destroys the object.
 */
#include "game/farm/StarFlash.hpp"

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"

namespace game {

void StarFlash::start() {
    engine::TweenManager& tweens = engine().tweens();
    tweens.scale(gameObject(), {kGrowth, kGrowth, 1.0F}, kSeconds);
    if (auto* renderer = gameObject().getComponent<engine::SpriteRenderer>())
        tweens.fade(*renderer, 0.0F, kSeconds);
    // Holds a Ref, checked when the call fires, because the object may be gone by then.
    tweens.delayedCall(this, kSeconds, [object = engine::Ref<engine::GameObject>(gameObject())] {
        if (engine::GameObject* o = object.get()) o->destroy();
    });
}

}  // namespace game
