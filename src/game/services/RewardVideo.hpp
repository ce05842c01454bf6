#pragma once

namespace game {

// The rewarded-video channel's host calls.
class RewardVideo {
  public:
    // Gives the host a new callback object for the channel ("setRewardVideoInterface"). A failure of
    // the host reaches the caller.
    static void ConfigRewardVideo();
    // Asks the host to show a video ("showRewardVideo"); the outcome comes as a callback.
    static void Show();
    static void IsReady() {}
};

}  // namespace game
