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
    [[nodiscard]] std::vector<CommandSpec> commands() const override {
        return {{"greet", 0, 1}, {"play", 0, 0}};
    }
};

}  // namespace testing_support
