#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// The guards that keep a released touch on a farm object from acting: the touch lies over the user
// interface, a popup holds the UI lock, a farm interaction is in progress.
class TouchGuard {
  public:
    [[nodiscard]] static bool OverUi(engine::Engine& engine);
    [[nodiscard]] static bool Locked();
    [[nodiscard]] static bool Busy();
    [[nodiscard]] static bool RewardShowing();
    // The stores, the order board's object and the shop building also wait for the reward board.
    [[nodiscard]] static bool StoresMayOpen(engine::Engine& engine);
};

}  // namespace game
