#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

// The rewarded-video channel, held by the first scene and kept for the whole run: it registers the
// channel with the host when it starts, and shows a video for the free-coin popup.
class AdmodRewardVideo final : public engine::Component {
  public:
    [[nodiscard]] static AdmodRewardVideo* Instance() { return Instance_.get(); }

    void Show();

    void awake() override;
    void start() override;

  private:
    static inline engine::Ref<AdmodRewardVideo> Instance_;
};

}  // namespace game
