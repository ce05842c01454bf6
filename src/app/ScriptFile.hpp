#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace app {

// Reads a play script whole, from a file or, for "-", from standard input; a script that cannot be had
// whole (a folder, a file that cannot be read, a closed standard input, more than a few megabytes) is
// refused with the reason instead of being played in part or as empty.
class ScriptFile {
  public:
    static constexpr size_t kMaxBytes = size_t{4} * 1024 * 1024;

    // `standardInput` is the descriptor "-" reads. The reason, when the script cannot be read.
    [[nodiscard]] static std::optional<std::string> read(const std::string& name, int standardInput,
                                                         std::string& text);
};

}  // namespace app
