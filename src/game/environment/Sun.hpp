#pragma once

#include "engine/core/Action.hpp"
#include "engine/core/Ref.hpp"
#include "game/common/Singleton.hpp"

namespace engine {
class SceneLight;
}  // namespace engine

namespace game {

// The scene's sun light: bright by day, faded out over the evening, dark at night. As it sinks the
// light warms to gold and rose before the night's blue takes over.
class Sun final : public Singleton<Sun> {
  public:
    // Seconds of the evening fade.
    float time = 180.0F;
    engine::Ref<engine::SceneLight> light;

    static constexpr float kDayIntensity = 0.6F;

    // Fades the light from where it is to 0 over `time` seconds, then runs the callback.
    void DusK(engine::Action callback = {});
    void DarkNight();
    void DayTime();
    [[nodiscard]] float Intensity() const;

    void update() override;

  protected:
    void Awake() override;
};

}  // namespace game
