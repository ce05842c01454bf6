#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// The script command `play`: from the splash screen or the lobby, press the lobby's play button and
// wait until the farm screen runs (its objects started).
class PlayCommand {
  public:
    static void Install(engine::Inspection& inspection);
    static constexpr int kMaxFrames = 60 * 30;
};

}  // namespace game
