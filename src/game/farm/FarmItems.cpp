#include "game/farm/FarmItems.hpp"

#include <array>

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"

namespace game {
namespace {

// One column of a kind table as a list of names.
template <size_t N, class Row, class Column>
constexpr std::array<std::string_view, N> column(const std::array<Row, N>& rows, Column Row::*name) {
    std::array<std::string_view, N> names{};
    for (size_t i = 0; i < N; ++i)
        names[i] = rows[i].*name;
    return names;
}

constexpr std::array<std::string_view, CropKinds::kAll.size()> kCrops = [] {
    std::array<std::string_view, CropKinds::kAll.size()> names{};
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = CropKinds::kAll[i].name();
    return names;
}();
constexpr auto kFeedTags = column(AnimalKinds::kAll, &AnimalKind::feedTag);
constexpr auto kFeeds = column(AnimalKinds::kAll, &AnimalKind::feed);
constexpr auto kAnimals = column(AnimalKinds::kAll, &AnimalKind::animal);
constexpr auto kAnimalProducts = column(AnimalKinds::kAll, &AnimalKind::product);
constexpr auto kMachines = column(MachineKinds::kAll, &MachineKind::machine);
constexpr auto kProducts = column(MachineKinds::kRecipes, &Recipe::product);
constexpr auto kFruitTrees = column(FruitTreeKinds::kAll, &FruitTreeKind::tree);

}  // namespace

std::span<const std::string_view> FarmItems::Crops() {
    return kCrops;
}
bool FarmItems::IsCrop(std::string_view name) {
    return CropKinds::Find(name) != nullptr;
}
std::span<const std::string_view> FarmItems::FeedTags() {
    return kFeedTags;
}
std::span<const std::string_view> FarmItems::Feeds() {
    return kFeeds;
}
std::span<const std::string_view> FarmItems::Animals() {
    return kAnimals;
}
std::span<const std::string_view> FarmItems::AnimalProducts() {
    return kAnimalProducts;
}
std::span<const std::string_view> FarmItems::Machines() {
    return kMachines;
}
std::span<const std::string_view> FarmItems::Products() {
    return kProducts;
}
std::span<const std::string_view> FarmItems::Tools() {
    return ObstacleKinds::Tools();
}
std::span<const std::string_view> FarmItems::FruitTrees() {
    return kFruitTrees;
}

std::span<const std::string_view> FarmItems::ProductsOf(std::string_view machine) {
    const auto recipes = MachineKinds::RecipesOf(machine);
    if (recipes.empty()) return {};
    return std::span<const std::string_view>(kProducts).subspan(
        static_cast<size_t>(recipes.data() - MachineKinds::kRecipes.data()), recipes.size());
}

int FarmItems::IndexOf(std::span<const std::string_view> names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string FarmItems::Icon(std::string_view name) {
    return "icon:" + std::string(name);
}

}  // namespace game
