/*
 * The host calls back on its own threads, so both outcomes are handed over to the main thread.
 */
#include "game/services/VungleResult.hpp"

#include "game/services/VideoReward.hpp"
#include "game/ui/MainThreadManager.hpp"

namespace game {

void VungleResult::onAdEnd() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::Reward);
}

void VungleResult::onNotReady() {
    MainThreadManager::ExecuteOnMainThread(VideoReward::NotReady);
}

}  // namespace game
