#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// A crop of the plots: how long it grows, from which level its seed shows in the seed menu, and what
// finishing it now costs. The seed menu, the silo labels beside it and the plots' crop children follow
// the rows' order.
struct CropKind {
    std::string_view name;
    // The crop as the player reads it.
    std::string_view display;
    int32_t growthMinutes;
    int32_t menuUnlockLevel;  // 0: always in the seed menu
    int32_t finishPrice;
};

class CropKinds {
  public:
    using C = ConstGame;
    static constexpr std::array<CropKind, 6> kAll{{
        {C::LUA_MI, "Wheat", 2, 0, 1},
        {C::NGO, "Corn", 20, 2, 1},
        {C::MIA, "Sugarcane", 30, 6, 1},
        {C::CA_ROT, "Carrot", 15, 9, 1},
        {C::DAU_TUONG, "Soybean", 60, 5, 1},
        {C::OAI_HUONG, "Lavender", 180, 21, 1},
    }};

    [[nodiscard]] static constexpr std::span<const CropKind> All() { return kAll; }
    [[nodiscard]] static constexpr const CropKind* Find(std::string_view name) {
        return KindTable::Find(All(), &CropKind::name, name);
    }
};

static_assert(KindTable::Unique(CropKinds::All(), &CropKind::name));

}  // namespace game
