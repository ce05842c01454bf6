/*
 * Both callbacks pass a VideoReward routine to the main thread, since paying changes the purse and
 * shows a notice.
 */
#include "game/services/IRewardVideo.hpp"

#include "game/common/MainThreadManager.hpp"
#include "game/services/VideoReward.hpp"

namespace game {

void IRewardVideo::onRewarded() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::Reward);
}

void IRewardVideo::onNotReady() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::NotReady);
}

}  // namespace game
