/*
 * Keeps one constant table of the goods and answers three questions from it: which row an id has,
 * which id a name has, and which goods the order board shows in what order. Code that has an id
 * reaches its row by plain indexing; text from outside comes in through a name search, which can
 * fail. The board is derived from the same rows by their place numbers. Indexing and board both
 * depend on how the rows are laid out, so assertions after the class check that layout during
 * compilation, and a bad edit to the table does not build.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// Which store holds an item.
enum class ItemStore : uint8_t { Silo, Barn };

// Everything about one item, in one row: its catalogue name (what farm objects, saves, documents,
// scripts and the art know it by), its store and the store's field that counts it, its save key and
// its element in the XML data document ("": the save key), whether it takes room, its place on the
// order board (0: not sold there) with its stock label and what a unit pays in gold and experience,
// the experience of cutting it (a crop), the action panel's field of its locked entry, and its name
// as the player reads it.
struct ItemKind {
    // Must equal the row's index in the table, since Of uses the id as an index and does not
    // search. Milk is the fifteenth id, value 14, so its row has to be kAll[14].
    ItemId id;
    // Unique among items, but not across tables: the Apple row and the apple tree's row in
    // FruitTreeKinds both use C::TAO. A tree's name given to Find therefore yields its fruit.
    std::string_view name;
    ItemStore store;
    // Spelled independently of the name and the save key, so one cannot be built from another:
    // Blackberry counts in "numberManXoi" but saves as "mamxoi", and Smack counts in "smack" but
    // saves as "smacke".
    std::string_view counter;
    // Changing this text changes the key the item is saved under, so amounts stored under the old
    // key would no longer match the row.
    std::string_view saveKey;
    // Filled in where the document's spelling differs from the save key, as "cafe" does from
    // "caphe" for Coffee. Read it through XmlElement(), because the raw field is empty in most
    // rows.
    std::string_view xmlElement;
    // False for the six upgrade parts (Bolt, Nail, SmallPlank, BigPlank, Bandage, Screw) and also
    // for FishFeed, unlike the other six feeds.
    bool inFill;
    // Counts from 1, because 0 is taken to mean not sold. It is independent of the row order: Egg
    // stands after Milk in the table but has place 29 against Milk's 30.
    int orderPlace;
    std::string_view orderLabel;
    // Gold and experience are separate amounts, equal in many rows but not in all: Fish pays 100
    // gold and 50 experience, Popcorn1 20 and 50.
    int32_t gold;
    int32_t experience;
    // Separate from the experience of selling the item: Soybean gives 45 when cut and 7 for a unit
    // sold. Rows that are not crops hold 0.
    int32_t cutExperience;
    // Has its own spelling, as in "oaihuong" for Lavender or "feedCow" for CowFeed, so take it
    // from the row and do not derive it from the id or the name. Empty where the row names no
    // field.
    std::string_view panelField;
    // Its key is apart from the save key: Wheat is translated by "item_wheat" and saved as
    // "luami", so rewording or retranslating an item leaves saves alone.
    DisplayText display;

    // The one test for being on the board; both kSold and OrderBoard use it, so the array's size
    // and its contents agree on which rows count.
    [[nodiscard]] constexpr bool sold() const { return orderPlace > 0; }
    [[nodiscard]] constexpr std::string_view XmlElement() const {
        // Carrot gives "carot", its own element, while Wheat has none and gives its save key
        // "luami".
        return xmlElement.empty() ? saveKey : xmlElement;
    }
};

// Has no state beyond constants, so its members can be used in constant expressions as well as at
// run time. A new item needs an id in ItemId and a row at the same position here, with the array's
// size raised by one.
class ItemKinds {
  public:
    using C = ConstGame;
    using I = ItemId;
    // One-letter names for the two stores, which keep the table's store column narrow.
    static constexpr ItemStore S = ItemStore::Silo;
    static constexpr ItemStore B = ItemStore::Barn;

    // The rows in the order of ItemId: the silo's counters, then the barn's, in the stores' order.
    // clang-format off
    static constexpr std::array<ItemKind, 53> kAll{{
        // id            name            store counter              save key       xml       fill  order: place label    gold exp   cut  panel field    display
        {I::Wheat,       C::LUA_MI,      S, "numberLuaMi",       "luami",       "",       true,  1,  "lbwheat",       3,   3,   2,   "",           {"item_wheat", "Wheat"}},
        {I::Carrot,      C::CA_ROT,      S, "numberCaRot",       "carrot",      "carot",  true,  6,  "lbcarrot",      6,   6,   3,   "carrot",     {"item_carrot", "Carrot"}},
        {I::Corn,        C::NGO,         S, "numberNgo",         "ngo",         "",       true,  3,  "lbcorn",        4,   4,   5,   "corn",       {"item_corn", "Corn"}},
        {I::Sugarcane,   C::MIA,         S, "numberMia",         "mia",         "",       true,  2,  "lbsugarcane",   5,   5,   10,  "suggar",     {"item_sugarcane", "Sugarcane"}},
        {I::Soybean,     C::DAU_TUONG,   S, "numberDauTuong",    "dautuong",    "",       true,  4,  "lbsoybean",     7,   7,   45,  "soybean",    {"item_soybean", "Soybean"}},
        {I::Lavender,    C::OAI_HUONG,   S, "numberOaiHuong",    "oaihuong",    "",       true,  5,  "lblavender",    10,  10,  100, "oaihuong",   {"item_lavender", "Lavender"}},
        {I::Apple,       C::TAO,         S, "numberTao",         "tao",         "",       true,  7,  "lbapple",       20,  20,  0,   "",           {"item_apple", "Apple"}},
        {I::Raspberry,   C::PHUC_BON,    S, "numberAnhDao",      "anhdao",      "",       true,  8,  "lbraspbeny",    25,  25,  0,   "",           {"item_raspberry", "Raspberry"}},
        {I::Cocoa,       C::CA_CAO,      S, "numberCaCao",       "cacao",       "",       true,  10, "lbcocoa",       35,  35,  0,   "",           {"item_cocoa", "Cocoa"}},
        {I::Blackberry,  C::MAM_XOI,     S, "numberManXoi",      "mamxoi",      "",       true,  9,  "lbblacbenry",   30,  30,  0,   "",           {"item_blackberry", "Blackberry"}},
        {I::Coffee,      C::CA_FE,       S, "numberCaPhe",       "caphe",       "cafe",   true,  11, "lbcoffe",       40,  40,  0,   "",           {"item_coffee", "Coffee"}},
        {I::Bolt,        "Bulong",       S, "numberBulong",      "bulong",      "",       false, 0,  "",              0,   0,   0,   "",           {"item_bolt", "Bolt"}},
        {I::Nail,        "Nail",         S, "numberNail",        "nail",        "",       false, 0,  "",              0,   0,   0,   "",           {"item_nail", "Nail"}},
        {I::SmallPlank,  "Small Wooden", S, "numberSmallWooden", "smallwooden", "",       false, 0,  "",              0,   0,   0,   "",           {"item_small_plank", "Small Plank"}},
        {I::Milk,        C::SUA_BO,      B, "suabo",             "suabo",       "",       true,  30, "lbdairycow",    10,  10,  0,   "",           {"item_milk", "Milk"}},
        {I::Egg,         C::TRUNG_GA,    B, "trungga",           "trungga",     "",       true,  29, "lbegg",         7,   7,   0,   "",           {"item_egg", "Egg"}},
        {I::Pork,        C::THIT_LON,    B, "thitlon",           "thitlon",     "",       true,  31, "lbpork",        15,  15,  0,   "",           {"item_pork", "Pork"}},
        {I::GoatMilk,    C::SUA_DE,      B, "suade",             "suade",       "",       true,  34, "lbgoatmilk",    30,  30,  0,   "",           {"item_goat_milk", "Goat Milk"}},
        {I::RabbitMeat,  C::THIT_THO,    B, "thittho",           "thittho",     "",       true,  32, "lbrabbitmeat",  17,  17,  0,   "",           {"item_rabbit_meat", "Rabbit Meat"}},
        {I::Fleece,      C::LONG_CUU,    B, "longcuu",           "longcuu",     "",       true,  33, "lbfleece",      20,  20,  0,   "",           {"item_fleece", "Fleece"}},
        {I::Fish,        C::CA,          B, "ca",                "ca",          "",       true,  35, "lbfish",        100, 50,  0,   "",           {"item_fish", "Fish"}},
        {I::ChickenFeed, C::L_TA_GA,     B, "taga",              "taga",        "",       true,  0,  "",              0,   0,   0,   "",           {"item_chicken_feed", "Chicken Feed"}},
        {I::CowFeed,     C::L_TA_BO,     B, "tabo",              "tabo",        "",       true,  0,  "",              0,   0,   0,   "feedCow",    {"item_cow_feed", "Cow Feed"}},
        {I::PigFeed,     C::L_TA_LON,    B, "talon",             "talon",       "",       true,  0,  "",              0,   0,   0,   "feedPig",    {"item_pig_feed", "Pig Feed"}},
        {I::GoatFeed,    C::L_TA_DE,     B, "tade",              "tade",        "",       true,  0,  "",              0,   0,   0,   "feedGoat",   {"item_goat_feed", "Goat Feed"}},
        {I::RabbitFeed,  C::L_TA_THO,    B, "tatho",             "tatho",       "",       true,  0,  "",              0,   0,   0,   "feedRabbit", {"item_rabbit_feed", "Rabbit Feed"}},
        {I::SheepFeed,   C::L_TA_CUU,    B, "tacuu",             "tacuu",       "",       true,  0,  "",              0,   0,   0,   "feedSheep",  {"item_sheep_feed", "Sheep Feed"}},
        {I::FishFeed,    C::L_TA_CA,     B, "taca",              "taca",        "",       false, 0,  "",              0,   0,   0,   "feedFish",   {"item_fish_feed", "Fish Feed"}},
        {I::Molasses,    C::MOLASSES,    B, "molasses",          "molasses",    "",       true,  12, "lbmolasses",    15,  15,  0,   "",           {"item_molasses", "Molasses"}},
        {I::WhiteSugar,  C::WHITESUGAR,  B, "whitesugar",        "whitesugar",  "",       true,  13, "lbwhitesugar",  30,  30,  0,   "whiteSugar", {"item_white_sugar", "White Sugar"}},
        {I::BrownSugar,  C::BROWNSUGAR,  B, "brownsugar",        "brownsugar",  "",       true,  14, "lbbrowsugar",   35,  35,  0,   "brownSugar", {"item_brown_sugar", "Brown Sugar"}},
        {I::Cream,       C::CREAM,       B, "cream",             "cream",       "",       true,  15, "lbcream",       20,  20,  0,   "",           {"item_cream", "Cream"}},
        {I::Cheese,      C::CHEESE,      B, "cheese",            "cheese",      "",       true,  16, "lbcheese",      40,  40,  0,   "cheese",     {"item_cheese", "Cheese"}},
        {I::Butter,      C::BUTTER,      B, "butter",            "butter",      "",       true,  17, "lbbutter",      60,  60,  0,   "butter",     {"item_butter", "Butter"}},
        {I::Bread,       C::BREAD,       B, "bread",             "bread",       "",       true,  18, "lbbread",       10,  10,  0,   "",           {"item_bread", "Bread"}},
        {I::Wafers,      C::WAFERS,      B, "wafers",            "wafers",      "",       true,  19, "lbwafers",      15,  15,  0,   "wafers",     {"item_wafers", "Wafers"}},
        {I::Biscuit,     C::BISCUIT,     B, "biscuit",           "biscuit",     "bicuit", true,  20, "lbbiscuit",     30,  30,  0,   "biscuit",    {"item_biscuit", "Biscuit"}},
        {I::Smack,       C::SMACK,       B, "smack",             "smacke",      "",       true,  21, "lbsmack",       100, 100, 0,   "",           {"item_smack", "Smack"}},
        {I::Beanie,      C::BEANIE,      B, "beanie",            "beanie",      "",       true,  22, "lbbeanie",      120, 120, 0,   "beanie",     {"item_beanie", "Beanie"}},
        {I::Sweater,     C::SWEATER,     B, "sweater",           "sweater",     "",       true,  23, "lbsweater",     140, 140, 0,   "sweather",   {"item_sweater", "Sweater"}},
        {I::Cake1,       C::CAKE1,       B, "cake1",             "cake1",       "",       true,  24, "lbcake1",       30,  30,  0,   "",           {"item_cake_1", "Cake 1"}},
        {I::Cake2,       C::CAKE2,       B, "cake2",             "cake2",       "",       true,  25, "lbcack2",       40,  40,  0,   "cake2",      {"item_cake_2", "Cake 2"}},
        {I::Cake3,       C::CAKE3,       B, "cake3",             "cake3",       "",       true,  26, "lbcake3",       50,  50,  0,   "cake3",      {"item_cake_3", "Cake 3"}},
        {I::Popcorn1,    C::POPCORN1,    B, "popcorn1",          "popcorn1",    "",       true,  27, "lbppopcorn1",   20,  50,  0,   "",           {"item_popcorn_1", "Popcorn 1"}},
        {I::Popcorn2,    C::POPCORN2,    B, "popcorn2",          "popcorn2",    "",       true,  28, "lbpopcorn2",    30,  70,  0,   "popcorn2",   {"item_popcorn_2", "Popcorn 2"}},
        {I::Saw,         C::SAW,         B, "cua",               "cua",         "",       true,  0,  "",              0,   0,   0,   "",           {"item_saw", "Saw"}},
        {I::Poleax,      C::POLEAX,      B, "riu",               "riu",         "",       true,  0,  "",              0,   0,   0,   "",           {"item_poleax", "Poleax"}},
        {I::Firework,    C::FIREWORK,    B, "phaonho",           "phaonho",     "",       true,  0,  "",              0,   0,   0,   "",           {"item_firework", "Firework"}},
        {I::Gunpowder,   C::GUNPOWDER,   B, "phaoto",            "phaoto",      "",       true,  0,  "",              0,   0,   0,   "",           {"item_gunpowder", "Gunpowder"}},
        {I::Shovel,      C::SHOVEL,      B, "xeng",              "xeng",        "",       true,  0,  "",              0,   0,   0,   "",           {"item_shovel", "Shovel"}},
        {I::BigPlank,    "Big Wooden",   B, "vandai",            "vandai",      "",       false, 0,  "",              0,   0,   0,   "",           {"item_big_plank", "Big Plank"}},
        {I::Bandage,     "Bandage",      B, "bangkeo",           "bangkeo",     "",       false, 0,  "",              0,   0,   0,   "",           {"item_bandage", "Bandage"}},
        {I::Screw,       "Screw",        B, "dinhoc",            "dinhoc",      "",       false, 0,  "",              0,   0,   0,   "",           {"item_screw", "Screw"}},
    }};
    // clang-format on

    [[nodiscard]] static constexpr std::span<const ItemKind> All() { return kAll; }
    // Takes constant time and does no range check: the id must have a row. It returns the right
    // row because Holds has proved that index and id agree.
    [[nodiscard]] static constexpr const ItemKind& Of(ItemId id) { return kAll[static_cast<size_t>(id)]; }
    // For handing an item to the outside by name; Named is the way back.
    [[nodiscard]] static constexpr std::string_view NameOf(ItemId id) { return Of(id).name; }
    // The row of a catalogue name, or nullptr for a name that is no item.
    [[nodiscard]] static constexpr const ItemKind* Find(std::string_view name) {
        // Names are asserted unique below, so at most one row can match and the order of the rows
        // does not affect the result.
        return KindTable::Find(All(), &ItemKind::name, name);
    }
    [[nodiscard]] static constexpr std::optional<ItemId> Named(std::string_view name) {
        // The optional is needed because ItemId has no value for "no item": its zero is Wheat, so
        // a default id for an unknown name would pass for a real good.
        const ItemKind* item = Find(name);
        return item != nullptr ? std::optional<ItemId>(item->id) : std::nullopt;
    }

    // The goods of the order board, in the order of its tiles.
    static constexpr size_t kSold = [] {
        // Worked out during compilation, since the result is the size of OrderBoard's array. The
        // present rows give 35: eleven from the silo and 24 from the barn.
        size_t n = 0;
        // Walks kAll directly because a constexpr member function such as All() cannot be called
        // in a constant expression until the class is complete.
        for (const ItemKind& i : kAll)
            n += i.sold() ? 1 : 0;
        return n;
    }();
    [[nodiscard]] static constexpr std::array<ItemId, kSold> OrderBoard() {
        // The braces start every slot at id 0, which is Wheat. A gap in the places would thus show
        // as a second Wheat and not as an error, which is why Holds insists that there are no
        // gaps.
        std::array<ItemId, kSold> goods{};
        for (const ItemKind& i : kAll) {
            // Places count from 1 and the array from 0: Egg, place 29, goes to goods[28], and
            // Fish, place 35, to the last slot, goods[34]. The sold() test must come first, as
            // place 0 would turn into -1 and then into a huge index.
            if (i.sold()) goods[static_cast<size_t>(i.orderPlace - 1)] = i.id;
        }
        return goods;
    }

    // Each row stands at its id, and the board's places run from 1 to the number of goods.
    [[nodiscard]] static constexpr bool Holds() {
        for (size_t n = 0; n < kAll.size(); ++n) {
            // Catches swapped, repeated and left-out rows. If fewer rows are written than the
            // array's size, the rest are zero-filled with the id Wheat, which fails here too.
            if (static_cast<size_t>(kAll[n].id) != n) return false;
        }
        for (size_t place = 1; place <= kSold; ++place) {
            // Counts the holders instead of stopping at the first, so that two goods sharing a
            // place are found as well as a place with none.
            int holders = 0;
            for (const ItemKind& i : kAll)
                holders += i.orderPlace == static_cast<int>(place) ? 1 : 0;
            // If Fish were given place 36, there would still be 35 sold rows, but place 35 would
            // have no holder and the check would fail.
            if (holders != 1) return false;
        }
        // With kSold sold rows and one for each place from 1 to kSold, no row is left over with a
        // higher place, so OrderBoard fills every slot once and stays inside its array.
        return true;
    }
};

// Stands after the class because Holds can be evaluated at compile time only once the class is
// complete.
static_assert(ItemKinds::Holds());
// A repeated name would leave one of its rows out of reach of Find and Named.
static_assert(KindTable::Unique(ItemKinds::All(), &ItemKind::name));
// Two items with one save key could not be told apart in a save.
static_assert(KindTable::Unique(ItemKinds::All(), &ItemKind::saveKey));

}  // namespace game
