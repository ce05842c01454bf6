#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// The state dump's sky and holidays: the day and night with its lights, the weather and the clouds,
// the fireworks, and the greeting banner and the gift box beside the calendar flags.
class SkyState {
  public:
    static void Install(engine::Inspection& inspection);
};

}  // namespace game
