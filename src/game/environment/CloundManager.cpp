/*
 * Runs one cloud's cycle of waiting hidden, crossing the sky and jumping back to the start.
 * update() watches the clock and calls MoveClound, whose tween hides the cloud and clears isMove
 * when it ends; until then update() does nothing.
 */
#include "game/environment/CloundManager.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/common/Utils.hpp"
#include "game/environment/WeatherClock.hpp"

namespace game {

void CloundManager::awake() {
    timeSave = WeatherClock::MinutesNow(engine().clock());
}

void CloundManager::update() {
    if (isMove) return;
    // Drawn anew every frame, so in practice a cloud sets off soon after its first minute.
    const int32_t wait = Utils::Random(kMinWaitMinutes, kMaxWaitMinutes);
    const double now = WeatherClock::MinutesNow(engine().clock());
    if (WeatherClock::MinutesSince(timeSave, now) < wait) return;
    // Taken at the start of the crossing, so its 50 seconds count towards the wait: with a wait of
    // 1 minute the cloud stays hidden for about 10 seconds.
    timeSave = now;
    MoveClound();
}

void CloundManager::MoveClound() {
    ChangleAlpha(1.0F);
    isMove = true;
    engine::Vec3 to = transform().localPosition();
    to.x = kEndX;
    // Only x differs from the present position, so the cloud keeps its height.
    engine().tweens().moveLocal(gameObject(), to, kCrossingSeconds).onComplete([this] {
        engine::Vec3 back = transform().localPosition();
        back.x = kStartX;
        transform().setLocalPosition(back);
        ChangleAlpha(0.0F);
        isMove = false;
    });
}

void CloundManager::ChangleAlpha(float alpha) {
    if (auto* picture = gameObject().getComponent<engine::SpriteRenderer>())
        picture->color = engine::Color::white().withAlpha(alpha);
    engine::GameObject* first = gameObject().child(0);
    if (first == nullptr) return;
    if (auto* picture = first->getComponent<engine::SpriteRenderer>())
        picture->color = engine::Color::white().withAlpha(alpha);
}

float CloundManager::Alpha() const {
    const auto* picture = gameObject().getComponent<engine::SpriteRenderer>();
    return picture != nullptr ? picture->color.a : 0.0F;
}

}  // namespace game
