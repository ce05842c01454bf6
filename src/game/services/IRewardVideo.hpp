#pragma once

#include "game/services/com/quillmead/farm/IRewardVideo.hpp"

namespace game {

// The rewarded-video channel's callback object, given to the host when the channel registers. Its
// callbacks come on the host's threads and only hand the routines to the main thread.
class IRewardVideo final : public com::quillmead::farm::IRewardVideo {
  public:
    void onRewarded() override;
    void onNotReady() override;
    void onRewardedVideoAdLeftApplication() override {}
    // A video closed before its end brings nothing; only onRewarded pays.
    void onRewardedVideoAdClosed() override {}
    void onRewardedVideoAdFailedToLoad(int32_t /*errorCode*/) override {}
    void onRewardedVideoAdLoaded() override {}
    void onRewardedVideoAdOpened() override {}
    void onRewardedVideoStarted() override {}
};

}  // namespace game
