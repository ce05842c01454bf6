/*
 * Passes the rewarded-video requests to the host through HostBridge. ConfigRewardVideo has to come
 * before Show for the outcome to reach a callback object, which the host receives as a shared
 * pointer.
 */
#include "game/services/RewardVideo.hpp"

#include <memory>

#include "game/services/HostBridge.hpp"
#include "game/services/IRewardVideo.hpp"

namespace game {

void RewardVideo::ConfigRewardVideo() {
    HostBridge::Call("setRewardVideoInterface", [](HostActivity& host) {
        host.setRewardVideoInterface(std::make_shared<IRewardVideo>());
    });
}

void RewardVideo::Show() {
    HostBridge::Call("showRewardVideo", [](HostActivity& host) { host.showRewardVideo(); });
}

}  // namespace game
