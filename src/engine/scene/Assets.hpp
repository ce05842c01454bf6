#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Read-only files that the game loads at run time (string table, layout documents), found by a
// relative path under the assets folder. Paths that climb out of the folder are refused, and so is
// what is not a regular file or is larger than kMaxBytes.
class Assets {
  public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view relative) const;
    // The asset's text into `text`, or why it cannot be read ("it is not a file (it is a pipe)").
    [[nodiscard]] std::optional<std::string> readText(std::string_view relative, std::string& text) const;

    static constexpr size_t kMaxBytes = 16U * 1024U * 1024U;

  private:
    std::filesystem::path root_;
};

}  // namespace engine
