#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/JournalKinds.hpp"
#include "game/common/Singleton.hpp"
#include "game/economy/JournalEntry.hpp"

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// The farm book: a journal of what the farm did, each line with its time and the gold and experience
// it brought. It keeps a year of days: the last month line by line, the days before it folded into
// one line a day, kind and item. It is written in the farm's save, in the same commit (Save), so a
// crash leaves the book and the farm as they were at one save.
class FarmJournal final : public Singleton<FarmJournal> {
  public:
    // Days kept line by line, today among them; older days are folded into their totals.
    static constexpr int kFullDays = 31;
    // Days kept at all.
    static constexpr int kDays = 365;
    // Lines a save folds at most: a busy day past the month is folded over a few saves.
    static constexpr size_t kFoldEachSave = 64;

    struct Day {
        std::string day;
        // All the day's gold: what it earned less what it spent.
        int32_t gold = 0;
        int32_t earned = 0;
        int32_t spent = 0;
        int32_t experience = 0;
        // The highest level reached that day; 0 when none was.
        int32_t level = 0;
    };
    struct Sold {
        std::string item;
        int32_t count = 0;
        int32_t gold = 0;
    };

    // What the farm did, now; nothing when no farm keeps a book.
    static void Note(JournalKind kind, std::string_view item, int32_t count, int32_t gold,
                     int32_t experience);
    static void Note(JournalKind kind, ItemId item, int32_t count, int32_t gold, int32_t experience);
    void Record(JournalKind kind, std::string_view item, int32_t count, int32_t gold, int32_t experience,
                engine::DateTime at);

    // The book as the store kept it at its last save; lines that cannot be read are passed over, with a
    // log line.
    void Restore(const engine::KeyValueStore& store);
    // Folds the days past the book's month (kFoldEachSave lines at most), drops those past its year,
    // and hands every line changed since the last write to the store's table, for the farm's save to
    // commit. A farm restored without a book starts a new one.
    void Write(engine::KeyValueStore& store, engine::DateTime now);
    void Fold(engine::DateTime now);

    // In the order they were written.
    [[nodiscard]] const std::map<int64_t, JournalEntry>& Lines() const { return lines_; }
    // Every day the book holds, oldest first.
    [[nodiscard]] std::vector<Day> Days() const;
    // The goods sold from that day on, by kind, the most gold first.
    [[nodiscard]] std::vector<Sold> SoldSince(std::string_view day) const;

  private:
    void Add(int64_t id, JournalEntry line);
    void Drop(int64_t id);
    // Folds at most `most` of the day's lines in full into its totals; how many it folded.
    size_t FoldDay(const std::string& day, size_t most);

    std::map<int64_t, JournalEntry> lines_;
    // The lines of each day, and the days with lines kept in full: what a fold looks at.
    std::map<std::string, std::set<int64_t>, std::less<>> byDay_;
    std::set<std::string, std::less<>> inFull_;
    // Lines written, changed or dropped since the last write.
    std::set<int64_t> changed_;
    int64_t nextId_ = 1;
    // The book was read from the store: a book never read replaces what the store holds.
    bool restored_ = false;
    bool foreignTold_ = false;
};

}  // namespace game
