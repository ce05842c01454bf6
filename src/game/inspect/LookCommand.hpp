#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScriptContext;
}  // namespace engine

namespace game {

// The script command `look TARGET`: drags the farm view, as a finger does, from bare ground near the
// middle of the screen, until the farm target is well inside the screen, or the view's bounds stop it.
class LookCommand {
  public:
    static std::optional<std::string> Run(engine::ScriptContext& ctx, const std::vector<std::string>& args);
};

}  // namespace game
