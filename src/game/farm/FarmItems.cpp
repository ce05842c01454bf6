/*
 * Turns the catalogue's kind tables into flat lists of one field each, built at compile time, and
 * answers lookups on them. Lists taken from one table stay parallel: index i in the feed tags,
 * feeds, animals and animal products is the same table row, so an index found in one list can be
 * used in another. The spans point at static arrays, so callers may keep them but must not expect
 * a copy.
 */
#include "game/farm/FarmItems.hpp"

#include <algorithm>
#include <array>

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"

namespace game {
namespace {

// One column of a kind table as a list.
template <class Value, size_t N, class Row>
constexpr std::array<Value, N> column(const std::array<Row, N>& rows, Value Row::*field) {
    // The field pointer fixes the element type and the table fixes the length, so a row added to a
    // table lengthens its lists with no edit here.
    std::array<Value, N> values{};
    for (size_t i = 0; i < N; ++i)
        values[i] = rows[i].*field;
    return values;
}

constexpr auto kCrops = column(CropKinds::kAll, &CropKind::item);
constexpr auto kFeedTags = column(AnimalKinds::kAll, &AnimalKind::feedTag);
constexpr auto kFeeds = column(AnimalKinds::kAll, &AnimalKind::feed);
constexpr auto kAnimals = column(AnimalKinds::kAll, &AnimalKind::animal);
constexpr auto kAnimalProducts = column(AnimalKinds::kAll, &AnimalKind::product);
constexpr auto kMachines = column(MachineKinds::kAll, &MachineKind::machine);
constexpr auto kProducts = column(MachineKinds::kRecipes, &Recipe::product);
constexpr auto kFruitTrees = column(FruitTreeKinds::kAll, &FruitTreeKind::tree);
constexpr auto kFruits = column(FruitTreeKinds::kAll, &FruitTreeKind::fruit);

// A linear search that gives the first match if a value occurs twice; the third element gives 2,
// and an empty list gives -1.
template <class Value>
int indexIn(std::span<const Value> values, const Value& value) {
    const auto it = std::find(values.begin(), values.end(), value);
    return it != values.end() ? static_cast<int>(it - values.begin()) : -1;
}

}  // namespace

std::span<const ItemId> FarmItems::Crops() {
    return kCrops;
}
bool FarmItems::IsCrop(ItemId item) {
    return CropKinds::Find(item) != nullptr;
}
std::span<const std::string_view> FarmItems::FeedTags() {
    return kFeedTags;
}
std::span<const ItemId> FarmItems::Feeds() {
    return kFeeds;
}
std::span<const std::string_view> FarmItems::Animals() {
    return kAnimals;
}
std::span<const ItemId> FarmItems::AnimalProducts() {
    return kAnimalProducts;
}
std::span<const std::string_view> FarmItems::Machines() {
    return kMachines;
}
std::span<const ItemId> FarmItems::Products() {
    return kProducts;
}
std::span<const ItemId> FarmItems::Tools() {
    return ObstacleKinds::Tools();
}
std::span<const std::string_view> FarmItems::FruitTrees() {
    return kFruitTrees;
}
std::span<const ItemId> FarmItems::Fruits() {
    return kFruits;
}

// `kProducts` has one entry for each recipe in the same order, so the recipes' offset in their
// table is also the products' offset. Recipes starting at index 4 and numbering 3 give products 4
// to 6. This needs RecipesOf to return a view into `kRecipes` itself; the empty case leaves first,
// as its pointer need not lie in that table.
std::span<const ItemId> FarmItems::ProductsOf(std::string_view machine) {
    const auto recipes = MachineKinds::RecipesOf(machine);
    if (recipes.empty()) return {};
    return std::span<const ItemId>(kProducts).subspan(
        static_cast<size_t>(recipes.data() - MachineKinds::kRecipes.data()), recipes.size());
}

int FarmItems::IndexOf(std::span<const std::string_view> names, std::string_view name) {
    return indexIn(names, name);
}

int FarmItems::IndexOf(std::span<const ItemId> items, ItemId item) {
    return indexIn(items, item);
}

std::string FarmItems::Icon(std::string_view name) {
    return "icon:" + std::string(name);
}

std::string FarmItems::Icon(ItemId item) {
    return Icon(ItemKinds::NameOf(item));
}

}  // namespace game
