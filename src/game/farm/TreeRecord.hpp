#pragma once

#include <array>

#include "game/farm/FruitTrees.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// A fruit tree's own part of its save record: when it started growing. The tree restores it itself, as
// a restored start also starts the tree, and the dump shows it only once the tree has started.
struct TreeRecord {
    using Field = RecordField<FruitTrees>;

    static constexpr Field kStart{"timestart", Encoding::Time, {}, "timeStart", ""};
    static constexpr std::array<Field, 1> kFields{{kStart}};
};

static_assert(RecordTable::Consistent(TreeRecord::kFields));

}  // namespace game
