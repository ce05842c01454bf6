#include "game/scenes/PoolLooks.hpp"

#include <array>
#include <utility>

#include "game/core/ConstGame.hpp"

namespace game {
namespace {

using C = ConstGame;

struct Kind {
    std::string_view name;
    engine::Vec2 size;
    std::string_view tag;
    std::string_view firstPicture;  // a suffix for kinds that grow through pictures
};

constexpr std::array<Kind, 25> kKinds{{
    {C::DAT, {1.6F, 1.25F}, C::DAT, ""},
    {C::CHUONG_GA, {3.2F, 2.6F}, C::CHUONG, ""},
    {C::CHUONG_BO, {3.2F, 2.6F}, C::CHUONG, ""},
    {C::CHUONG_LON, {3.2F, 2.6F}, C::CHUONG, ""},
    {C::CHUONG_DE, {3.2F, 2.6F}, C::CHUONG, ""},
    {C::CHUONG_THO, {3.2F, 2.6F}, C::CHUONG, ""},
    {C::CHUONG_CUU, {3.2F, 2.6F}, C::CHUONG, ""},
    {C::AO_CA, {3.2F, 2.4F}, C::CHUONG, ""},
    {C::MILL, {2.6F, 2.6F}, C::MAY_MOC, ""},
    {C::BACKERY, {2.6F, 2.6F}, C::MAY_MOC, ""},
    {C::DAILYMACKER, {2.6F, 2.6F}, C::MAY_MOC, ""},
    {C::SUGARMILL, {2.6F, 2.6F}, C::MAY_MOC, ""},
    {C::PIEMACKER, {2.6F, 2.6F}, C::MAY_MOC, ""},
    {C::POPCORNMACKER, {2.6F, 2.6F}, C::MAY_MOC, ""},
    {C::LOOM, {2.6F, 2.6F}, C::MAY_MOC, ""},
    {C::TAO, {1.8F, 2.2F}, C::FRUIT_TREE, "_0"},
    {C::PHUC_BON, {1.8F, 2.2F}, C::FRUIT_TREE, "_0"},
    {C::MAM_XOI, {1.8F, 2.2F}, C::FRUIT_TREE, "_0"},
    {C::CA_CAO, {1.8F, 2.2F}, C::FRUIT_TREE, "_0"},
    {C::CA_FE, {1.8F, 2.2F}, C::FRUIT_TREE, "_0"},
    {C::BIG_TREE, {2.2F, 2.8F}, C::OBJECT, ""},
    {C::SMALL_TREE, {1.5F, 1.9F}, C::OBJECT, ""},
    {C::STUMP_TREE, {1.3F, 1.0F}, C::OBJECT, ""},
    {C::POND, {2.6F, 1.8F}, C::OBJECT, ""},
    {C::BIG_STONE, {1.8F, 1.4F}, C::OBJECT, ""},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kPenAnimals{{
    {C::CHUONG_GA, C::GA}, {C::CHUONG_BO, C::BO}, {C::CHUONG_LON, C::LON}, {C::CHUONG_DE, C::DE},
    {C::CHUONG_THO, C::THO}, {C::CHUONG_CUU, C::CUU}, {C::AO_CA, C::CA}}};

}  // namespace

PoolLooks::Look PoolLooks::Of(std::string_view kind) {
    for (const Kind& k : kKinds) {
        if (k.name == kind) return {std::string(k.name) + std::string(k.firstPicture), k.size, k.tag};
    }
    if (kind == C::SMALL_STONE) return {std::string(kind), {1.1F, 0.9F}, C::OBJECT};
    // Everything else in the pools is a decoration.
    return {std::string(kind), {1.2F, 1.2F}, C::TRANG_TRI};
}

std::string_view PoolLooks::AnimalOf(std::string_view pen) {
    for (const auto& [house, animal] : kPenAnimals) {
        if (house == pen) return animal;
    }
    return {};
}

}  // namespace game
