#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The command line's options, each once: its name, the argument it takes and what it does. --help
// and the manual page are both written from this table, and the parser understands every row.
class OptionTable {
  public:
    struct Row {
        std::string_view name;      // "--data-dir"
        std::string_view argument;  // "DIR"; empty for an option without one
        std::string_view help;      // one sentence, unwrapped
    };

    // The ways of running the program, each a line of option names: "[--size]" is optional, "|"
    // stands between two options of which one is given. The arguments come from the rows.
    [[nodiscard]] static std::span<const std::string_view> usages();
    [[nodiscard]] static std::span<const Row> rows();
    // A usage line with each of its options written by `option`.
    [[nodiscard]] static std::string spelled(std::string_view usage,
                                             const std::function<std::string(const Row&)>& option);
    // The row of an option; nullptr for a name the table lacks.
    [[nodiscard]] static const Row* find(std::string_view name);
};

}  // namespace app
