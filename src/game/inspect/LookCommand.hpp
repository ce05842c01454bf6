#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// The script command `look TARGET`: drags the farm view, as a finger does, from bare ground near the
// middle of the screen, until the farm target is well inside the screen, or the view's bounds stop it.
class LookCommand {
  public:
    static void Install(engine::Inspection& inspection);
};

}  // namespace game
