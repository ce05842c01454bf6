#pragma once

#include <array>
#include <string_view>

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/BuildingKinds.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/catalogue/ShopCatalogue.hpp"

namespace game {

// A name as the player reads it, from the display column of its table: the kinds the shop sells (the
// plot, pens, animals, machines, trees and decorations), the obstacles, the farm's buildings, the items, the
// tools of the panel, the currencies and the states of the farm's objects. What the tables do not name comes
// back as it is, with no key.
class DisplayName {
  public:
    struct Named {
        std::string_view name;
        DisplayText display;
    };
    // The panel's tools that are no item, the currencies (the rubies are the player's diamonds), and
    // the state words of the animals and machines.
    static constexpr std::array<Named, 4> kOthers{{
        {ConstGame::CUT, {"kind_sickle", "Sickle"}},
        {"ThuHoach", {"kind_basket", "Basket"}},
        {"Gold", {"currency_gold", "Gold"}},
        {"Ruby", {"currency_diamonds", "Diamonds"}},
    }};
    static constexpr std::array<Named, 3> kStates{{
        {"Hunger", {"state_hungry", "Hungry"}},
        {"Eat", {"state_eating", "Eating"}},
        {"Finish", {"state_ready", "Ready"}},
    }};

    // A farm object's kind, or failing that an item ("AppleTree" reads "Apple Tree").
    [[nodiscard]] static constexpr DisplayText Of(std::string_view name) {
        if (const ShopEntry* entry = ShopCatalogue::Find(name)) return entry->display;
        if (const ObstacleKind* obstacle = ObstacleKinds::Find(name)) return obstacle->display;
        if (const BuildingKind* building = BuildingKinds::Find(name)) return building->display;
        return OfGood(name);
    }
    // An item, or failing that a farm object's kind ("AppleTree" reads "Apple", the fruit).
    [[nodiscard]] static constexpr DisplayText OfGood(std::string_view name) {
        if (const ItemKind* item = ItemKinds::Find(name)) return item->display;
        if (const AnimalKind* feeding = AnimalKinds::OfFeedTag(name))
            return ItemKinds::Of(feeding->feed).display;
        if (const Named* other = find(kOthers, name)) return other->display;
        if (const ShopEntry* entry = ShopCatalogue::Find(name)) return entry->display;
        return {{}, name};
    }
    // A state word of the animations ("Hunger" reads "Hungry").
    [[nodiscard]] static constexpr DisplayText OfState(std::string_view state) {
        const Named* named = find(kStates, state);
        return named != nullptr ? named->display : DisplayText{{}, state};
    }

  private:
    template <size_t N>
    [[nodiscard]] static constexpr const Named* find(const std::array<Named, N>& all, std::string_view name) {
        for (const Named& n : all) {
            if (n.name == name) return &n;
        }
        return nullptr;
    }
};

}  // namespace game
