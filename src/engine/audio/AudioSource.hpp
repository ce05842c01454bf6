#pragma once

#include <string>

#include "engine/core/Component.hpp"

namespace engine {

// A sound source of the scene (a music player, a click): one clip on a voice of its own.
class AudioSource final : public Component {
  public:
    std::string clip;
    bool loop = false;
    bool playOnStart = false;
    float volume = 1.0F;
    // The audio manager's category whose volume scales this source's ("Music"); none: unscaled.
    std::string category;

    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool muted() const { return muted_; }
    void setMuted(bool muted);

    void start() override;
    void onDisable() override;

  private:
    [[nodiscard]] float effectiveVolume() const { return muted_ ? 0.0F : volume; }
    int voice_ = -1;
    bool playing_ = false;
    bool muted_ = false;
};

}  // namespace engine
