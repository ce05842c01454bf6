#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// The buildings every farm has from the start, by their object names, and how the player reads them.
struct BuildingKind {
    std::string_view building;
    DisplayText display;
};

class BuildingKinds {
  public:
    static constexpr std::array<BuildingKind, 6> kAll{{
        {"Nhathucpham", {"kind_barn", "Barn"}},
        {"Nhaluongthuc", {"kind_silo", "Silo"}},
        {"MainHouse", {"kind_farmhouse", "Farmhouse"}},
        {"Shop", {"kind_shop", "Shop"}},
        {"OrderBoard", {"kind_order_board", "Order Board"}},
        {"Car", {"kind_truck", "Truck"}},
    }};

    [[nodiscard]] static constexpr std::span<const BuildingKind> All() { return kAll; }
    [[nodiscard]] static constexpr const BuildingKind* Find(std::string_view building) {
        return KindTable::Find(All(), &BuildingKind::building, building);
    }
};

static_assert(KindTable::Unique(BuildingKinds::All(), &BuildingKind::building));

}  // namespace game
