#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/common/Singleton.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Unlocks the action panel's menu entries by the player's level. Entries not held here (wheat and the
// first product of each machine) are always there.
class UiPlant final : public Singleton<UiPlant> {
  public:
    using Entry = engine::Ref<engine::GameObject>;

    // The locked entries of the items whose row names a panel field, by item.
    std::map<ItemId, Entry> entries;
    [[nodiscard]] engine::GameObject* EntryOf(ItemId item) const;
    // The lockable entries: the seeds and recipes whose rows of the kind tables have an unlock level.
    struct Unlock {
        ItemId item;
        int32_t level;
    };
    static const std::vector<Unlock>& Unlocks();

    // Every locked entry of the panel with the level that shows it.
    struct Locked {
        Entry entry;
        int32_t level;
    };
    std::vector<Locked> locked;
    // Takes the panel's entry of `item` as a locked one when the item has an unlock level.
    void Hold(ItemId item, engine::GameObject& entry);

    // Shows every entry whose level has been reached; entries are never hidden here.
    void ShowItem(int32_t level);
};

}  // namespace game
