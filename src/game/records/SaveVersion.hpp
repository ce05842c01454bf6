#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// The version of the save format, written with every save. A store without it was saved before the
// version was kept (kUnversioned) and reads as it always did; a store of a version this build does not
// know was saved by a newer game, and this one neither reads nor writes it.
class SaveVersion {
  public:
    static constexpr std::string_view kKey = "SaveVersion";
    static constexpr int32_t kUnversioned = 1;
    // Version 2 adds the version itself; version 3 the goods on the truck and the farm book.
    static constexpr int32_t kCurrent = 3;

    // Why this build must keep its hands off the store: it is of a newer format, or its version does not
    // read as one. Nothing for a store of this build's format or an older one.
    [[nodiscard]] static std::optional<std::string> Refusal(const engine::KeyValueStore& store);
    static void Write(engine::KeyValueStore& store);
};

}  // namespace game
