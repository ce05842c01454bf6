#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// A crop of the plots: the item it is, how long it grows, from which level its seed shows in the seed
// menu, and what finishing it now costs. The seed menu, the silo labels beside it and the plots' crop
// children follow the rows' order.
struct CropKind {
    ItemId item;
    int32_t growthMinutes;
    int32_t menuUnlockLevel;  // 0: always in the seed menu
    int32_t finishPrice;

    [[nodiscard]] constexpr std::string_view name() const { return ItemKinds::NameOf(item); }
};

class CropKinds {
  public:
    using I = ItemId;
    static constexpr std::array<CropKind, 6> kAll{{
        {I::Wheat, 2, 0, 1},
        {I::Corn, 20, 2, 1},
        {I::Sugarcane, 30, 6, 1},
        {I::Carrot, 15, 9, 1},
        {I::Soybean, 60, 5, 1},
        {I::Lavender, 180, 21, 1},
    }};

    [[nodiscard]] static constexpr std::span<const CropKind> All() { return kAll; }
    [[nodiscard]] static constexpr const CropKind* Find(ItemId item) {
        for (const CropKind& c : kAll) {
            if (c.item == item) return &c;
        }
        return nullptr;
    }
    [[nodiscard]] static constexpr const CropKind* Find(std::string_view name) {
        const auto item = ItemKinds::Named(name);
        return item ? Find(*item) : nullptr;
    }
};

static_assert(KindTable::Unique(CropKinds::All(), &CropKind::item));

}  // namespace game
