#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// The services' sections of the state document: the host calls made (`host`), the free-coin popup
// (`freeCoin`) and the language in use (`lang`).
class ServicesState {
  public:
    static void Install(engine::Inspection& inspection);
};

}  // namespace game
