#pragma once

#include <vector>

#include "engine/inspect/ScriptCommandRow.hpp"

namespace game {

// The play-script commands the farm adds to the runner's, as rows of the runner's table: `play`,
// `look` and `host`.
class FarmCommands {
  public:
    [[nodiscard]] static std::vector<engine::GameCommand> Rows();
};

}  // namespace game
