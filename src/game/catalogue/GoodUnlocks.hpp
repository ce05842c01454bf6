#pragma once

#include <algorithm>
#include <cstdint>

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/MachineKinds.hpp"

namespace game {

// From which level the player can first make an item, read from the kind tables: a crop from the
// level its seed shows in the seed menu, a fruit from its tree's shop level, an animal's product from
// the level of the animal, its pen and the pen's ground, a machine's product from the level of the
// machine and of the recipe's menu entry. An item no table makes (the stores' parts, the tools) is
// never locked: 0.
class GoodUnlocks {
  public:
    [[nodiscard]] static constexpr int32_t LevelOf(ItemId item) {
        for (const CropKind& c : CropKinds::All()) {
            if (c.item == item) return c.menuUnlockLevel;
        }
        for (const FruitTreeKind& t : FruitTreeKinds::All()) {
            if (t.fruit == item) return t.offer.unlockLevel;
        }
        for (const AnimalKind& a : AnimalKinds::All()) {
            if (a.product == item)
                return std::max({a.offer.unlockLevel, a.penOffer.unlockLevel, a.penOpensAt});
        }
        for (const Recipe& r : MachineKinds::Recipes()) {
            if (r.product != item) continue;
            const MachineKind* machine = MachineKinds::Find(r.machine);
            return std::max(r.unlockLevel, machine != nullptr ? machine->offer.unlockLevel : 0);
        }
        return 0;
    }
    // Whether a player at `level` cannot make the item yet.
    [[nodiscard]] static constexpr bool LockedAt(ItemId item, int32_t level) { return LevelOf(item) > level; }
};

}  // namespace game
