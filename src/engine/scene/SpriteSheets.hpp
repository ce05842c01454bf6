#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sprites stored under a resource path (a sprite sheet): each has its name within the sheet and
// the sprite the front end draws for it.
class SpriteSheets {
  public:
    struct Entry {
        std::string name;
        std::string sprite;
    };

    void registerSheet(std::string path, std::vector<Entry> entries) {
        sheets_[std::move(path)] = std::move(entries);
    }
    [[nodiscard]] bool hasSheet(std::string_view path) const { return sheets_.find(path) != sheets_.end(); }
    // The sprites of the sheet, or an empty list.
    [[nodiscard]] const std::vector<Entry>& sprites(std::string_view path) const {
        static const std::vector<Entry> kNone;
        const auto it = sheets_.find(path);
        return it != sheets_.end() ? it->second : kNone;
    }

  private:
    std::map<std::string, std::vector<Entry>, std::less<>> sheets_;
};

}  // namespace engine
