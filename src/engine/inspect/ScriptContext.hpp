#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// What a script command registered by the game may do with the running application.
class ScriptContext {
  public:
    ScriptContext() = default;
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;
    virtual ~ScriptContext() = default;

    [[nodiscard]] virtual Engine& engine() = 0;
    virtual void runFrames(int count) = 0;
    // Runs frames until the condition holds (checked after each frame); false if it did not within maxFrames.
    virtual bool runUntil(const std::function<bool()>& done, int maxFrames) = 0;
    // Presses and releases on a target as `tap` does; an error text when the target cannot be used.
    virtual std::optional<std::string> tap(std::string_view target) = 0;
};

}  // namespace engine
