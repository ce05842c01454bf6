#pragma once

#include <string>
#include <string_view>

namespace game {

// The composed keys of the save: a prefix, the object's index in its container, for per-slot keys
// the slot's index, and a suffix, with no separators ("Patch3posx", "Animal21enable").
class SaveKeys {
  public:
    // When the farm was last saved (a time): the farm opened next tells what happened since.
    static constexpr std::string_view kSavedAt = "SavedAt";

    [[nodiscard]] static std::string Key(std::string_view prefix, size_t index,
                                         std::string_view suffix = {}) {
        return std::string(prefix) + std::to_string(index) + std::string(suffix);
    }
    [[nodiscard]] static std::string SlotKey(std::string_view prefix, size_t index, size_t slot,
                                             std::string_view suffix) {
        return std::string(prefix) + std::to_string(index) + std::to_string(slot) + std::string(suffix);
    }
};

}  // namespace game
