#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sprites stored under a resource path (a sprite sheet): names only, the front end draws them.
class SpriteSheets {
public:
    void registerSheet(std::string path, std::vector<std::string> spriteNames) {
        sheets_[std::move(path)] = std::move(spriteNames);
    }
    [[nodiscard]] bool hasSheet(std::string_view path) const { return sheets_.find(path) != sheets_.end(); }
    // The sprites of the sheet, or an empty list.
    [[nodiscard]] const std::vector<std::string>& sprites(std::string_view path) const {
        static const std::vector<std::string> kNone;
        const auto it = sheets_.find(path);
        return it != sheets_.end() ? it->second : kNone;
    }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> sheets_;
};

}  // namespace engine
