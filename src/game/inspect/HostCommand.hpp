#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScriptContext;
}  // namespace engine

namespace game {

// The script command `host CALLBACK [ARGUMENT]`: delivers a callback of the host's plug-in from
// another thread, as a phone's host would; the game then runs its work in the next frame.
class HostCommand {
  public:
    static std::optional<std::string> Run(engine::ScriptContext& ctx, const std::vector<std::string>& args);
};

}  // namespace game
