/*
 * Builds the Markdown table of each record kind from the field list the game keeps for it, and
 * looks for that exact text in docs/save-format.md. A difference in a cell, in the order of the
 * rows or in the spacing fails the test, and the failure prints the table expected.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/catalogue/PoolTable.hpp"
#include "game/economy/ProgressRecord.hpp"
#include "game/farm/AnimalRecord.hpp"
#include "game/farm/MachineRecord.hpp"
#include "game/farm/PenRecord.hpp"
#include "game/farm/PlotRecord.hpp"
#include "game/farm/TreeRecord.hpp"
#include "game/orders/TruckRecord.hpp"
#include "support/SourcePage.hpp"

namespace {

using game::PoolTable;

// A bound at the limit of int32_t counts as no bound: 0 with the greatest value gives "0 or more",
// 1 and 5 give "1 to 5", and both limits give an empty cell.
std::string rangeOf(int32_t min, int32_t max) {
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    if (min == kLeast && max == kMost) return "";
    if (max == kMost) return std::to_string(min) + " or more";
    if (min == kLeast) return std::to_string(max) + " or less";
    return std::to_string(min) + " to " + std::to_string(max);
}

std::string quoted(std::string_view text) {
    return text.empty() ? "" : "`" + std::string(text) + "`";
}

// How a record's keys are built: the suffix alone, a prefix with one index, or a prefix with two.
enum class Keys { Plain, Indexed, InSlot };

// The table of a record kind as docs/save-format.md shows it: one row a field, from the record's own
// table, so the page cannot drift from what the game saves.
template <class Fields>
std::string tableOf(std::string_view prefix, Keys keys, const Fields& fields) {
    // Indexed by the number of the field's encoding, so the order here must follow that enum, and
    // a new encoding needs its text here.
    constexpr std::array<const char*, 4> kEncodings{"int", "flag", "time", "text"};
    std::string out = "| Key | Encoding | Range | XML element | In the dump | Since |\n";
    out += "|---|---|---|---|---|---|\n";
    for (const auto& f : fields) {
        // A field kept per place takes a second index even in an Indexed record. Plain keys ignore
        // this, as they have no index.
        const bool twoIndices = keys == Keys::InSlot || f.PerPlace();
        const std::string key = keys == Keys::Plain
                                    ? "`" + std::string(f.suffix) + "`"
                                    : "`" + std::string(prefix) + "`" + (twoIndices ? "nk" : "n") + "`" +
                                          std::string(f.suffix) + "`";
        std::string element = quoted(f.element);
        if (f.PerPlace()) element += " + the place + 1";
        out += "| " + key + " | " + kEncodings[static_cast<size_t>(f.encoding)] + " | " +
               rangeOf(f.min, f.max) + " | " + element + " | " + quoted(f.dump) + " | " +
               std::to_string(f.since) + " |\n";
    }
    return out;
}

TEST(RecordTables, TheSaveFormatPageShowsEachRecordAsItsTableHoldsIt) {
    const std::string page = testing_support::SourcePage::Read("docs/save-format.md");
    const std::string tables[] = {
        tableOf("", Keys::Plain, game::ProgressRecord::kFields),
        tableOf("", Keys::Plain, game::TruckRecord::kFields),
        tableOf(PoolTable::Of(PoolTable::Id::Plots).savePrefix, Keys::Indexed, game::PlotRecord::kFields),
        tableOf(PoolTable::Of(PoolTable::Id::Pens).savePrefix, Keys::Indexed, game::PenRecord::kFields),
        tableOf(PoolTable::Of(PoolTable::Id::Pens).slotPrefix, Keys::InSlot, game::AnimalRecord::kFields),
        tableOf(PoolTable::Of(PoolTable::Id::Machines).savePrefix, Keys::Indexed,
                game::MachineRecord::kFields),
        tableOf(PoolTable::Of(PoolTable::Id::Trees).savePrefix, Keys::Indexed, game::TreeRecord::kFields),
    };
    // The whole table is searched for as one piece, so its rows must stand together on the page
    // under this header.
    for (const std::string& table : tables)
        EXPECT_NE(page.find(table), std::string::npos) << "docs/save-format.md lacks this table:\n" << table;
}

}  // namespace
