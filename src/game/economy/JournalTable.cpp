/*
 * Carries farm book lines between JournalEntry and the store's table rows, with
 * JournalRecord::kFields as the one list that sets columns, cell order and cell types. Replace
 * sends entries out through ToRow, which checks nothing. Lines first compares the table's layout
 * and then passes each row through FromRow, which hands back only entries that Valid accepts.
 */
#include "game/economy/JournalTable.hpp"

#include <limits>

#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/JournalKinds.hpp"
#include "game/economy/JournalRecord.hpp"

namespace game {
namespace {

using Type = engine::StoreTable::Type;

}  // namespace

// Built on the first call and shared after that. Lines compares a stored table with this list, so
// a field renamed, moved or retyped in kFields makes a table saved earlier read as foreign.
const std::vector<engine::StoreTable::Column>& JournalTable::Columns() {
    static const std::vector<engine::StoreTable::Column> columns = [] {
        std::vector<engine::StoreTable::Column> all;
        for (const JournalRecord::Field& f : JournalRecord::kFields)
            all.push_back({std::string(f.name), JournalRecord::IsNumber(f) ? Type::Integer : Type::Text});
        return all;
    }();
    return columns;
}

engine::StoreTable::Row JournalTable::ToRow(const JournalEntry& entry) {
    engine::StoreTable::Row row;
    for (const JournalRecord::Field& f : JournalRecord::kFields) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), int32_t JournalEntry::*>) {
                    // Widened because FromRow looks for an int64_t cell and refuses a number held
                    // as another type.
                    row.emplace_back(static_cast<int64_t>(entry.*member));
                } else {
                    row.emplace_back(entry.*member);
                }
            },
            f.member);
    }
    return row;
}

std::optional<JournalEntry> JournalTable::FromRow(const engine::StoreTable::Row& row) {
    // The loop below uses one index for both the row and kFields, so the sizes must match first.
    if (row.size() != JournalRecord::kFields.size()) return std::nullopt;
    JournalEntry entry;
    for (size_t i = 0; i < row.size(); ++i) {
        bool fits = true;
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), int32_t JournalEntry::*>) {
                    const auto* n = std::get_if<int64_t>(&row[i]);
                    // Checked before the cast: 2147483648 refuses the row instead of turning into
                    // another number.
                    fits = n != nullptr && *n >= std::numeric_limits<int32_t>::min() &&
                           *n <= std::numeric_limits<int32_t>::max();
                    if (fits) entry.*member = static_cast<int32_t>(*n);
                } else {
                    const auto* text = std::get_if<std::string>(&row[i]);
                    fits = text != nullptr;
                    if (fits) entry.*member = *text;
                }
            },
            JournalRecord::kFields[i].member);
        if (!fits) return std::nullopt;
    }
    if (!Valid(entry)) return std::nullopt;
    return entry;
}

std::optional<engine::DateTime> JournalTable::TimeOf(const JournalEntry& entry) {
    if (entry.DayTotal()) return engine::DateTime::parse(entry.time + " 00:00:00");
    // The time text is the game's own, to the second: "T" between the date and the time is not it.
    if (entry.time.size() != JournalEntry::kDayLength + 9 || entry.time[JournalEntry::kDayLength] != ' ')
        return std::nullopt;
    return engine::DateTime::parse(entry.time);
}

// Gold has no lower bound here, since a purchase carries it below 0.
bool JournalTable::Valid(const JournalEntry& entry) {
    return JournalKinds::Find(entry.kind) != nullptr && TimeOf(entry).has_value() && entry.count >= 0 &&
           entry.experience >= 0;
}

JournalTable::Read JournalTable::Lines(const engine::KeyValueStore& store) {
    Read read;
    const engine::StoreTable* table = store.findTable(kName);
    if (table == nullptr) return read;
    if (table->columns() != Columns()) {
        read.foreign = true;
        return read;
    }
    // Rows the table itself could not read are counted together with those FromRow refuses below.
    read.skipped = table->unreadableRows();
    for (const auto& [id, row] : table->rows()) {
        if (auto entry = FromRow(row)) {
            read.lines.emplace_back(id, std::move(*entry));
        } else {
            ++read.skipped;
        }
    }
    return read;
}

bool JournalTable::Replace(engine::KeyValueStore& store, const std::vector<JournalEntry>& entries) {
    engine::StoreTable* table = store.table(kName, Columns());
    if (table == nullptr) return false;
    // The old rows go only once the table is known to be there; the new ones follow in the
    // caller's order.
    table->clear();
    for (const JournalEntry& entry : entries)
        table->append(ToRow(entry));
    return true;
}

}  // namespace game
