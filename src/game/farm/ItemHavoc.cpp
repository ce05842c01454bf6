/*
 * An obstacle's removal is played as a short scene: a tool works on a picture of the obstacle,
 * bits fly, the picture falls, bursts, lifts or sinks, and pieces scatter. Play() dresses and
 * places the parts, and start() then schedules all the movement at once as delayed tweens for the
 * chosen motion. Play() has to come first, because the tool's strokes and the lift take their end
 * points from the positions it sets. The motions share kGoneBy as the moment the picture has faded
 * out, and the whole object is destroyed after kLifeSeconds.
 */
#include "game/farm/ItemHavoc.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/services/SoundManager.hpp"

namespace game {
namespace {

constexpr const char* kDestroy = "Destroy";
// The obstacle has gone a little before the effect ends, so nothing is cut off.
constexpr double kGoneBy = 1.9;

}  // namespace

// The operation is bound here so that the name is known by the time start() asks for it.
void ItemHavoc::awake() {
    bindOperation(kDestroy, [this] { gameObject().destroy(); });
}

// Without a ghost picture nothing is placed, and the parts stay where the template has them.
void ItemHavoc::Play(const std::string& sprite, engine::Vec2 size, int sortingOrder) {
    engine::SpriteRenderer* picture = ghost.get();
    if (picture == nullptr) return;
    picture->sprite = sprite;
    picture->size = size;
    picture->sortingOrder = sortingOrder;
    // Stood on its foot, so it falls and sinks about the ground it stood on.
    picture->pivot = {0.5F, 0.0F};
    // Moving the foot down by half the height keeps the picture's middle on the object's origin: a
    // picture 2 high stands with its foot at -1 and its top at 1.
    picture->transform().setLocalPosition({0.0F, -size.y * 0.5F, 0.0F});
    // toolAt is a share of the picture's size, so one setting fits obstacles of any size: {0.5,
    // -0.25} on a 2 by 4 picture gives the point {1, -1}. The tool, the flash and the bits all
    // start there.
    const engine::Vec3 work{toolAt.x * size.x, toolAt.y * size.y, 0.0F};
    if (engine::GameObject* t = tool.get()) t->transform().setLocalPosition(work);
    if (engine::GameObject* light = flash.get()) light->transform().setLocalPosition(work);
    for (const engine::Ref<engine::ParticleEmitter>& emitter : bits) {
        if (engine::ParticleEmitter* e = emitter.get()) e->transform().setLocalPosition(work);
    }
    // The pieces come from all of it, where it is when it goes.
    for (const engine::Ref<engine::ParticleEmitter>& emitter : pieces) {
        engine::ParticleEmitter* e = emitter.get();
        if (e == nullptr) continue;
        e->area = size * 0.5F;
        // Unlike toolAt, both parts of piecesAt are scaled by the height, so a wide picture does
        // not push the pieces sideways.
        e->transform().setLocalPosition({piecesAt.x * size.y, piecesAt.y * size.y, 0.0F});
    }
}

void ItemHavoc::start() {
    invoke(kDestroy, kLifeSeconds);
    // The break-up runs on its own time, burstAt, apart from the delays below; a change to a
    // motion's timing may need burstAt changed with it.
    engine().tweens().delayedCall(this, burstAt, [this] { BreakUp(); });
    // The delays are seconds from now and overlap on purpose. Chopping, for instance, swings until
    // 1.32, sprays bits from 0.1 to 1.1 and lets the picture fall from 1.0.
    switch (motion) {
        case Motion::Saw:
            ToolToAndFro({0.45F, 0.0F}, 0.0F, 4);
            Spray(0.0, 1.1);
            Fall(-88.0F, 1.0);
            break;
        case Motion::Chop:
            ToolToAndFro({0.0F, 0.0F}, 55.0F, 3);
            Spray(0.1, 1.1);
            Fall(88.0F, 1.0);
            break;
        case Motion::Blast:
            Burst(0.7);
            Spray(0.7, 1.1);
            break;
        case Motion::Dig:
            ToolToAndFro({0.0F, -0.35F}, -20.0F, 3);
            Spray(0.1, 1.3);
            Lift(0.7);
            break;
        case Motion::Fill:
            ToolToAndFro({-0.3F, 0.25F}, 35.0F, 3);
            Spray(0.1, 1.3);
            Sink(0.3);
            break;
    }
}

void ItemHavoc::BreakUp() {
    burst = true;
    for (const engine::Ref<engine::ParticleEmitter>& emitter : pieces) {
        if (engine::ParticleEmitter* e = emitter.get()) e->play();
    }
    SoundManager::PlayEffect(sound.get());
}

void ItemHavoc::Spray(double from, double to) {
    engine::TweenManager& tweens = engine().tweens();
    for (const engine::Ref<engine::ParticleEmitter>& emitter : bits) {
        engine::ParticleEmitter* e = emitter.get();
        if (e == nullptr) continue;
        // The reference is captured by value and looked up again when the delay ends, so an
        // emitter that has gone by then is passed over.
        tweens.delayedCall(this, from, [emitter] {
            if (engine::ParticleEmitter* started = emitter.get()) started->play();
        });
        // What is still in the air fades rather than vanishing with the effect.
        tweens.particleAlpha(*e, 0.0F, 0.5).setDelay(to);
    }
}

void ItemHavoc::ToolToAndFro(engine::Vec2 swing, float degrees, int strokes) {
    engine::GameObject* t = tool.get();
    if (t == nullptr) return;
    engine::TweenManager& tweens = engine().tweens();
    const double stroke = 0.22;
    const engine::Vec3 from = t->transform().localPosition();
    if (swing.x != 0.0F || swing.y != 0.0F) {
        tweens.moveLocal(*t, from + engine::Vec3(swing, 0.0F), stroke)
            .setEase(engine::Ease::InOutSine)
            .setLoops(strokes * 2, engine::LoopType::Yoyo);
    }
    if (degrees != 0.0F) {
        tweens.rotate(*t, degrees, stroke)
            .setEase(engine::Ease::InQuad)
            .setLoops(strokes * 2, engine::LoopType::Yoyo);
    }
    // The tool is put away once its work is done.
    if (auto* r = t->getComponent<engine::SpriteRenderer>())
        tweens.fade(*r, 0.0F, 0.3).setDelay(stroke * 2 * strokes);
}

// The turn takes 0.6 seconds and the fade fills what is left before kGoneBy: with after = 1.0 the
// picture turns until 1.6 and fades until 1.9. A start of 1.3 or later would leave the fade no
// time.
void ItemHavoc::Fall(float degrees, double after) {
    engine::SpriteRenderer* picture = ghost.get();
    if (picture == nullptr) return;
    engine::TweenManager& tweens = engine().tweens();
    tweens.rotate(picture->gameObject(), degrees, 0.6).setDelay(after).setEase(engine::Ease::InCubic);
    tweens.fade(*picture, 0.0F, kGoneBy - after - 0.6).setDelay(after + 0.6);
}

void ItemHavoc::Burst(double after) {
    engine::TweenManager& tweens = engine().tweens();
    if (engine::GameObject* charge = tool.get()) {
        // Six pulses of 0.12 last 0.72 seconds, so with a delay of 0.7 the charge throbs right up
        // to the blast.
        tweens.scale(*charge, {1.25F, 1.25F, 1.0F}, 0.12).setLoops(6, engine::LoopType::Yoyo);
        if (auto* r = charge->getComponent<engine::SpriteRenderer>())
            tweens.fade(*r, 0.0F, 0.05).setDelay(after);
    }
    if (engine::GameObject* light = flash.get()) {
        light->transform().setLocalScale({0.2F, 0.2F, 1.0F});
        tweens.scale(*light, {1.0F, 1.0F, 1.0F}, 0.35).setDelay(after).setEase(engine::Ease::OutCubic);
        if (auto* r = light->getComponent<engine::SpriteRenderer>()) {
            // The light starts clear so that it stays unseen until the blast. With after = 0.7 it
            // appears by 0.75, grows until 1.05 and then dims until 1.95.
            r->color.a = 0.0F;
            tweens.fade(*r, 1.0F, 0.05).setDelay(after);
            tweens.fade(*r, 0.0F, 0.9).setDelay(after + 0.35);
        }
    }
    if (engine::SpriteRenderer* picture = ghost.get()) {
        // The picture is squashed flat and wide about its foot while it fades, both within 0.2
        // seconds of the blast.
        tweens.scale(picture->gameObject(), {1.15F, 0.6F, 1.0F}, 0.2).setDelay(after);
        tweens.fade(*picture, 0.0F, 0.2).setDelay(after);
    }
}

// Shrinking and fading share the whole time up to kGoneBy: from 0.3 they last 1.6 seconds. The
// cubic ease holds the fade back, so the picture is seen getting smaller before it disappears.
void ItemHavoc::Sink(double after) {
    engine::SpriteRenderer* picture = ghost.get();
    if (picture == nullptr) return;
    engine::TweenManager& tweens = engine().tweens();
    tweens.scale(picture->gameObject(), {0.55F, 0.4F, 1.0F}, kGoneBy - after)
        .setDelay(after)
        .setEase(engine::Ease::InQuad);
    tweens.fade(*picture, 0.0F, kGoneBy - after).setDelay(after).setEase(engine::Ease::InCubic);
}

void ItemHavoc::Lift(double after) {
    engine::SpriteRenderer* picture = ghost.get();
    if (picture == nullptr) return;
    engine::GameObject& stump = picture->gameObject();
    engine::TweenManager& tweens = engine().tweens();
    const engine::Vec3 from = stump.transform().localPosition();
    // OutBack carries the stump a little past its 0.6 rise before it settles, like something
    // coming loose with a jerk.
    tweens.moveLocal(stump, from + engine::Vec3(0.0F, 0.6F, 0.0F), 0.7)
        .setDelay(after)
        .setEase(engine::Ease::OutBack);
    tweens.rotate(stump, 24.0F, 0.7).setDelay(after);
    // The fade waits for the lift to end: with after = 0.7 the stump is up at 1.4 and fades over
    // the remaining 0.5 seconds. The delay has to stay below 1.2 to leave time for it.
    tweens.fade(*picture, 0.0F, kGoneBy - after - 0.7).setDelay(after + 0.7);
}

}  // namespace game
