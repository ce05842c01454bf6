#pragma once

namespace game {

// The second ad network's host calls.
class VungleControl {
  public:
    // Registers the network with the host and a new callback object ("vungleInit"). A failure of the
    // host reaches the caller.
    static void Create();
    // Asks the host to show a video ("showVungle"); the outcome comes as a callback.
    static void show();
    [[nodiscard]] static bool IsReady();
};

}  // namespace game
