/*
 * Sets the intensity of the sun light and derives its colour from that intensity. DusK fades the
 * light with a tween, while DarkNight and DayTime write it at once; the three share one tween id,
 * so a later call replaces a fade still in progress. update recolours the light from its current
 * intensity, so the colour follows a fade without a tween of its own.
 */
#include "game/environment/Sun.hpp"

#include <algorithm>
#include <array>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/tween/TweenManager.hpp"

namespace game {
namespace {

// The light's colour by how much of the day's light is left: white, gold, rose, dusk violet.
struct Tint {
    float left;
    engine::Color color;
};
constexpr std::array<Tint, 4> kTints{{{0.0F, {0.62F, 0.52F, 0.86F, 1.0F}},
                                      {0.4F, {0.98F, 0.64F, 0.56F, 1.0F}},
                                      {0.72F, {1.0F, 0.87F, 0.68F, 1.0F}},
                                      {0.95F, engine::Color::white()}}};

engine::Color tintFor(float left) {
    left = std::clamp(left, 0.0F, 1.0F);
    for (size_t i = 1; i < kTints.size(); ++i) {
        if (left > kTints[i].left) continue;
        const Tint& a = kTints[i - 1];
        const Tint& b = kTints[i];
        const float k = (left - a.left) / (b.left - a.left);
        return {a.color.r + (b.color.r - a.color.r) * k, a.color.g + (b.color.g - a.color.g) * k,
                a.color.b + (b.color.b - a.color.b) * k, 1.0F};
    }
    return engine::Color::white();
}

constexpr const char* kFadeTween = "sun";

}  // namespace

void Sun::Awake() {
    if (!light) light = gameObject().getComponent<engine::SceneLight>();
}

float Sun::Intensity() const {
    const engine::SceneLight* l = light.get();
    return l != nullptr ? l->intensity : 0.0F;
}

void Sun::DusK(engine::Action callback) {
    engine::SceneLight* l = light.get();
    // Without a light nothing fades and the callback does not run.
    if (l == nullptr) return;
    engine().tweens().kill(kFadeTween);
    engine::Tween& fade = engine().tweens().lightIntensity(*l, 0.0F, time).setId(kFadeTween);
    if (callback) fade.onComplete(std::move(callback));
}

void Sun::DarkNight() {
    engine().tweens().kill(kFadeTween);
    if (engine::SceneLight* l = light.get()) l->intensity = 0.0F;
}

void Sun::DayTime() {
    // A fade left running would pull the intensity back down after this write.
    engine().tweens().kill(kFadeTween);
    if (engine::SceneLight* l = light.get()) l->intensity = kDayIntensity;
}

void Sun::update() {
    if (engine::SceneLight* l = light.get()) l->color = tintFor(l->intensity / kDayIntensity);
}

}  // namespace game
