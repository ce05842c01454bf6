#pragma once

#include <cstdint>

namespace game {

class BaseScene;

// What a finished video brings, whichever channel played it: 50 gold and 20 rubies with a notice, on
// the main thread. A reward that comes while no farm runs (the player went back to the lobby) waits in
// the store and is paid as soon as a farm runs.
class VideoReward {
  public:
    static constexpr int32_t kGold = 50;
    static constexpr int32_t kRuby = 20;
    static constexpr const char* kRewardNotice = "video_reward";
    static constexpr const char* kNotReadyNotice = "video_not_ready";
    // How many rewards wait for a farm.
    static constexpr const char* kWaitingKey = "VideoRewardWaiting";

    // The reward routine.
    static void Reward();
    // The not-ready routine.
    static void NotReady();
    // The farm runs, its restore done or its first level reached: the rewards that waited are paid, and
    // the farm is saved with them.
    static void PayWaiting();

  private:
    // The farm screen's controller while a farm of level 1 or more runs and is not being left; nullptr
    // otherwise.
    [[nodiscard]] static BaseScene* RunningFarm();
    static void Pay(BaseScene& farm);
};

}  // namespace game
