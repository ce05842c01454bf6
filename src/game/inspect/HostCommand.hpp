#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// The script command `host CALLBACK [ARGUMENT]`: delivers a callback of the host's plug-in from
// another thread, as a phone's host would; the game then runs its work in the next frame.
class HostCommand {
  public:
    static void Install(engine::Inspection& inspection);
};

}  // namespace game
