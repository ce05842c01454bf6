#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A file read whole, as the game reads what it did not write itself: a regular file only, and of no
// more than a limit. A pipe would wait for a writer for ever and a device never ends, so neither is
// read at all.
class PlainFile {
  public:
    // The text of `file`, or why it cannot be had, in a few words ("it is not a file (it is a pipe)").
    [[nodiscard]] static std::optional<std::string> read(const std::filesystem::path& file, size_t maxBytes,
                                                         std::string& text);
    // Appends what can be read from `fd` to its end, or why not: a stream too is read up to a limit.
    [[nodiscard]] static std::optional<std::string> readAll(int fd, size_t maxBytes, std::string& text);
    // What a file of this type is, in the player's words ("a pipe", "a folder", "a device").
    [[nodiscard]] static std::string kindOf(std::filesystem::file_type type);
};

}  // namespace engine
