#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/ShopOffer.hpp"

namespace game {

// One ingredient of a recipe: an item of the silo or the barn and how many of it are taken; no item
// for a recipe of one ingredient.
struct Ingredient {
    std::optional<ItemId> item;
    int32_t amount = 0;

    [[nodiscard]] constexpr bool none() const { return !item.has_value(); }
};

// One product of a machine: what it takes, how long it is made, from which level its entry shows in
// the machine's recipe menu (0: always), and how many of it one collected token puts into the barn.
struct Recipe {
    std::string_view machine;
    ItemId product;
    std::array<Ingredient, 2> ingredients;
    int32_t minutes;
    int32_t unlockLevel;
    int32_t amount;

    // The product's catalogue name: the panel's entry, the dragged item and the token bear it.
    [[nodiscard]] constexpr std::string_view productName() const { return ItemKinds::NameOf(product); }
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
    using I = ItemId;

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
        {C::MILL, I::ChickenFeed, {{{I::Corn, 2}, {}}}, 19, 0, 3},
        {C::MILL, I::CowFeed, {{{I::Corn, 2}, {I::Soybean, 1}}}, 25, 7, 3},
        {C::MILL, I::PigFeed, {{{I::Corn, 2}, {I::Carrot, 2}}}, 45, 10, 3},
        {C::MILL, I::GoatFeed, {{{I::Corn, 3}, {I::Sugarcane, 2}}}, 120, 26, 3},
        {C::MILL, I::RabbitFeed, {{{I::Carrot, 3}, {}}}, 60, 15, 3},
        {C::MILL, I::SheepFeed, {{{I::Wheat, 4}, {I::Corn, 2}}}, 90, 21, 3},
        {C::MILL, I::FishFeed, {{{I::Wheat, 2}, {I::Corn, 2}}}, 55, 10, 3},
        {C::BACKERY, I::Bread, {{{I::Wheat, 2}, {}}}, 15, 0, 1},
        {C::BACKERY, I::Wafers, {{{I::Wheat, 2}, {I::Egg, 1}}}, 20, 8, 1},
        {C::BACKERY, I::Biscuit, {{{I::Wheat, 2}, {I::Egg, 1}}}, 60, 14, 1},
        {C::DAILYMACKER, I::Cream, {{{I::Milk, 1}, {}}}, 20, 0, 1},
        {C::DAILYMACKER, I::Cheese, {{{I::Milk, 1}, {}}}, 30, 11, 1},
        {C::DAILYMACKER, I::Butter, {{{I::Milk, 1}, {}}}, 80, 19, 1},
        {C::SUGARMILL, I::Molasses, {{{I::Sugarcane, 2}, {}}}, 25, 0, 1},
        {C::SUGARMILL, I::WhiteSugar, {{{I::Sugarcane, 3}, {}}}, 30, 13, 1},
        {C::SUGARMILL, I::BrownSugar, {{{I::Sugarcane, 3}, {}}}, 60, 17, 1},
        {C::PIEMACKER, I::Cake1, {{{I::Wheat, 3}, {I::Sugarcane, 1}}}, 40, 0, 1},
        {C::PIEMACKER, I::Cake2, {{{I::Wheat, 3}, {I::Sugarcane, 1}}}, 70, 18, 1},
        {C::PIEMACKER, I::Cake3, {{{I::Wheat, 3}, {I::Sugarcane, 1}}}, 100, 28, 1},
        {C::POPCORNMACKER, I::Popcorn1, {{{I::Corn, 3}, {}}}, 30, 0, 1},
        {C::POPCORNMACKER, I::Popcorn2, {{{I::Corn, 5}, {}}}, 50, 27, 1},
        {C::LOOM, I::Smack, {{{I::Fleece, 1}, {}}}, 30, 0, 1},
        {C::LOOM, I::Beanie, {{{I::Fleece, 2}, {}}}, 50, 17, 1},
        {C::LOOM, I::Sweater, {{{I::Fleece, 2}, {}}}, 100, 31, 1},
    }};

    [[nodiscard]] static constexpr std::span<const MachineKind> All() { return kAll; }
    // Every recipe, machine by machine.
    [[nodiscard]] static constexpr std::span<const Recipe> Recipes() { return kRecipes; }
    [[nodiscard]] static constexpr const MachineKind* Find(std::string_view machine) {
        return KindTable::Find(All(), &MachineKind::machine, machine);
    }
    [[nodiscard]] static constexpr const Recipe* FindRecipe(ItemId product) {
        return KindTable::FindBy(Recipes(), &Recipe::product, product);
    }
    // The recipe of a product's catalogue name (a dragged entry's), or nullptr.
    [[nodiscard]] static constexpr const Recipe* FindRecipe(std::string_view product) {
        const auto item = ItemKinds::Named(product);
        return item ? FindRecipe(*item) : nullptr;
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
