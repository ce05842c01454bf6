#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/ShopOffer.hpp"

namespace game {

// A decoration, its name as the player reads it and what the shop asks for it (no limit, never
// locked). The decorations' pool and the shop's decoration page follow the rows' order.
struct DecorationKind {
    std::string_view decoration;
    DisplayText display;
    ShopOffer offer;
};

class DecorationKinds {
  public:
    using C = ConstGame;
    // The decorations' pool holds this many of each kind.
    static constexpr size_t kInPool = 4;

    // clang-format off
    static constexpr std::array<DecorationKind, 18> kAll{{
        {C::SUNFLOWER,     {"kind_sunflower",       "Sunflower"},     {50}},
        {C::BAMBOO,        {"kind_bamboo_fence",    "Bamboo Fence"},  {100}},
        {C::WHITEBRICK,    {"kind_white_brick",     "White Brick"},   {20}},
        {C::SCANE,         {"kind_scarecrow",       "Scarecrow"},     {50}},
        {C::GRAVED,        {"kind_gravel_path",     "Gravel Path"},   {100}},
        {C::BINDAWAY,      {"kind_flower_arch",     "Flower Arch"},   {150}},
        {C::WHEEL,         {"kind_wheelbarrow",     "Wheelbarrow"},   {150}},
        {C::GARDEN,        {"kind_flower_bed",      "Flower Bed"},    {200}},
        {C::FLOWER,        {"kind_flower_pot",      "Flower Pot"},    {250}},
        {C::GARDENFRAME,   {"kind_garden_frame",    "Garden Frame"},  {250}},
        {C::ROUNDPANTENE,  {"kind_round_planter",   "Round Planter"}, {300}},
        {C::STREETLIGHT,   {"kind_street_light",    "Street Light"},  {300}},
        {C::WOODPATH,      {"kind_wood_path",       "Wood Path"},     {350}},
        {C::WHITEFENCE,    {"kind_white_fence",     "White Fence"},   {350}},
        {C::BENCH,         {"kind_bench",           "Bench"},         {600}},
        {C::FOUNT,         {"kind_fountain",        "Fountain"},      {600}},
        {C::GANDENFRAME,   {"kind_garden_arch",     "Garden Arch"},   {850}},
        {C::PAMILION,      {"kind_pavilion",        "Pavilion"},      {1000}},
    }};
    // clang-format on

    [[nodiscard]] static constexpr std::span<const DecorationKind> All() { return kAll; }
    [[nodiscard]] static constexpr const DecorationKind* Find(std::string_view decoration) {
        return KindTable::Find(All(), &DecorationKind::decoration, decoration);
    }
};

static_assert(KindTable::Unique(DecorationKinds::All(), &DecorationKind::decoration));

}  // namespace game
