/*
 * Registers the templates from which the firework show makes its objects: one launcher rocket and
 * the bursts, told apart by their kind. Each is built from the same few pieces, a picture, a
 * sound, particles and a light, plus the component that drives it. The builders run when a
 * template is made into an object, so nothing is created in a scene at registration.
 */
#include "game/scenes/FireworkTemplates.hpp"

#include <array>
#include <string>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "game/events/HomeStay.hpp"
#include "game/events/PhaoHoa.hpp"
#include "game/events/ThanPhao.hpp"
#include "game/scenes/ParticleLook.hpp"
#include "game/services/SoundManager.hpp"

namespace game {
namespace {

// Shared by the pictures and the particles, so their sorting orders can be compared: burst 5, its
// sparks 6, the rocket's trail 9 and the rocket 10.
constexpr const char* kLayer = "Effects";

// The four kinds of firework, kind 1 first: the burst's picture and the colour of its sparks and light.
struct Burst {
    const char* sprite;
    engine::Color color;
};
// Kind k is found at index k - 1, so the order here decides which kind has which colour.
constexpr std::array<Burst, 4> kBursts{{
    {"Firework_Red", engine::Color::rgb(255, 120, 100)},
    {"Firework_Gold", engine::Color::rgb(255, 214, 110)},
    {"Firework_Blue", engine::Color::rgb(120, 190, 255)},
    {"Firework_Green", engine::Color::rgb(130, 240, 150)},
}};

engine::SpriteRenderer& picture(engine::GameObject& o, const char* sprite, engine::Vec2 size, int order) {
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingLayer = kLayer;
    r.sortingOrder = order;
    return r;
}

// The light sits on a child object of its own, named "Flash", under the firework.
engine::SceneLight& glow(engine::Scene& scene, engine::GameObject& parent, engine::Color color, float range,
                         float intensity) {
    auto& l = scene.createObject("Flash", &parent).addComponent<engine::SceneLight>();
    l.color = color;
    l.range = range;
    l.intensity = intensity;
    return l;
}

engine::AudioSource& sound(engine::GameObject& o, const char* clip) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = clip;
    s.volume = 0.7F;
    // Puts the clip in the effects category, apart from the music.
    s.category = std::string(SoundManager::kEffectsCategory);
    return s;
}

engine::GameObject& buildLauncher(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("ThanPhao");
    picture(o, "Rocket", {0.16F, 0.34F}, 10);
    o.addComponent<ThanPhao>();
    sound(o, "FireworkLaunch");
    // The trail points downwards, behind a rising rocket. At 80 sparks a second, each living 0.4
    // seconds, about 32 are in the air at once.
    ParticleLook{.sprite = "Spark",
                 .color = engine::Color::rgb(255, 220, 160),
                 .area = {0.04F, 0.04F},
                 .direction = {0.0F, -1.0F},
                 .spreadDegrees = 28.0F,
                 .speed = 1.1F,
                 .lifetime = 0.4F,
                 .ratePerSecond = 80.0F,
                 .size = 0.11F,
                 .sortingOrder = 9}
        .AddTo(scene.createObject("Trail", &o), kLayer);
    glow(scene, o, engine::Color::rgb(255, 200, 140), 1.6F, 0.7F);
    return o;
}

engine::GameObject& buildFirework(engine::Scene& scene, int kind) {
    // Kinds run from 1 to 4; the index is not checked, so any other number would read outside the
    // table.
    const Burst& b = kBursts[static_cast<size_t>(kind - 1)];
    engine::GameObject& o = scene.createObject("PhaoHoa" + std::to_string(kind));
    picture(o, b.sprite, {2.3F, 2.3F}, 5);
    o.addComponent<PhaoHoa>().SetType(kind);
    sound(o, "Firework");
    // Sparks fly in all directions for a very short time: 1000 a second for 0.08 seconds makes
    // about 80.
    ParticleLook{.sprite = "Spark",
                 .color = b.color,
                 .area = {0.1F, 0.1F},
                 .spreadDegrees = 360.0F,
                 .speed = 1.2F,
                 .gravity = 0.55F,
                 .lifetime = 1.5F,
                 .emitSeconds = 0.08F,
                 .ratePerSecond = 1000.0F,
                 .size = 0.13F,
                 .sortingOrder = 6,
                 .burst = true}
        .AddTo(scene.createObject("Sparks", &o), kLayer);
    // The light starts dark, unlike the rocket's, which is lit at 0.7 from the beginning.
    glow(scene, o, b.color, 7.0F, 0.0F);
    return o;
}

}  // namespace

// The position of a name in the list of templates decides its kind: the first gets kind 1. That
// list may not be longer than the table of bursts.
void FireworkTemplates::Register(engine::Engine& engine) {
    engine::TemplateRegistry& templates = engine.templates();
    templates.registerTemplate(HomeStay::kLauncherTemplate, buildLauncher);
    for (size_t i = 0; i < HomeStay::kFireworkTemplates.size(); ++i) {
        // The kind is copied into the builder, because the loop's counter is gone by the time the
        // builder is called.
        templates.registerTemplate(HomeStay::kFireworkTemplates[i],
                                   [kind = static_cast<int>(i) + 1](engine::Scene& s) -> engine::GameObject& {
                                       return buildFirework(s, kind);
                                   });
    }
}

}  // namespace game
