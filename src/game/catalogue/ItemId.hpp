#pragma once

#include <cstdint>

namespace game {

// Every item the barn or the silo holds: crops, fruit, animal products, feeds, processed goods,
// clearing tools and the stores' upgrade parts. The rules name items by these ids; the catalogue's
// names appear only where the game meets the outside (object names, saves, documents, scripts, art).
enum class ItemId : uint8_t {
    // The silo.
    Wheat,
    Carrot,
    Corn,
    Sugarcane,
    Soybean,
    Lavender,
    Apple,
    Raspberry,
    Cocoa,
    Blackberry,
    Coffee,
    Bolt,
    Nail,
    SmallPlank,
    // The barn.
    Milk,
    Egg,
    Pork,
    GoatMilk,
    RabbitMeat,
    Fleece,
    Fish,
    ChickenFeed,
    CowFeed,
    PigFeed,
    GoatFeed,
    RabbitFeed,
    SheepFeed,
    FishFeed,
    Molasses,
    WhiteSugar,
    BrownSugar,
    Cream,
    Cheese,
    Butter,
    Bread,
    Wafers,
    Biscuit,
    Smack,
    Beanie,
    Sweater,
    Cake1,
    Cake2,
    Cake3,
    Popcorn1,
    Popcorn2,
    Saw,
    Poleax,
    Firework,
    Gunpowder,
    Shovel,
    BigPlank,
    Bandage,
    Screw,
};

}  // namespace game
