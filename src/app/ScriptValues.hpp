#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

// The values of play scripts: numbers, durations, state paths and the comparisons of expect.
class ScriptValues {
  public:
    using Json = nlohmann::json;

    // The most a wait, frames or hold may run: a day of frames.
    static constexpr int kMaxFrames = 86400 * 60;
    static constexpr double kMaxSeconds = 86400.0;

    [[nodiscard]] static bool wholeNumber(std::string_view text, int& out);
    [[nodiscard]] static bool seconds(std::string_view text, double& out);
    // "+90s", "-3h", "+2d", "+5m": a signed shift of the clock in seconds (any size that does not
    // overflow; where it takes the clock is the caller's to check).
    [[nodiscard]] static bool clockShift(std::string_view text, int64_t& out);
    // The values of store set: a 32-bit integer, and a finite float, each the whole word.
    [[nodiscard]] static bool int32(std::string_view text, int32_t& out);
    [[nodiscard]] static bool finiteFloat(std::string_view text, float& out);
    // A word wholly in double quotes loses them.
    [[nodiscard]] static std::string unquote(const std::string& word);

    [[nodiscard]] static bool isOperator(std::string_view op);
    // The VALUE of expect: JSON (a number, true, false, null, a text in double quotes, a list ...).
    [[nodiscard]] static std::optional<Json> parseValue(const std::string& text);
    // The value at a path like "plots[3].state" or "barn.taga"; nullopt when there is none. "[*]" takes
    // the rest of the path in every element of a list, and gives the list of what it found
    // ("texts[*].text": every text on the screen).
    [[nodiscard]] static std::optional<Json> lookup(const Json& document, std::string_view path);
    // Numbers compare by value (within a small tolerance for equality), texts by their characters;
    // contains looks for an element of a list or a part of a text, lacks holds where contains fails.
    [[nodiscard]] static bool compare(const Json& actual, std::string_view op, const Json& expected);
    // A value as dump prints it: JSON on one line. Bytes of a text that are not UTF-8 (a saved name
    // the game did not write) show as U+FFFD, so a dump always prints.
    [[nodiscard]] static std::string show(const Json& value);

  private:
    [[nodiscard]] static std::optional<Json> eachOf(const Json& list, std::string_view rest);
};

}  // namespace app
