#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ScriptClock;
}  // namespace engine

namespace app {

// The checks of the runner's own commands, each the check of its row in the command table: its
// arguments before anything runs (numbers within their bounds, at most a day of frames) and, for the
// commands that move the clock, the script's clock moved as they will move the game's. Each returns
// an error text, or empty.
class ScriptChecks {
  public:
    using Args = std::vector<std::string>;

    // No argument is empty.
    [[nodiscard]] static std::string filled(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string frames(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string wait(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string clock(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string drag(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string hold(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string key(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string wheel(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string focus(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string store(std::string_view name, const Args& a, engine::ScriptClock& clock);
    [[nodiscard]] static std::string expect(std::string_view name, const Args& a, engine::ScriptClock& clock);

    // The frames a leg of `drag TARGET... frames N` takes: N, or 0 for a drag without "frames N".
    [[nodiscard]] static int dragFrames(const Args& a);
};

}  // namespace app
