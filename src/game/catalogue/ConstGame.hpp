/*
 * Fixes the text keys by which the kind tables refer to the same thing: AnimalKinds,
 * DecorationKinds and DisplayName take their row names from these constants. Each key is a
 * compile-time view of a string literal, so it needs no set-up and stays valid for the whole run.
 * The same keys are gathered by hand into one array, which the membership test scans. A new
 * constant therefore has to be added to that array too, with its size raised, or the test will not
 * know it.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

// The catalogue: the names of every kind of item, animal, building, tree, decoration, obstacle and
// tool. Farm objects bear these names as their object names, and the stores, orders, rewards, icons
// and saves refer to items by them.
struct ConstGame {
    // Object kinds.
    static constexpr std::string_view TRANG_TRI = "TrangTri";
    // The kind words share the array with the names of single things, so Has("Animal") is as true
    // as Has("Cow"); a hit does not prove that the name is an item or a placeable object.
    static constexpr std::string_view ANIMALS = "Animal";
    static constexpr std::string_view FRUIT_TREE = "FruitTree";
    static constexpr std::string_view MAY_MOC = "MayMocs";
    static constexpr std::string_view CHUONG = "Chuong";
    static constexpr std::string_view OBJECT = "ObjectHome";
    static constexpr std::string_view DAT = "Patch";

    // Obstacles and their tools.
    static constexpr std::string_view BIG_TREE = "TreeBig";
    static constexpr std::string_view SMALL_TREE = "TreeSmall";
    static constexpr std::string_view STUMP_TREE = "TreeStump";
    // An obstacle, not the fish's home: that is AO_CA, "FishPond". Comparison is by whole string,
    // so the two never match each other.
    static constexpr std::string_view POND = "Pond";
    static constexpr std::string_view BIG_STONE = "StoneBig";
    static constexpr std::string_view SMALL_STONE = "StoneSmall";
    static constexpr std::string_view SAW = "Saw";
    static constexpr std::string_view POLEAX = "Poleax";
    static constexpr std::string_view SHOVEL = "Shovel";
    static constexpr std::string_view GUNPOWDER = "Gunpowder";
    static constexpr std::string_view FIREWORK = "Firework";
    // DisplayName lists this one among the panel's tools that are no item, and the player reads it
    // as "Sickle".
    static constexpr std::string_view CUT = "Cut";

    // Crops.
    static constexpr std::string_view LUA_MI = "Wheat";
    static constexpr std::string_view NGO = "Corn";
    static constexpr std::string_view MIA = "Sugarcane";
    static constexpr std::string_view CA_ROT = "Carrot";
    static constexpr std::string_view DAU_TUONG = "Soybean";
    static constexpr std::string_view OAI_HUONG = "Lavender";

    // Animals, their housing, feed tools and feed items.
    static constexpr std::string_view GA = "Chicken";
    static constexpr std::string_view BO = "Cow";
    static constexpr std::string_view LON = "Pig";
    static constexpr std::string_view DE = "Goat";
    static constexpr std::string_view THO = "Rabbit";
    static constexpr std::string_view CUU = "Sheep";
    // Serves as both animal and product: AnimalKind::givesItself() compares the product's name
    // with the animal's, so this text must equal the name of the fish item. That is why the animal
    // products below have no entry for fish.
    static constexpr std::string_view CA = "Fish";
    // AnimalKinds pairs each housing name with its animal and asserts at compile time that no two
    // rows share one, so OfPen("CowPen") can lead only to the cow.
    static constexpr std::string_view CHUONG_GA = "ChickenCoop";
    static constexpr std::string_view CHUONG_BO = "CowPen";
    static constexpr std::string_view CHUONG_LON = "PigPen";
    static constexpr std::string_view CHUONG_DE = "GoatPen";
    static constexpr std::string_view CHUONG_THO = "RabbitHutch";
    static constexpr std::string_view CHUONG_CUU = "SheepPen";
    static constexpr std::string_view AO_CA = "FishPond";
    // Feed tags stand for a feed in the pens' menu and are not the item's own name.
    // AnimalKinds::OfFeedTag turns one into its row: "TAga" gives the chicken row, whose feed is
    // ItemId::ChickenFeed.
    static constexpr std::string_view TA_GA = "TAga";
    static constexpr std::string_view TA_BO = "TAbo";
    static constexpr std::string_view TA_LON = "TAlon";
    static constexpr std::string_view TA_DE = "TAde";
    static constexpr std::string_view TA_THO = "TAtho";
    static constexpr std::string_view TA_CUU = "TAcuu";
    static constexpr std::string_view TA_CA = "TAca";
    // The feed as an item, separate from its tag above. The space belongs to the key, so
    // "ChickenFeed" would not match.
    static constexpr std::string_view L_TA_GA = "Chicken Feed";
    static constexpr std::string_view L_TA_BO = "Cow Feed";
    static constexpr std::string_view L_TA_LON = "Pig Feed";
    static constexpr std::string_view L_TA_DE = "Goat Feed";
    static constexpr std::string_view L_TA_THO = "Rabbit Feed";
    static constexpr std::string_view L_TA_CUU = "Sheep Feed";
    static constexpr std::string_view L_TA_CA = "Fish Feed";

    // Animal products.
    static constexpr std::string_view TRUNG_GA = "Egg";
    // Differs from the animal's key "Cow", so a lookup by exact text keeps the product and the
    // animal apart.
    static constexpr std::string_view SUA_BO = "Dairy Cow";
    static constexpr std::string_view THIT_LON = "Pork";
    static constexpr std::string_view SUA_DE = "Goat Milk";
    static constexpr std::string_view THIT_THO = "Rabbit Meat";
    static constexpr std::string_view LONG_CUU = "Fleece";

    // Processed goods.
    static constexpr std::string_view MOLASSES = "Molasses";
    static constexpr std::string_view WHITESUGAR = "White Sugar";
    static constexpr std::string_view BROWNSUGAR = "Brown Sugar";
    static constexpr std::string_view CREAM = "Cream";
    static constexpr std::string_view CHEESE = "Cheese";
    static constexpr std::string_view BUTTER = "Butter";
    static constexpr std::string_view BREAD = "Bread";
    static constexpr std::string_view WAFERS = "Wafers";
    static constexpr std::string_view BISCUIT = "Biscuit";
    static constexpr std::string_view SMACK = "Smack";
    static constexpr std::string_view BEANIE = "Beanie";
    static constexpr std::string_view SWEATER = "Sweater";
    static constexpr std::string_view CAKE1 = "Cake 1";
    static constexpr std::string_view CAKE2 = "Cake 2";
    static constexpr std::string_view CAKE3 = "Cake 3";
    static constexpr std::string_view POPCORN1 = "Popcorn 1";
    static constexpr std::string_view POPCORN2 = "Popcorn 2";

    // Fruit trees; a tree's name also names its fruit.
    static constexpr std::string_view TAO = "AppleTree";
    // Keys are compared letter by letter and also stand in saves, so the spelling is part of the
    // value; correcting it here alone would cut the link to names already stored. What the player
    // reads comes from the display tables.
    static constexpr std::string_view PHUC_BON = "RaspbenyTree";
    static constexpr std::string_view MAM_XOI = "BlacbenyTree";
    static constexpr std::string_view CA_CAO = "CocoaTree";
    static constexpr std::string_view CA_FE = "CoffeeTree";

    // Production buildings.
    static constexpr std::string_view MILL = "FeedMill";
    static constexpr std::string_view BACKERY = "Bakery";
    static constexpr std::string_view DAILYMACKER = "DailyMaker";
    static constexpr std::string_view SUGARMILL = "SugarMill";
    static constexpr std::string_view PIEMACKER = "PieMaker";
    static constexpr std::string_view POPCORNMACKER = "PopcornCart";
    static constexpr std::string_view LOOM = "Loom";

    // Decorations ("GardenFrame" and "GandenFrame" are two different ones).
    static constexpr std::string_view SUNFLOWER = "Sunflower";
    static constexpr std::string_view BAMBOO = "BambooFence";
    // The decorations' keys are not their captions: DecorationKinds shows "WhileBrick" as "White
    // Brick" and "BindAway" as "Flower Arch".
    static constexpr std::string_view WHITEBRICK = "WhileBrick";
    static constexpr std::string_view SCANE = "Scanecrow";
    static constexpr std::string_view GRAVED = "GravedPath";
    static constexpr std::string_view BINDAWAY = "BindAway";
    static constexpr std::string_view WHEEL = "Wheelbarrow";
    static constexpr std::string_view GARDEN = "Garden";
    static constexpr std::string_view FLOWER = "FlowerPor";
    static constexpr std::string_view GARDENFRAME = "GardenFrame";
    static constexpr std::string_view ROUNDPANTENE = "RoundPanteme";
    static constexpr std::string_view STREETLIGHT = "StreetLight";
    static constexpr std::string_view WOODPATH = "WoodPath";
    static constexpr std::string_view WHITEFENCE = "WhiteFence";
    static constexpr std::string_view BENCH = "Bench";
    static constexpr std::string_view FOUNT = "Fount";
    // One letter away from GARDENFRAME, yet a separate row in DecorationKinds: this one reads
    // "Garden Arch" and costs 850, the other reads "Garden Frame" and costs 250. Mixing them up
    // still compiles.
    static constexpr std::string_view GANDENFRAME = "GandenFrame";
    static constexpr std::string_view PAMILION = "Pamilion";

    // The whole catalogue, to look a name up in.
    static constexpr std::array<std::string_view, 106> kAll{
        TRANG_TRI,    ANIMALS,     FRUIT_TREE,    MAY_MOC,    CHUONG,     OBJECT,      DAT,
        BIG_TREE,     SMALL_TREE,  STUMP_TREE,    POND,       BIG_STONE,  SMALL_STONE, SAW,
        POLEAX,       SHOVEL,      GUNPOWDER,     FIREWORK,   CUT,        LUA_MI,      NGO,
        MIA,          CA_ROT,      DAU_TUONG,     OAI_HUONG,  GA,         BO,          LON,
        DE,           THO,         CUU,           CA,         CHUONG_GA,  CHUONG_BO,   CHUONG_LON,
        CHUONG_DE,    CHUONG_THO,  CHUONG_CUU,    AO_CA,      TA_GA,      TA_BO,       TA_LON,
        TA_DE,        TA_THO,      TA_CUU,        TA_CA,      L_TA_GA,    L_TA_BO,     L_TA_LON,
        L_TA_DE,      L_TA_THO,    L_TA_CUU,      L_TA_CA,    TRUNG_GA,   SUA_BO,      THIT_LON,
        SUA_DE,       THIT_THO,    LONG_CUU,      MOLASSES,   WHITESUGAR, BROWNSUGAR,  CREAM,
        CHEESE,       BUTTER,      BREAD,         WAFERS,     BISCUIT,    SMACK,       BEANIE,
        SWEATER,      CAKE1,       CAKE2,         CAKE3,      POPCORN1,   POPCORN2,    TAO,
        PHUC_BON,     MAM_XOI,     CA_CAO,        CA_FE,      MILL,       BACKERY,     DAILYMACKER,
        SUGARMILL,    PIEMACKER,   POPCORNMACKER, LOOM,       SUNFLOWER,  BAMBOO,      WHITEBRICK,
        SCANE,        GRAVED,      BINDAWAY,      WHEEL,      GARDEN,     FLOWER,      GARDENFRAME,
        ROUNDPANTENE, STREETLIGHT, WOODPATH,      WHITEFENCE, BENCH,      FOUNT,       GANDENFRAME,
        PAMILION};
    // Tells whether a name is one of the array's entries, by exact and case-sensitive text:
    // "Chicken" is found at the 26th entry, "chicken" not at all. Names kept only in other tables,
    // such as "Shop" in BuildingKinds, give false.
    [[nodiscard]] static constexpr bool Has(std::string_view name) {
        for (std::string_view n : kAll) {
            if (n == name) return true;
        }
        // An empty name also ends here, because all 106 slots hold text. Raising the array's size
        // without adding a name would leave an empty slot, and "" would then be found.
        return false;
    }
};

}  // namespace game
