#include "game/farm/FarmItems.hpp"

#include <array>
#include <tuple>

#include "game/core/ConstGame.hpp"

namespace game {
namespace {

using C = ConstGame;

constexpr std::array<std::string_view, 6> kCrops{C::LUA_MI, C::NGO, C::MIA, C::CA_ROT, C::DAU_TUONG, C::OAI_HUONG};
constexpr std::array<std::string_view, 7> kFeedTags{C::TA_GA,  C::TA_BO,  C::TA_LON, C::TA_DE,
                                                    C::TA_THO, C::TA_CUU, C::TA_CA};
constexpr std::array<std::string_view, 7> kFeeds{C::L_TA_GA,  C::L_TA_BO,  C::L_TA_LON, C::L_TA_DE,
                                                 C::L_TA_THO, C::L_TA_CUU, C::L_TA_CA};
constexpr std::array<std::string_view, 7> kAnimals{C::GA, C::BO, C::LON, C::DE, C::THO, C::CUU, C::CA};
// The fish's product is the fish itself.
constexpr std::array<std::string_view, 7> kAnimalProducts{C::TRUNG_GA, C::SUA_BO,   C::THIT_LON, C::SUA_DE,
                                                          C::THIT_THO, C::LONG_CUU, C::CA};
constexpr std::array<std::string_view, 7> kMachines{C::MILL,        C::SUGARMILL, C::BACKERY,      C::LOOM,
                                                    C::DAILYMACKER, C::PIEMACKER, C::POPCORNMACKER};
constexpr std::array<std::string_view, 24> kProducts{
    C::L_TA_GA,    C::L_TA_BO,    C::L_TA_LON, C::L_TA_DE, C::L_TA_THO, C::L_TA_CUU, C::L_TA_CA,  C::MOLASSES,
    C::WHITESUGAR, C::BROWNSUGAR, C::BREAD,    C::WAFERS,  C::BISCUIT,  C::SMACK,    C::BEANIE,   C::SWEATER,
    C::CREAM,      C::CHEESE,     C::BUTTER,   C::CAKE1,   C::CAKE2,    C::CAKE3,    C::POPCORN1, C::POPCORN2};
// Where each machine's products sit in kProducts: machine, first index, count.
constexpr std::array<std::tuple<std::string_view, size_t, size_t>, 7> kMenus{{{C::MILL, 0, 7},
                                                                              {C::SUGARMILL, 7, 3},
                                                                              {C::BACKERY, 10, 3},
                                                                              {C::LOOM, 13, 3},
                                                                              {C::DAILYMACKER, 16, 3},
                                                                              {C::PIEMACKER, 19, 3},
                                                                              {C::POPCORNMACKER, 22, 2}}};
constexpr std::array<std::string_view, 5> kTools{C::SAW, C::POLEAX, C::GUNPOWDER, C::FIREWORK, C::SHOVEL};
constexpr std::array<std::string_view, 5> kFruitTrees{C::TAO, C::PHUC_BON, C::MAM_XOI, C::CA_CAO, C::CA_FE};

}  // namespace

std::span<const std::string_view> FarmItems::Crops() {
    return kCrops;
}
bool FarmItems::IsCrop(std::string_view name) {
    return IndexOf(kCrops, name) >= 0;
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
    return kTools;
}
std::span<const std::string_view> FarmItems::FruitTrees() {
    return kFruitTrees;
}

std::span<const std::string_view> FarmItems::ProductsOf(std::string_view machine) {
    for (const auto& [name, first, count] : kMenus) {
        if (name == machine) return std::span<const std::string_view>(kProducts).subspan(first, count);
    }
    return {};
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
