#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/ShopOffer.hpp"

namespace game {

// One ingredient of a recipe: an item of the silo or the barn and how many of it are taken.
struct Ingredient {
    std::string_view item;
    int32_t amount = 0;

    [[nodiscard]] constexpr bool none() const { return item.empty(); }
};

// One product of a machine: what it takes, how long it is made, from which level its entry shows in
// the machine's recipe menu (0: always), and how many of it one collected token puts into the barn.
struct Recipe {
    std::string_view machine;
    std::string_view product;
    std::array<Ingredient, 2> ingredients;
    int32_t minutes;
    int32_t unlockLevel;
    int32_t amount;
};

// A production machine: its name, what finishing its product now costs, and what the shop asks. The
// rows are in the order of the shop's machine arrays and of the machines' pool.
struct MachineKind {
    std::string_view machine;
    // The machine as the player reads it.
    DisplayText display;
    int32_t finishPrice;
    ShopOffer offer;
};

class MachineKinds {
  public:
    using C = ConstGame;

    static constexpr std::array<MachineKind, 7> kAll{{
        {C::MILL, {"kind_feed_mill", "Feed Mill"}, 2, {1000, 2, 0}},
        {C::BACKERY, {"kind_bakery", "Bakery"}, 2, {3000, 5, 1}},
        {C::DAILYMACKER, {"kind_dairy", "Dairy"}, 2, {2500, 10, 2}},
        {C::SUGARMILL, {"kind_sugar_mill", "Sugar Mill"}, 2, {3000, 12, 3}},
        {C::PIEMACKER, {"kind_pie_maker", "Pie Maker"}, 2, {4000, 13, 4}},
        {C::POPCORNMACKER, {"kind_popcorn_cart", "Popcorn Cart"}, 2, {4200, 8, 5}},
        {C::LOOM, {"kind_loom", "Loom"}, 2, {5000, 20, 6}},
    }};

    // Each machine's recipes together, in the order of its menu; the machines in the order of kAll.
    static constexpr std::array<Recipe, 24> kRecipes{{
        {C::MILL, C::L_TA_GA, {{{C::NGO, 2}, {}}}, 19, 0, 3},
        {C::MILL, C::L_TA_BO, {{{C::NGO, 2}, {C::DAU_TUONG, 1}}}, 25, 7, 3},
        {C::MILL, C::L_TA_LON, {{{C::NGO, 2}, {C::CA_ROT, 2}}}, 45, 10, 3},
        {C::MILL, C::L_TA_DE, {{{C::NGO, 3}, {C::MIA, 2}}}, 120, 26, 3},
        {C::MILL, C::L_TA_THO, {{{C::CA_ROT, 3}, {}}}, 60, 15, 3},
        {C::MILL, C::L_TA_CUU, {{{C::LUA_MI, 4}, {C::NGO, 2}}}, 90, 21, 3},
        {C::MILL, C::L_TA_CA, {{{C::LUA_MI, 2}, {C::NGO, 2}}}, 55, 10, 3},
        {C::BACKERY, C::BREAD, {{{C::LUA_MI, 2}, {}}}, 15, 0, 1},
        {C::BACKERY, C::WAFERS, {{{C::LUA_MI, 2}, {C::TRUNG_GA, 1}}}, 20, 8, 1},
        {C::BACKERY, C::BISCUIT, {{{C::LUA_MI, 2}, {C::TRUNG_GA, 1}}}, 60, 14, 1},
        {C::DAILYMACKER, C::CREAM, {{{C::SUA_BO, 1}, {}}}, 20, 0, 1},
        {C::DAILYMACKER, C::CHEESE, {{{C::SUA_BO, 1}, {}}}, 30, 11, 1},
        {C::DAILYMACKER, C::BUTTER, {{{C::SUA_BO, 1}, {}}}, 80, 19, 1},
        {C::SUGARMILL, C::MOLASSES, {{{C::MIA, 2}, {}}}, 25, 0, 1},
        {C::SUGARMILL, C::WHITESUGAR, {{{C::MIA, 3}, {}}}, 30, 13, 1},
        {C::SUGARMILL, C::BROWNSUGAR, {{{C::MIA, 3}, {}}}, 60, 17, 1},
        {C::PIEMACKER, C::CAKE1, {{{C::LUA_MI, 3}, {C::MIA, 1}}}, 40, 0, 1},
        {C::PIEMACKER, C::CAKE2, {{{C::LUA_MI, 3}, {C::MIA, 1}}}, 70, 18, 1},
        {C::PIEMACKER, C::CAKE3, {{{C::LUA_MI, 3}, {C::MIA, 1}}}, 100, 28, 1},
        {C::POPCORNMACKER, C::POPCORN1, {{{C::NGO, 3}, {}}}, 30, 0, 1},
        {C::POPCORNMACKER, C::POPCORN2, {{{C::NGO, 5}, {}}}, 50, 27, 1},
        {C::LOOM, C::SMACK, {{{C::LONG_CUU, 1}, {}}}, 30, 0, 1},
        {C::LOOM, C::BEANIE, {{{C::LONG_CUU, 2}, {}}}, 50, 17, 1},
        {C::LOOM, C::SWEATER, {{{C::LONG_CUU, 2}, {}}}, 100, 31, 1},
    }};

    [[nodiscard]] static constexpr std::span<const MachineKind> All() { return kAll; }
    // Every recipe, machine by machine.
    [[nodiscard]] static constexpr std::span<const Recipe> Recipes() { return kRecipes; }
    [[nodiscard]] static constexpr const MachineKind* Find(std::string_view machine) {
        return KindTable::Find(All(), &MachineKind::machine, machine);
    }
    [[nodiscard]] static constexpr const Recipe* FindRecipe(std::string_view product) {
        return KindTable::Find(Recipes(), &Recipe::product, product);
    }
    // The recipes of one machine, in its menu's order; empty for any other name.
    [[nodiscard]] static constexpr std::span<const Recipe> RecipesOf(std::string_view machine) {
        return KindTable::Run(Recipes(), &Recipe::machine, machine);
    }

    // Every machine has recipes, they are written together, and every recipe's machine is a row.
    [[nodiscard]] static constexpr bool RecipesGrouped() {
        size_t total = 0;
        for (const MachineKind& m : kAll)
            total += RecipesOf(m.machine).size();
        for (const MachineKind& m : kAll) {
            if (RecipesOf(m.machine).empty()) return false;
        }
        return total == kRecipes.size();
    }
};

static_assert(KindTable::Unique(MachineKinds::All(), &MachineKind::machine));
static_assert(KindTable::Unique(MachineKinds::Recipes(), &Recipe::product));
static_assert(MachineKinds::RecipesGrouped());

}  // namespace game
