#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// A first-play hint: the line shown once, at the moment it helps, and the store key of its flag (an
// int, 1 once shown; written and committed the moment it shows, not with the farm). A hint that stays
// while due shows until its moment passes, not for a while.
enum class Hint { Seeds, Sickle, FullOrder, TruckBack, Machine, Pen, Plots };

struct HintKind {
    Hint hint;
    std::string_view storeKey;
    DisplayText text;
    bool staysWhileDue = false;
};

class HintKinds {
  public:
    static constexpr std::array<HintKind, 7> kAll{{
        {Hint::Plots, "hintPlots", {"hint_plots", "Tap a plot to sow seeds"}, true},
        {Hint::Seeds, "hintSeeds", {"hint_seeds", "Drag the seeds onto the plots"}},
        {Hint::Sickle, "hintSickle", {"hint_sickle", "Drag the sickle over ripe crops"}},
        {Hint::FullOrder, "hintOrder", {"hint_full_order", "The order is full: tap Send to ship it"}},
        {Hint::TruckBack, "hintTruck", {"hint_truck", "Tap the truck to collect"}},
        {Hint::Machine, "hintMachine", {"hint_machine", "Drag a recipe onto the machine to make it"}},
        {Hint::Pen, "hintPen", {"hint_pen", "Drag the feed onto the hungry animals"}},
    }};

    [[nodiscard]] static constexpr std::span<const HintKind> All() { return kAll; }
};

static_assert(KindTable::Unique(HintKinds::All(), &HintKind::storeKey));

}  // namespace game
