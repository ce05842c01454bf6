/*
 * Dumps the farm book in two parts, its latest single entries and a summary for each day, together
 * with the total number of lines. With no journal the section is left untouched.
 */
#include "game/inspect/BookState.hpp"

#include <algorithm>
#include <iterator>

#include "engine/inspect/Inspection.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/JournalRecord.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

// The book's last lines the dump shows; the day totals cover every day.
constexpr size_t kLastLines = 20;

Json lineOf(const JournalEntry& entry) {
    Json line = Json::object();
    // Each field's member pointer has its own type, so std::visit picks the right copy; a field
    // added to the table appears here by itself.
    for (const JournalRecord::Field& f : JournalRecord::kFields)
        std::visit([&](auto member) { line[std::string(f.name)] = entry.*member; }, f.member);
    return line;
}

void writeJournal(Json& s) {
    const FarmJournal* journal = FarmJournal::Instance();
    if (journal == nullptr) return;
    Json entries = Json::array();
    const auto& lines = journal->Lines();
    for (auto it = lines.rbegin(); it != lines.rend() && entries.size() < kLastLines; ++it) {
        // Day totals are passed over without using up the limit: if the last 25 lines hold 5 of
        // them, all 20 others are written.
        if (!it->second.DayTotal()) entries.push_back(lineOf(it->second));
    }
    // The entries were gathered from the end, so this puts them back in the book's order.
    std::reverse(entries.begin(), entries.end());
    Json days = Json::array();
    for (const FarmJournal::Day& d : journal->Days()) {
        days.push_back({{"day", d.day},
                        {"gold", d.gold},
                        {"earned", d.earned},
                        {"spent", d.spent},
                        {"experience", d.experience},
                        {"level", d.level}});
    }
    // "lines" counts the whole book, day totals included, so it can exceed the number of entries.
    s = {{"entries", std::move(entries)}, {"days", std::move(days)}, {"lines", lines.size()}};
}

}  // namespace

void BookState::Install(engine::Engine& /*engine*/, engine::Inspection& inspection) {
    inspection.addSection("journal", writeJournal);
}

}  // namespace game
