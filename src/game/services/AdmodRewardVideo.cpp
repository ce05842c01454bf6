/*
 * Publishes itself as the shared instance on awake, registers the reward-video setup with the host
 * channel on start, and forwards Show to RewardVideo.
 */
#include "game/services/AdmodRewardVideo.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/services/HostChannel.hpp"
#include "game/services/RewardVideo.hpp"

namespace game {

void AdmodRewardVideo::awake() {
    Instance_ = this;
    // Only a root object is kept across scenes.
    if (gameObject().parent() == nullptr) engine().keepAcrossScenes(gameObject());
}

void AdmodRewardVideo::start() {
    HostChannel::Register(engine().log(), "rewarded-video", RewardVideo::ConfigRewardVideo);
}

void AdmodRewardVideo::Show() {
    RewardVideo::Show();
}

}  // namespace game
