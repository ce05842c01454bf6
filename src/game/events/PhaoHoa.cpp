/*
 * Each enabling plays one burst from the beginning: scale, picture and light jump to their
 * starting values and are tweened from there, while a delayed call waits for the end. That call
 * passes the type and the object to the finish callback, if one is set.
 */
#include "game/events/PhaoHoa.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/services/SoundManager.hpp"

namespace game {

void PhaoHoa::onEnable() {
    Burst();
}

void PhaoHoa::Burst() {
    engine::TweenManager& tweens = engine().tweens();
    engine::GameObject& o = gameObject();
    // Tweens left from an earlier showing would pull against the new ones, so each target drops
    // its own before it is reset.
    tweens.killTarget(o);
    o.transform().setLocalScale({kStartScale, kStartScale, 1.0F});
    tweens.scale(o, {1.0F, 1.0F, 1.0F}, kSwellSeconds);
    if (auto* picture = o.getComponent<engine::SpriteRenderer>()) {
        tweens.killTarget(*picture);
        picture->color.a = 1.0F;
        // The fade waits 0.35 seconds and runs for 1.25, so it ends with the burst at 1.6.
        tweens.fade(*picture, 0.0F, kBurstSeconds - kFadeAfterSeconds)
            .setDelay(kFadeAfterSeconds)
            .setEase(engine::Ease::InQuad);
    }
    if (auto* flash = o.getComponentInChildren<engine::SceneLight>()) {
        tweens.killTarget(*flash);
        flash->intensity = kFlashIntensity;
        tweens.lightIntensity(*flash, 0.0F, kBurstSeconds);
    }
    if (auto* sparks = o.getComponentInChildren<engine::ParticleEmitter>()) sparks->play();
    SoundManager::PlayEffect(o.getComponent<engine::AudioSource>());
    tweens.delayedCall(this, kBurstSeconds, [self = engine::Ref<PhaoHoa>(this)] {
        if (PhaoHoa* firework = self.get()) firework->Remove();
    });
}

void PhaoHoa::Remove() {
    if (!_callbackfinish) return;
    // A copy, so that a handler that replaces the callback does not destroy the function it is
    // running in.
    const ReStore finish = _callbackfinish;
    finish(type, gameObject());
}

}  // namespace game
