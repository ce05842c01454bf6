#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/ShopOffer.hpp"

namespace game {

// A decoration and what the shop asks for it (no limit, never locked). The decorations' pool and the
// shop's decoration page follow the rows' order.
struct DecorationKind {
    std::string_view decoration;
    // The decoration as the player reads it.
    std::string_view display;
    ShopOffer offer;
};

class DecorationKinds {
  public:
    using C = ConstGame;
    // The decorations' pool holds this many of each kind.
    static constexpr size_t kInPool = 4;

    // clang-format off
    static constexpr std::array<DecorationKind, 18> kAll{{
        {C::SUNFLOWER, "Sunflower", {50}},        {C::BAMBOO, "Bamboo Fence", {100}},
        {C::WHITEBRICK, "White Brick", {20}},     {C::SCANE, "Scarecrow", {50}},
        {C::GRAVED, "Gravel Path", {100}},        {C::BINDAWAY, "Flower Arch", {150}},
        {C::WHEEL, "Wheelbarrow", {150}},         {C::GARDEN, "Flower Bed", {200}},
        {C::FLOWER, "Flower Pot", {250}},         {C::GARDENFRAME, "Garden Frame", {250}},
        {C::ROUNDPANTENE, "Round Planter", {300}}, {C::STREETLIGHT, "Street Light", {300}},
        {C::WOODPATH, "Wood Path", {350}},        {C::WHITEFENCE, "White Fence", {350}},
        {C::BENCH, "Bench", {600}},               {C::FOUNT, "Fountain", {600}},
        {C::GANDENFRAME, "Garden Arch", {850}},   {C::PAMILION, "Pavilion", {1000}},
    }};
    // clang-format on

    [[nodiscard]] static constexpr std::span<const DecorationKind> All() { return kAll; }
    [[nodiscard]] static constexpr const DecorationKind* Find(std::string_view decoration) {
        return KindTable::Find(All(), &DecorationKind::decoration, decoration);
    }
};

static_assert(KindTable::Unique(DecorationKinds::All(), &DecorationKind::decoration));

}  // namespace game
