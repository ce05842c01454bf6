#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game::Core::Model {

// Plays the click sound of the scene's buttons.
class AudioManager final : public engine::Component {
  public:
    [[nodiscard]] static AudioManager* Instance() { return instance_.get(); }
    engine::Ref<engine::AudioSource> audioClick;

    void ClickPlay(bool isPlay);
    void awake() override { instance_ = this; }

  private:
    static inline engine::Ref<AudioManager> instance_;
};

}  // namespace game::Core::Model
