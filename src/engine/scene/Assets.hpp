#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Read-only files that the game loads at run time (string table, layout documents), found by a
// relative path under the assets folder. Paths that climb out of the folder are refused.
class Assets {
  public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view relative) const;
    [[nodiscard]] std::optional<std::string> readText(std::string_view relative) const;

  private:
    std::filesystem::path root_;
};

}  // namespace engine
