#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A folder made for a step that may yet be refused: made together with the folders above it that were
// not there, and taken away again, with them, when the step is refused, so that nothing of it is left.
class MadeFolder {
  public:
    // Makes the folder where it is missing; an error text when it cannot be made.
    [[nodiscard]] std::optional<std::string> make(const std::filesystem::path& folder);
    // Takes away each folder that make() made, the deepest first, as long as it is empty.
    void undo();

  private:
    std::vector<std::filesystem::path> made_;
};

}  // namespace app
