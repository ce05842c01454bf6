#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/store/StoreTable.hpp"
#include "engine/time/DateTime.hpp"
#include "game/economy/JournalEntry.hpp"

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// The farm book's lines as the save file keeps them: a table of their own beside the keys, one column
// a field of JournalRecord, committed in the farm's save. The save, the XML documents and the CSV
// export all read and write the lines through here.
class JournalTable {
  public:
    static constexpr std::string_view kName = "journal";
    using Line = std::pair<int64_t, JournalEntry>;

    [[nodiscard]] static const std::vector<engine::StoreTable::Column>& Columns();
    [[nodiscard]] static engine::StoreTable::Row ToRow(const JournalEntry& entry);
    // Nothing for a row that is not a line of the book (see Valid).
    [[nodiscard]] static std::optional<JournalEntry> FromRow(const engine::StoreTable::Row& row);
    // A line the book can hold: a kind it knows, a time (or a day's) that reads, no count and no
    // experience below 0.
    [[nodiscard]] static bool Valid(const JournalEntry& entry);
    // When the line was, to the second (a day's total: its midnight); nothing when it does not read.
    [[nodiscard]] static std::optional<engine::DateTime> TimeOf(const JournalEntry& entry);

    // The store's lines in the order they were written, with how many rows could not be read as lines.
    struct Read {
        std::vector<Line> lines;
        size_t skipped = 0;
        // The store holds a table of that name laid out otherwise: it is not the book's to write.
        bool foreign = false;
    };
    [[nodiscard]] static Read Lines(const engine::KeyValueStore& store);
    // Replaces the store's lines with these, for a commit of the store's own.
    static bool Replace(engine::KeyValueStore& store, const std::vector<JournalEntry>& entries);
};

}  // namespace game
