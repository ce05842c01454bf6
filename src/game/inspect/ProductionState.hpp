#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// How play scripts see farm production: the `panel:NAME` targets (menu entries, the finish-now button,
// the queue slots), the `panel` section, the plots' crop fields and the missing-items popup (`buyFood`).
class ProductionState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game
