#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScriptContext;
}  // namespace engine

namespace game {

// The script command `play`: from the splash screen or the lobby, press the lobby's play button and
// wait until the farm screen runs (its objects started).
class PlayCommand {
  public:
    static std::optional<std::string> Run(engine::ScriptContext& ctx, const std::vector<std::string>& args);
    static constexpr int kMaxFrames = 60 * 30;
};

}  // namespace game
