/*
 * Collects the items that have an unlock level, keeps the panel entries handed to Hold for them,
 * and activates those whose level is reached. Hold has to take an entry before ShowItem can show
 * it, so a later Hold needs another ShowItem.
 */
#include "game/popups/UiPlant.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"

namespace game {

engine::GameObject* UiPlant::EntryOf(ItemId item) const {
    const auto it = entries.find(item);
    return it != entries.end() ? it->second.get() : nullptr;
}

const std::vector<UiPlant::Unlock>& UiPlant::Unlocks() {
    static const std::vector<Unlock> unlocks = [] {
        std::vector<Unlock> all;
        for (const CropKind& c : CropKinds::All()) {
            if (c.menuUnlockLevel > 0) all.push_back({c.item, c.menuUnlockLevel});
        }
        for (const Recipe& r : MachineKinds::Recipes()) {
            if (r.unlockLevel > 0) all.push_back({r.product, r.unlockLevel});
        }
        return all;
    }();
    return unlocks;
}

void UiPlant::Hold(ItemId item, engine::GameObject& entry) {
    const auto& unlocks = Unlocks();
    // The first match counts, and crops are listed before recipes, so an item found in both takes
    // the crop's level.
    const auto it =
        std::find_if(unlocks.begin(), unlocks.end(), [item](const Unlock& u) { return u.item == item; });
    if (it == unlocks.end()) return;
    locked.push_back({entry, it->level});
    // An item without a panel field is still unlocked by level, but EntryOf gives null for it.
    if (!ItemKinds::Of(item).panelField.empty()) entries[item] = entry;
}

void UiPlant::ShowItem(int32_t level) {
    for (const Locked& l : locked) {
        engine::GameObject* entry = l.entry.get();
        if (entry != nullptr && level >= l.level) entry->setActive(true);
    }
}

}  // namespace game
