/*
 * Changes scenes behind a full-screen colour. LoadLevel stores the target and starts a routine
 * that raises the colour's alpha to 1, loads the scene, waits for the loading to end and lowers
 * the alpha again; m_Fading is set throughout and turns further LoadLevel calls away. FadeOut and
 * FadeIn are a separate path: they tween the image of a given background and leave the full-screen
 * colour and m_Fading alone.
 */
#include "game/popups/AutoFade.hpp"

#include <algorithm>
#include <array>

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/catalogue/GameConfig.hpp"

namespace game {

AutoFade* AutoFade::Instance() {
    if (AutoFade* alive = m_Instance.get()) return alive;
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) return nullptr;
    return &e->persistentScene().createObject("AutoFade").addComponent<AutoFade>();
}

void AutoFade::awake() {
    m_Instance = this;
    // The routine has to go on after the scene it started in is replaced, so a root object is kept
    // across scenes.
    if (gameObject().parent() == nullptr) engine().keepAcrossScenes(gameObject());
    // The fade's "material": a colour over the whole screen, above every other canvas, that never
    // catches the pointer.
    engine::Scene& scene = gameObject().scene();
    engine::GameObject& layer = scene.createObject("FadeCanvas", &gameObject());
    layer.addComponent<engine::RectTransform>();
    auto& canvas = layer.addComponent<engine::Canvas>();
    canvas.sortingOrder = 10000;
    engine::GameObject& quad = scene.createObject("FadeQuad", &layer);
    quad.addComponent<engine::RectTransform>().stretch();
    auto& image = quad.addComponent<engine::Image>();
    // Starts fully transparent, so the layer shows nothing until a fade begins.
    image.color = engine::Color::clear();
    image.raycastTarget = false;
    m_Material = image;
}

void AutoFade::LoadLevel(const std::string& name, float fadeOutTime, float fadeInTime, engine::Color color) {
    AutoFade* fade = Instance();
    if (fade == nullptr || fade->m_Fading) return;
    fade->levelName = name;
    fade->startFade(fadeOutTime, fadeInTime, color);
}

void AutoFade::LoadLevel(int32_t index, float fadeOutTime, float fadeInTime, engine::Color color) {
    AutoFade* fade = Instance();
    if (fade == nullptr || fade->m_Fading) return;
    // loadLevel prefers a name to an index, so a name left from an earlier call would win over
    // this index.
    fade->levelName.clear();
    fade->levelIndex = index;
    fade->startFade(fadeOutTime, fadeInTime, color);
}

void AutoFade::startFade(float fadeOutTime, float fadeInTime, engine::Color color) {
    // Set before the routine starts, so a second call in the same frame is already refused.
    m_Fading = true;
    startRoutine(fade(fadeOutTime, fadeInTime, color));
}

void AutoFade::loadLevel() {
    // The index counts in this order from 0; any other index gives an empty name, and then nothing
    // is loaded.
    const std::array<std::string_view, 3> levels{GameConfig::SplashScene, GameConfig::LobbyScene,
                                                 GameConfig::GameScene};
    const std::string name = !levelName.empty() ? levelName
                             : (levelIndex >= 0 && static_cast<size_t>(levelIndex) < levels.size())
                                 ? std::string(levels[static_cast<size_t>(levelIndex)])
                                 : std::string();
    if (!name.empty()) engine().scenes().loadAsync(name);
}

engine::Routine AutoFade::fade(float fadeOutTime, float fadeInTime, engine::Color color) {
    float alpha = 0.0F;
    while (alpha < 1.0F) {
        co_await engine::NextFrame{};
        // Each frame adds its share of the time: 0.1 s of a 0.5 s fade adds 0.2. The lower bound
        // of 1e-3 avoids a division by zero when the time is 0.
        alpha = std::clamp(alpha + engine().time().deltaTime() / std::max(fadeOutTime, 1e-3F), 0.0F, 1.0F);
        // Looked up anew each frame, as the image may be gone by then; the timing goes on without
        // it.
        if (engine::Image* m = m_Material.get()) m->color = color.withAlpha(alpha);
    }
    loadLevel();
    // Keeps the screen covered until the new scene is in, so the change itself is not seen.
    co_await engine::WaitUntil{[this] { return !engine().scenes().isLoading(); }};
    while (alpha > 0.0F) {
        co_await engine::NextFrame{};
        alpha = std::clamp(alpha - engine().time().deltaTime() / std::max(fadeInTime, 1e-3F), 0.0F, 1.0F);
        if (engine::Image* m = m_Material.get()) m->color = color.withAlpha(alpha);
    }
    m_Fading = false;
}

// Takes the background's alpha to 0 and then loads the named scene. Without an image on the
// background nothing happens, the scene change included.
void AutoFade::FadeOut(const std::string& name, engine::GameObject* background, float time) {
    AutoFade* fade = Instance();
    auto* image = background != nullptr ? background->getComponent<engine::Image>() : nullptr;
    if (fade == nullptr || image == nullptr) return;
    fade->levelName = name;
    // The callback holds a Ref, not the bare pointer, because the component may be destroyed
    // before the tween ends.
    fade->engine().tweens().fade(*image, 0.0F, time).onComplete([self = engine::Ref<AutoFade>(fade)] {
        if (AutoFade* f = self.get()) f->loadLevel();
    });
}

// Only raises the background's alpha to 1; no scene is loaded.
void AutoFade::FadeIn(engine::GameObject* background, float time) {
    AutoFade* fade = Instance();
    auto* image = background != nullptr ? background->getComponent<engine::Image>() : nullptr;
    if (fade == nullptr || image == nullptr) return;
    fade->engine().tweens().fade(*image, 1.0F, time);
}

}  // namespace game
