/*
 * Stamps a store with the current save format and decides whether a store can be used, giving a
 * reason when it cannot.
 */
#include "game/records/SaveVersion.hpp"

#include <limits>

#include "engine/store/KeyValueStore.hpp"
#include "game/records/StoreReader.hpp"

namespace game {

std::optional<std::string> SaveVersion::Refusal(const engine::KeyValueStore& store) {
    const StoreReader reader(store);
    if (!reader.Has(kKey)) return std::nullopt;
    // The range has no upper limit of its own, so version 4 still reads and gets the "newer"
    // message below, while 0 or a text value counts as unreadable.
    const auto version = reader.Int(kKey, kUnversioned, std::numeric_limits<int32_t>::max());
    if (!version) return "its save format version cannot be read";
    if (*version <= kCurrent) return std::nullopt;
    return "it was saved by a newer version of the game (save format " + std::to_string(*version) +
           ", and this version reads formats up to " + std::to_string(kCurrent) + ")";
}

void SaveVersion::Write(engine::KeyValueStore& store) {
    store.setInt(kKey, kCurrent);
}

}  // namespace game
