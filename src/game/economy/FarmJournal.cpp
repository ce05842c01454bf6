/*
 * Keeps the farm's journal as numbered lines and hands the changes to the save. Record merges into
 * the newest line or adds one, and the ids touched gather in changed_. Write first folds old days,
 * then puts or removes the rows of just those ids. byDay_ and inFull_ index the lines by day, so a
 * fold need not walk the whole book. A saved book has to be restored before the first Write, since
 * a journal that was never restored clears the stored table.
 */
#include "game/economy/FarmJournal.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/economy/JournalTable.hpp"

namespace game {
namespace {

// The fold compares these days as text, so it relies on the text sorting in date order.
std::string dayOf(engine::DateTime at) {
    return at.toText().substr(0, JournalEntry::kDayLength);
}

// The first day `days` days kept, today among them, take.
std::string firstDay(engine::DateTime now, int days) {
    // Today is one of the days kept: for 31 days, on the 31st of a month, going back 30 days gives
    // the 1st.
    return dayOf(now.addDays(-(days - 1)));
}

void addInto(JournalEntry& total, const JournalEntry& line) {
    // A level is a mark reached, not an amount: levels 4 and 5 on one day total 5, not 9.
    if (line.kind == JournalKinds::Of(JournalKind::Level).name) {
        total.count = std::max(total.count, line.count);
    } else {
        engine::sat::addTo(total.count, line.count);
    }
    engine::sat::addTo(total.gold, line.gold);
    engine::sat::addTo(total.experience, line.experience);
}

}  // namespace

void FarmJournal::Note(JournalKind kind, std::string_view item, int32_t count, int32_t gold,
                       int32_t experience) {
    FarmJournal* journal = Instance();
    if (journal == nullptr) return;
    journal->Record(kind, item, count, gold, experience, journal->engine().clock().nowLocal());
}

void FarmJournal::Note(JournalKind kind, ItemId item, int32_t count, int32_t gold, int32_t experience) {
    Note(kind, ItemKinds::NameOf(item), count, gold, experience);
}

void FarmJournal::Record(JournalKind kind, std::string_view item, int32_t count, int32_t gold,
                         int32_t experience, engine::DateTime at) {
    const JournalKindRow& row = JournalKinds::Of(kind);
    if (!lines_.empty() && row.mergeSeconds > 0) {
        // Ids grow, so the last entry is the newest line. It can be a day total made by a fold,
        // which has no time to measure from and takes no merge.
        auto& [id, last] = *lines_.rbegin();
        const auto lastAt = last.DayTotal() ? std::nullopt : JournalTable::TimeOf(last);
        if (lastAt && last.kind == row.name && last.item == item) {
            // A merged line keeps its first time, so the window runs from the line's start. With a
            // mergeSeconds of 60, notes at 0, 40 and 70 seconds give two lines: the first two
            // together, the third alone. A clock set back gives a negative gap and a new line.
            const int64_t apart = engine::DateTime::secondsBetween(*lastAt, at);
            if (apart >= 0 && apart <= row.mergeSeconds) {
                addInto(last,
                        {at.toText(), std::string(row.name), std::string(item), count, gold, experience});
                changed_.insert(id);
                return;
            }
        }
    }
    Add(nextId_++,
        {at.toText(), std::string(row.name), std::string(item), count, gold, std::max(experience, 0)});
}

void FarmJournal::Add(int64_t id, JournalEntry line) {
    // The day is copied out before the line is moved into the map.
    const std::string day(line.Day());
    if (!line.DayTotal()) inFull_.insert(day);
    byDay_[day].insert(id);
    lines_.insert_or_assign(id, std::move(line));
    changed_.insert(id);
}

// Leaves byDay_ alone, because both callers are walking that day's ids and erase them there
// themselves. The id stays in changed_ without a line, which is how Write knows to remove its row.
void FarmJournal::Drop(int64_t id) {
    lines_.erase(id);
    changed_.insert(id);
}

void FarmJournal::Restore(const engine::KeyValueStore& store) {
    JournalTable::Read read = JournalTable::Lines(store);
    lines_.clear();
    byDay_.clear();
    inFull_.clear();
    for (auto& [id, line] : read.lines)
        Add(id, std::move(line));
    // Add marked each line as changed, but these came from the store and need no writing back.
    changed_.clear();
    if (const engine::StoreTable* table = store.findTable(JournalTable::kName)) {
        nextId_ = std::max(nextId_, table->nextId());
    }
    // New ids start past both the table's own counter and the highest line read, so no existing
    // row is overwritten: a counter of 12 and a last line of 8 give 12.
    if (!lines_.empty()) nextId_ = std::max(nextId_, lines_.rbegin()->first + 1);
    if (read.skipped > 0) {
        engine().log().error("the farm book: " + std::to_string(read.skipped) +
                             " lines of the save could not be read and are left out");
    }
    restored_ = true;
}

// Only the days due are looked at, and a save folds no more than kFoldEachSave lines, so a save on a
// day that folds costs about what the save of a busy minute does.
void FarmJournal::Fold(engine::DateTime now) {
    const std::string kept = firstDay(now, kDays);
    const std::string full = firstDay(now, kFullDays);
    // Days are sorted, so the expired ones are at the front. Dropping them does not count against
    // the fold budget.
    while (!byDay_.empty() && byDay_.begin()->first < kept) {
        for (const int64_t id : byDay_.begin()->second)
            Drop(id);
        inFull_.erase(byDay_.begin()->first);
        byDay_.erase(byDay_.begin());
    }
    size_t budget = kFoldEachSave;
    while (budget > 0 && !inFull_.empty() && *inFull_.begin() < full) {
        const std::string day = *inFull_.begin();
        budget -= FoldDay(day, budget);
        // Budget left over means the day has no more lines in full. At zero it may have some, so
        // it stays for the next save: a day of 100 lines folds 64 in one save and 36 in the next.
        if (budget > 0) inFull_.erase(day);
    }
}

size_t FarmJournal::FoldDay(const std::string& day, size_t most) {
    std::set<int64_t>& ids = byDay_[day];
    std::map<std::pair<std::string, std::string>, int64_t> totals;
    // Totals the day already has, as after a partial fold, are reused, so a kind and item do not
    // get a second total.
    for (const int64_t id : ids) {
        const JournalEntry& line = lines_.at(id);
        if (line.DayTotal()) totals.emplace(std::pair{line.kind, line.item}, id);
    }
    size_t folded = 0;
    for (auto it = ids.begin(); it != ids.end() && folded < most;) {
        const JournalEntry line = lines_.at(*it);
        if (line.DayTotal()) {
            ++it;
            continue;
        }
        auto total = totals.find({line.kind, line.item});
        if (total == totals.end()) {
            // The total's new id is higher than those being walked; if the loop reaches it, the
            // DayTotal check passes over it.
            const int64_t made = nextId_++;
            lines_.emplace(made, JournalEntry{day, line.kind, line.item, 0, 0, 0});
            ids.insert(made);
            total = totals.emplace(std::pair{line.kind, line.item}, made).first;
        }
        addInto(lines_.at(total->second), line);
        changed_.insert(total->second);
        Drop(*it);
        it = ids.erase(it);
        ++folded;
    }
    return folded;
}

void FarmJournal::Write(engine::KeyValueStore& store, engine::DateTime now) {
    // Folding comes first so that its totals and dropped lines go out in this same write.
    Fold(now);
    engine::StoreTable* table = store.table(JournalTable::kName, JournalTable::Columns());
    if (table == nullptr) {
        // Logged once per journal, not at each save. changed_ is kept, so the lines stay due for
        // writing.
        if (!foreignTold_) {
            foreignTold_ = true;
            engine().log().error("the farm book cannot be saved: the save file holds a table named " +
                                 std::string(JournalTable::kName) + " that is not the book's");
        }
        return;
    }
    if (!restored_) {
        // A new farm: the lines of one left before its first save are not its own.
        table->clear();
        for (const auto& [id, line] : lines_)
            changed_.insert(id);
        restored_ = true;
    }
    for (const int64_t id : changed_) {
        const auto line = lines_.find(id);
        if (line != lines_.end()) {
            table->put(id, JournalTable::ToRow(line->second));
        } else {
            table->remove(id);
        }
    }
    changed_.clear();
}

std::vector<FarmJournal::Day> FarmJournal::Days() const {
    std::map<std::string, Day, std::less<>> days;
    for (const auto& [id, line] : lines_) {
        Day& day = days[std::string(line.Day())];
        day.day = line.Day();
        engine::sat::addTo(day.gold, line.gold);
        // Each line goes to one side by the sign of its gold: lines of 50 and -20 give gold 30,
        // earned 50 and spent 20.
        engine::sat::addTo(line.gold >= 0 ? day.earned : day.spent, line.gold >= 0 ? line.gold : -line.gold);
        engine::sat::addTo(day.experience, line.experience);
        if (line.kind == JournalKinds::Of(JournalKind::Level).name)
            day.level = std::max(day.level, line.count);
    }
    std::vector<Day> all;
    all.reserve(days.size());
    for (auto& [key, day] : days)
        all.push_back(std::move(day));
    return all;
}

std::vector<FarmJournal::Sold> FarmJournal::SoldSince(std::string_view day) const {
    std::map<std::string, Sold, std::less<>> byItem;
    for (const auto& [id, line] : lines_) {
        // Day totals keep their kind and item, so folded sales count here as well.
        if (line.kind != JournalKinds::Of(JournalKind::Sale).name || line.item.empty() || line.Day() < day)
            continue;
        Sold& sold = byItem[line.item];
        sold.item = line.item;
        engine::sat::addTo(sold.count, line.count);
        engine::sat::addTo(sold.gold, line.gold);
    }
    std::vector<Sold> all;
    for (auto& [item, sold] : byItem)
        all.push_back(std::move(sold));
    // The sides are swapped to sort downwards, by gold and then by count: of two goods at 90 gold,
    // the one with 5 sold comes before the one with 3. Full ties stay in name order, as the map
    // gave them.
    std::stable_sort(all.begin(), all.end(), [](const Sold& a, const Sold& b) {
        return std::tie(b.gold, b.count) < std::tie(a.gold, a.count);
    });
    return all;
}

}  // namespace game
