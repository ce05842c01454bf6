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
    ShopOffer offer;
};

class DecorationKinds {
  public:
    using C = ConstGame;
    // The decorations' pool holds this many of each kind.
    static constexpr size_t kInPool = 4;

    // clang-format off
    static constexpr std::array<DecorationKind, 18> kAll{{
        {C::SUNFLOWER, {50}},    {C::BAMBOO, {100}},       {C::WHITEBRICK, {20}},    {C::SCANE, {50}},
        {C::GRAVED, {100}},      {C::BINDAWAY, {150}},     {C::WHEEL, {150}},        {C::GARDEN, {200}},
        {C::FLOWER, {250}},      {C::GARDENFRAME, {250}},  {C::ROUNDPANTENE, {300}}, {C::STREETLIGHT, {300}},
        {C::WOODPATH, {350}},    {C::WHITEFENCE, {350}},   {C::BENCH, {600}},        {C::FOUNT, {600}},
        {C::GANDENFRAME, {850}}, {C::PAMILION, {1000}},
    }};
    // clang-format on

    [[nodiscard]] static constexpr std::span<const DecorationKind> All() { return kAll; }
    [[nodiscard]] static constexpr const DecorationKind* Find(std::string_view decoration) {
        return KindTable::Find(All(), &DecorationKind::decoration, decoration);
    }
};

static_assert(KindTable::Unique(DecorationKinds::All(), &DecorationKind::decoration));

}  // namespace game
