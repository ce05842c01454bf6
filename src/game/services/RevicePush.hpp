#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

// The ad configuration, held by the first scene and kept for the whole run: the ad network's unit
// identifiers and a handler for rewarded-video events. Only the first one lives; a later one removes
// its own object.
class RevicePush final : public engine::Component {
  public:
    [[nodiscard]] static RevicePush* Instance() { return Instance_.get(); }

    std::string bannerId = "tillhaven-banner";
    std::string fullId = "tillhaven-interstitial";
    std::string videoId = "tillhaven-rewarded";
    bool isReward = true;
    std::string packgade;
    std::string gameName;
    bool isDownload = false;
    bool isRegister = false;

    void Reload() {}
    void UnRegister() {}
    void ShowFull() {}
    void ShowVideo(bool /*show*/) {}
    // "onRewarded" pays the video reward (on the main thread), when rewards are on.
    void onRewardedVideoEvent(const std::string& eventName, const std::string& message);

    void awake() override;

  private:
    static inline engine::Ref<RevicePush> Instance_;
};

}  // namespace game
