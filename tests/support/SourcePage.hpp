#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace testing_support {

// A page of the source tree as text ("docs/save-format.md"), for the tests that hold a page to the
// tables it documents; empty when it cannot be read.
class SourcePage {
  public:
    [[nodiscard]] static std::string Read(std::string_view relative) {
        // Appended in place: GCC 12 warns, wrongly, on a chain of + over the path's pieces once the
        // string header is precompiled.
        std::string path(TILLHAVEN_SOURCE_DIR);
        path.append("/").append(relative);
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

}  // namespace testing_support
