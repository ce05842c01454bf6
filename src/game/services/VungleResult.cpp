/*
 * Ends in the same VideoReward routines as the rewarded-video channel, so a video pays alike on
 * either network.
 */
#include "game/services/VungleResult.hpp"

#include "game/common/MainThreadManager.hpp"
#include "game/services/VideoReward.hpp"

namespace game {

void VungleResult::onAdEnd() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::Reward);
}

void VungleResult::onNotReady() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::NotReady);
}

}  // namespace game
