#pragma once

namespace game {

// What a host offers the player beyond the game itself. A button for a channel the host lacks is not
// shown: a desktop has no videos to watch and nothing to share to.
struct HostChannels {
    // `showRewardVideo` plays a rewarded video.
    bool rewardVideo = false;
    // `showVungle` plays a video of the second ad network.
    bool vungle = false;
    // The player can share the game.
    bool share = false;

    [[nodiscard]] bool AnyVideo() const { return rewardVideo || vungle; }
    [[nodiscard]] bool Any() const { return AnyVideo() || share; }
};

}  // namespace game
