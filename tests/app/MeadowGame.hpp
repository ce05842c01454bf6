#pragma once

#include "engine/inspect/GameModule.hpp"

namespace testing_support {

// A small game for the runner's tests: one scene "Meadow" with a camera, a canvas with a visible and
// a hidden button, and stones on the ground that count how they are touched. It saves its counters
// when the application quits and reads them back when the scene starts.
class MeadowGame final : public engine::GameModule {
  public:
    void install(engine::Engine& engine, engine::Inspection& inspection) override;
    [[nodiscard]] std::string firstScene() const override { return "Meadow"; }
    // greet [NAME] and play.
    [[nodiscard]] std::vector<engine::GameCommand> commands() const override;
};

}  // namespace testing_support
