#include "game/services/RevicePush.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/services/VideoReward.hpp"

namespace game {

void RevicePush::awake() {
    if (Instance_.get() != nullptr && Instance_.get() != this) {
        gameObject().destroy();
        return;
    }
    Instance_ = this;
    if (gameObject().parent() == nullptr) engine().keepAcrossScenes(gameObject());
}

void RevicePush::onRewardedVideoEvent(const std::string& eventName, const std::string& /*message*/) {
    // Paid as a video's reward is: into the running farm, or kept until a farm runs.
    if (isReward && eventName == "onRewarded") VideoReward::Reward();
}

}  // namespace game
