#include <gtest/gtest.h>

#include <numeric>

#include "app/DataFolder.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/JournalTable.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/TruckLoad.hpp"
#include "game/persistence/Save.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::FarmJournal;
using game::JournalKind;
using testing_support::GameHarness;

engine::DateTime at(const char* text) {
    return *engine::DateTime::parse(text);
}

int32_t goldIn(const std::vector<FarmJournal::Day>& days) {
    return std::accumulate(days.begin(), days.end(), 0,
                           [](int32_t sum, const FarmJournal::Day& d) { return sum + d.gold; });
}

std::vector<game::JournalTable::Line> storedLines(const std::filesystem::path& dir) {
    return game::JournalTable::Lines(engine::SqliteStore(app::DataFolder::storeFile(dir))).lines;
}

TEST(FarmJournal, AMonthIsKeptLineByLineAndAYearDayByDay) {
    GameHarness h("journal-fold");
    h.newFarm();
    FarmJournal& book = *FarmJournal::Instance();
    book.Fold(at("2026-12-24 10:00:00"));
    const auto newFarm = book.Lines().size();
    // A harvest sweep is one line; lines far apart, of another item or kind, are not.
    book.Record(JournalKind::Harvest, "Wheat", 2, 0, 2, at("2025-11-03 09:00:00"));
    book.Record(JournalKind::Harvest, "Wheat", 2, 0, 2, at("2025-11-03 09:00:40"));
    book.Record(JournalKind::Sale, "Egg", 3, 21, 21, at("2025-11-03 12:00:00"));
    book.Record(JournalKind::Harvest, "Wheat", 2, 0, 2, at("2025-12-30 08:00:00"));
    book.Record(JournalKind::Level, "", 4, 0, 0, at("2025-12-30 08:00:05"));
    book.Record(JournalKind::Level, "", 5, 0, 0, at("2025-12-30 08:00:06"));
    book.Record(JournalKind::Harvest, "Wheat", 2, 0, 2, at("2025-12-30 08:10:00"));
    book.Record(JournalKind::Purchase, "CowPen", 1, -500, 0, at("2026-12-01 08:00:00"));
    book.Record(JournalKind::Sale, "Egg", 1, 7, 7, at("2026-12-20 08:00:00"));
    ASSERT_EQ(book.Lines().size(), newFarm + 8);
    const auto before = book.Days();

    book.Fold(at("2026-12-24 10:00:00"));
    // 2025-11-03 is more than a year ago: gone. 2025-12-30 is within the year but past the month: one
    // line a kind and item, the level the highest of the day. The month's lines stay as they were.
    std::vector<game::JournalEntry> lines;
    for (const auto& [id, line] : book.Lines())
        lines.push_back(line);
    const std::vector<game::JournalEntry> expected{
        {"2026-12-01 08:00:00", "purchase", "CowPen", 1, -500, 0},
        {"2026-12-20 08:00:00", "sale", "Egg", 1, 7, 7},
        {"2025-12-30", "harvest", "Wheat", 4, 0, 4},
        {"2025-12-30", "level", "", 5, 0, 0},
    };
    ASSERT_EQ(lines.size(), newFarm + expected.size());
    EXPECT_EQ(std::vector<game::JournalEntry>(lines.end() - 4, lines.end()), expected);
    const auto after = book.Days();
    ASSERT_EQ(after.size(), before.size() - 1);
    EXPECT_EQ(after.front().day, "2025-12-30");
    EXPECT_EQ(after.front().experience, 4);
    EXPECT_EQ(after.front().level, 5);
    const auto december = std::find_if(after.begin(), after.end(),
                                       [](const FarmJournal::Day& d) { return d.day == "2026-12-01"; });
    ASSERT_NE(december, after.end());
    EXPECT_EQ(december->gold, -500);
    EXPECT_EQ(december->spent, 500);
    EXPECT_EQ(december->earned, 0);

    // A busy day is folded over a few saves, its totals the same after each.
    const auto busy = at("2026-11-01 08:00:00");
    for (int i = 0; i < 150; ++i)
        book.Record(JournalKind::Sale, i % 2 == 0 ? "Egg" : "Corn", 1, 7, 7, busy.addSeconds(i * 120));
    const auto busyDay = [&book] {
        for (const FarmJournal::Day& d : book.Days()) {
            if (d.day == "2026-11-01") return d;
        }
        return FarmJournal::Day{};
    };
    const size_t held = book.Lines().size();
    const FarmJournal::Day whole = busyDay();
    EXPECT_EQ(whole.gold, 150 * 7);
    book.Fold(at("2026-12-24 10:00:00"));
    EXPECT_EQ(book.Lines().size(), held - FarmJournal::kFoldEachSave + 2);
    EXPECT_EQ(busyDay().gold, whole.gold);
    book.Fold(at("2026-12-24 10:01:00"));
    book.Fold(at("2026-12-24 10:02:00"));
    EXPECT_EQ(book.Lines().size(), held - 150 + 2);
    EXPECT_EQ(busyDay().gold, whole.gold);
    EXPECT_EQ(busyDay().experience, whole.experience);
}

TEST(FarmJournal, TheBookGoesInTheFarmsCommitAndAKillBetweenSavesKeepsThemAgreed) {
    GameHarness h("journal-crash");
    h.newFarm();
    game::GameManager& purse = *game::GameManager::Instance();
    game::Car& truck = *game::Car::Instance();
    // No level on the way: its reward would send the truck off.
    purse.hasExperienced = 100000;
    // An order of 10 wheat and 2 eggs comes back with the level's 85 gold on top.
    truck.goldVend = 30 + 14 + 85;
    truck.experience = 30 + 14;
    truck.load = game::TruckLoad::Text({{"Wheat", 10}, {"Egg", 2}});
    ASSERT_TRUE(h.tap("truck"));
    ASSERT_TRUE(game::Save::Instance()->SaveGame());
    const int32_t saved = purse.gold;
    EXPECT_EQ(goldIn(FarmJournal::Instance()->Days()), saved);

    // Gold gained after the save, and lost with the crash: in the book it goes too.
    truck.goldVend = 7;
    truck.experience = 7;
    truck.load = game::TruckLoad::Text({{"Egg", 1}});
    ASSERT_TRUE(h.tap("truck"));
    // A commit of the store's own (a hint's flag) carries nothing of the farm or its book.
    h.engine().store().setInt("hintSeeds", 1);
    ASSERT_TRUE(h.engine().store().save());
    h.crash();

    const auto lines = storedLines(h.dir());
    std::vector<std::tuple<std::string, std::string, int32_t, int32_t, int32_t>> paid;
    for (const auto& [id, line] : lines) {
        if (line.kind == "sale" || line.item == "Truck")
            paid.emplace_back(line.kind, line.item, line.count, line.gold, line.experience);
    }
    const decltype(paid) expected{
        {"sale", "Wheat", 10, 30, 30}, {"sale", "Egg", 2, 14, 14}, {"reward", "Truck", 0, 85, 0}};
    EXPECT_EQ(paid, expected);
    h.start();
    h.farm();
    // The restored purse tops up once, and the book says so: they still agree.
    EXPECT_EQ(goldIn(FarmJournal::Instance()->Days()), game::GameManager::Instance()->gold);
    EXPECT_EQ(FarmJournal::Instance()->Lines().size(), storedLines(h.dir()).size());
}

TEST(FarmJournal, ANewFarmStartsANewBookAndLinesThatCannotBeReadAreLeftOut) {
    GameHarness h("journal-new");
    h.quit();
    {
        engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
        // A farm left before its first reward: its store has a book but no saved farm.
        ASSERT_TRUE(game::JournalTable::Replace(store, {{"2026-12-20 08:00:00", "sale", "Egg", 1, 7, 7}}));
        store.setInt("Level", 0);
        ASSERT_TRUE(store.save());
    }
    h.start();
    h.newFarm();
    ASSERT_TRUE(game::Save::Instance()->SaveGame());
    auto lines = storedLines(h.dir());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(
        std::none_of(lines.begin(), lines.end(), [](const auto& l) { return l.second.item == "Egg"; }));
    h.quit();

    {
        engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
        engine::StoreTable* table = store.table(game::JournalTable::kName, game::JournalTable::Columns());
        const std::vector<game::JournalEntry> unreadable{
            {"2026-12-24T08:00:00", "sale", "Egg", 1, 7, 7},  // not the game's time text
            {"2026-12-24 08:00:00", "gift", "Egg", 1, 7, 7},  // no kind of the book
            {"2026-12-24 08:00:00", "sale", "Egg", -1, 7, 7},
            {"2026-12-24 08:00:00", "sale", "Egg", 1, 7, -7},
            {"2026-13-01", "sale", "Egg", 1, 7, 7},
        };
        for (const auto& line : unreadable)
            table->append(game::JournalTable::ToRow(line));
        store.setInt("change_gold_save", 1);
        ASSERT_TRUE(store.save());
    }
    h.start();
    h.farm();
    EXPECT_EQ(FarmJournal::Instance()->Lines().size(), lines.size());
    const auto log = h.log().recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("5 lines of the save could not be read") != std::string::npos;
    }));
}

TEST(TruckLoad, AStoredLoadReadsOnlyAsGoodsTheBoardSells) {
    using G = game::TruckLoad::Goods;
    EXPECT_EQ(game::TruckLoad::Text({{"Wheat", 10}, {"", 3}, {"Cake 1", 0}, {"White Sugar", 2}}),
              "Wheat:10;White Sugar:2");
    EXPECT_EQ(game::TruckLoad::Parse("Wheat:10;White Sugar:2"),
              (std::vector<G>{{"Wheat", 10}, {"White Sugar", 2}}));
    for (const char* bad :
         {"Wheat", "Wheat:0", "Wheat:11", "Wheat:3;", "Stone:1", "Wheat:+3", "Wheat: 3", ";"}) {
        EXPECT_TRUE(game::TruckLoad::Parse(bad).empty()) << bad;
        EXPECT_FALSE(game::TruckLoad::Reads(bad)) << bad;
    }
    EXPECT_TRUE(game::TruckLoad::Reads(""));
}

}  // namespace
