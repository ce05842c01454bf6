#pragma once

#include <string_view>

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/BuildingKinds.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/DecorationKinds.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"

namespace game {

// A kind's name as the player reads it ("Feed Mill" for "FeedMill"), from the display column of its
// table: the crops, the animals and their pens, the machines, the fruit trees, the decorations, the
// obstacles and the farm's buildings. Any other name (a product, which reads as it is) comes back as it
// is.
class DisplayName {
  public:
    [[nodiscard]] static constexpr std::string_view Of(std::string_view name) {
        if (const CropKind* crop = CropKinds::Find(name)) return ItemKinds::Of(crop->item).display.english;
        if (const AnimalKind* animal = AnimalKinds::Find(name)) return animal->display;
        if (const AnimalKind* pen = AnimalKinds::OfPen(name)) return pen->penDisplay;
        if (const MachineKind* machine = MachineKinds::Find(name)) return machine->display;
        if (const FruitTreeKind* tree = FruitTreeKinds::Find(name)) return tree->display;
        if (const DecorationKind* decoration = DecorationKinds::Find(name)) return decoration->display;
        if (const ObstacleKind* obstacle = ObstacleKinds::Find(name)) return obstacle->display;
        if (const BuildingKind* building = BuildingKinds::Find(name)) return building->display;
        return name;
    }
};

}  // namespace game
