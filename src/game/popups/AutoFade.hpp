#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// A fade of the whole screen to a colour and back, with a scene change at its darkest.
class AutoFade final : public engine::Component {
  public:
    // The instance, made when there is none.
    [[nodiscard]] static AutoFade* Instance();
    [[nodiscard]] static bool Fading() { return Instance() != nullptr && Instance()->m_Fading; }

    // A full-screen colour drawn over everything, as the fade's material.
    engine::Ref<engine::Image> m_Material;
    std::string levelName;
    int32_t levelIndex = 0;
    bool m_Fading = false;

    static void LoadLevel(const std::string& name, float fadeOutTime, float fadeInTime, engine::Color color);
    static void LoadLevel(int32_t index, float fadeOutTime, float fadeInTime, engine::Color color);
    static void FadeOut(const std::string& name, engine::GameObject* background, float time);
    static void FadeIn(engine::GameObject* background, float time);

    void awake() override;

  private:
    void startFade(float fadeOutTime, float fadeInTime, engine::Color color);
    engine::Routine fade(float fadeOutTime, float fadeInTime, engine::Color color);
    void loadLevel();

    static inline engine::Ref<AutoFade> m_Instance;
};

}  // namespace game
