/*
 * Queues the reward and not-ready routines for the main thread, because they touch game state and
 * the callbacks arrive elsewhere.
 */
#include "game/services/IRewardVideo.hpp"

#include "game/services/VideoReward.hpp"
#include "game/ui/MainThreadManager.hpp"

namespace game {

void IRewardVideo::onRewarded() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::Reward);
}

void IRewardVideo::onNotReady() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::NotReady);
}

}  // namespace game
