#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include "app/DataFolder.hpp"
#include "app/ScriptValues.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// Changes the saved store between two runs of the game, as another program (or a damaged disk) would.
void editStore(const GameHarness& h, const std::function<void(engine::KeyValueStore&)>& edit) {
    engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // and may report further failures.
    ASSERT_FALSE(store.problem());
    edit(store);
    ASSERT_TRUE(store.save());
}

// A full round trip: quitting the open farm saves it, and the new run restores it from the store.
void leaveAndReturn(GameHarness& h) {
    h.quit();
    h.start();
    h.farm();
}

// Writes rows as another program could, kinds and values the game never writes included.
void runSql(const GameHarness& h, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(app::DataFolder::storeFile(h.dir()).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A level-5 farm written into the store, then changed by `edit`, and the farm screen two seconds on.
nlohmann::json restoredFarm(GameHarness& h, const std::string& edit) {
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) {
        s.setInt("Level", 5);
        s.setInt("Gold", 4200);
        s.setInt("Ruby", 7);
        s.setInt("change_gold_save", 1);
        s.setInt("Experiecce", 3);
        s.setInt("Hasexperiece", 90);
        s.setInt("luami", 12);
        s.setString("TimeBegin", "2026-12-20 09:00:00");
    });
    // Runs after editStore, since the UPDATE and DELETE statements need the rows it has just
    // saved.
    if (!edit.empty()) runSql(h, edit);
    h.start();
    h.farm();
    // Gives notices and popups time to open, so that finding none in the state means something.
    h.seconds(2.0);
    return h.state();
}

TEST(Restore, AValueMissingOrOutOfRangeKeepsItsSetUpValueAndTheRestRestores) {
    // One damaged row per case: edit does the damage, path is where the value shows in the game's
    // state, and setUp is what must stand there instead.
    struct Case {
        const char* edit;
        const char* path;
        int setUp;
    };
    const Case cases[] = {
        {"DELETE FROM kv WHERE key = 'Gold'", "gold", 0},
        {"UPDATE kv SET kind = 7 WHERE key = 'Gold'", "gold", 0},  // a kind this version does not know
        {"UPDATE kv SET value = -5 WHERE key = 'Gold'", "gold", 0},
        {"UPDATE kv SET value = 4294971496 WHERE key = 'Gold'", "gold", 0},  // 4200 + 2^32: not 4200
        {"UPDATE kv SET value = -1 WHERE key = 'Ruby'", "ruby", 0},
        {"UPDATE kv SET value = -3 WHERE key = 'luami'", "silo.numberLuaMi", 0},
        {"UPDATE kv SET value = -90 WHERE key = 'Hasexperiece'", "hasExperienced", 0},
    };
    for (const Case& c : cases) {
        GameHarness h("range");
        const nlohmann::json farm = restoredFarm(h, c.edit);
        // A saved farm: no new game's reward, and everything else as it was saved.
        EXPECT_EQ(farm["level"], 5) << c.edit;
        EXPECT_EQ(farm["ui"]["openPopups"], nlohmann::json::array()) << c.edit;
        EXPECT_EQ(*app::ScriptValues::lookup(farm, c.path), c.setUp) << c.edit;
        for (const auto& [path, saved] :
             {std::pair{"gold", 4200}, {"ruby", 7}, {"silo.numberLuaMi", 12}, {"experience", 3}}) {
            // Skips the value this case damaged. For Hasexperiece nothing is skipped, as its path
            // is not in the list, and all four values are checked.
            if (std::string(path) == c.path) continue;
            EXPECT_EQ(*app::ScriptValues::lookup(farm, path), saved) << c.edit << " " << path;
        }
    }
}

TEST(Restore, ALevelOfZeroOrLessIsNoSavedFarmAndTheNewGameSaves) {
    for (const char* level : {"0", "-2"}) {
        GameHarness h(std::string("level-") + level);
        const nlohmann::json farm =
            restoredFarm(h, std::string("UPDATE kv SET value = ") + level + " WHERE key = 'Level'");
        EXPECT_EQ(farm["level"], 1) << level;  // the new game's first reward
        EXPECT_EQ(farm["gold"], 2000) << level;
        EXPECT_EQ(farm["ui"]["systemNotice"], "") << level;
        // There is no saved farm to protect here, so this quit writes the new game out and the
        // stored Level goes from 0 or -2 to 1.
        h.quit();
        engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
        EXPECT_EQ(store.getInt("Level"), 1) << level;
        h.start();
    }
}

TEST(Restore, ALevelThatCannotBeReadKeepsTheStoredFarm) {
    const std::string tooHigh = std::to_string(game::GameManager::MaxLevel() + 1);
    for (const std::string& edit : {"UPDATE kv SET value = " + tooHigh + " WHERE key = 'Level'",
                                    std::string("UPDATE kv SET value = 4294967301 WHERE key = 'Level'")}) {
        GameHarness h("level-unreadable");
        // The new game's reward board opens first; the notice waits for it to close.
        EXPECT_EQ(restoredFarm(h, edit)["ui"]["openPopups"], nlohmann::json::array({"PopupReward"})) << edit;
        ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
        const nlohmann::json farm = h.state();
        EXPECT_NE(
            farm["ui"]["systemNotice"].get<std::string>().find("could not be read: its level cannot be read"),
            std::string::npos)
            << edit;
        h.quit();
        engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
        EXPECT_EQ(store.getInt("Gold"), 4200) << edit;  // not written over by the new game
        h.start();
    }
}

TEST(Restore, RecordsThatCannotBeReadAreSkippedAndTheRestRestores) {
    GameHarness h("unreadable");
    h.newFarm();
    game::CropManager::Instance()->numberNgo = 7;
    leaveAndReturn(h);  // saved and topped up once
    // The 2000 gold of a new farm plus the 1000 added on the first return. With the top-up used up
    // here, the 1234 written below can be expected back unchanged.
    ASSERT_EQ(h.state()["gold"], 3000);
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) {
        s.setString("Patch1enable", "maybe");  // neither True nor False
        s.setString("luami", "six");           // a number stored as a text
        s.setString("Carstate", "yes");
        s.setString("TimeBegin", "yesterday");
        s.setInt("Gold", 1234);
    });
    h.start();
    h.farm();
    EXPECT_EQ(h.state()["gold"], 1234);
    EXPECT_EQ(h.state()["silo"]["numberLuaMi"], 0);  // the set-up value
    EXPECT_EQ(h.state()["silo"]["numberNgo"], 7);
    EXPECT_EQ(h.state()["plots"][1]["active"], true);  // as the scene sets it up
    EXPECT_EQ(h.state()["plots"][0]["active"], true);
    EXPECT_EQ(h.state()["car"]["state"], false);
    EXPECT_EQ(h.engine().store().getString("TimeBegin"), "yesterday");  // not refreshed from garbage
}

// A name written by another program (or a damaged disk) whose bytes are not UTF-8: the crop and the
// machine's product keep their set-up values, the log says why, and the state still prints.
TEST(Restore, ASavedTextThatIsNotUtf8KeepsItsSetUpValueAndIsLogged) {
    GameHarness h("not-utf8");
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) {
        s.setInt("Level", 5);
        s.setInt("Gold", 4200);
        s.setString("Patch0enable", "True");
        s.setString("Patch0state", "True");
        s.setString("Patch0namechild",
                    "Wh\xC3"
                    "eat");
        s.setString("Machines0enable", "True");
        s.setInt("Machines0process", 0);
        s.setString("Machines00processFodd", "Chicken\xFF Feed");
        s.setInt("Machines00timeFood", 19);
    });
    h.start();
    h.farm();
    const nlohmann::json farm = h.state();
    EXPECT_EQ(farm["gold"], 4200);
    EXPECT_EQ(farm["plots"][0]["crop"], "");
    EXPECT_EQ(farm["machines"][0]["processFodd"][0], "");
    EXPECT_NO_THROW((void)farm.dump());  // nothing of it is left in the state
    const auto logged = [&h](const std::string& line) {
        const auto lines = h.log().recent();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(logged("warning: the saved Patch0namechild is not UTF-8 text; skipped"));
    EXPECT_TRUE(logged("warning: the saved Machines00processFodd is not UTF-8 text; skipped"));
}

TEST(Restore, AFarmThatCannotBeReadIsNeverWrittenOver) {
    GameHarness h("keep");
    h.newFarm();
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) { s.setString("Level", "twelve"); });
    h.start();
    h.newFarm();
    EXPECT_NE(h.state()["ui"]["systemNotice"].get<std::string>().find("could not be read"),
              std::string::npos);
    h.quit();  // quitting saves, unless that would write over the stored farm
    engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
    EXPECT_EQ(store.getString("Level"), "twelve");
    EXPECT_EQ(store.getInt("Gold"), 2000);
    h.start();
}

TEST(Restore, ADamagedFileIsLeftAsItIs) {
    GameHarness h("damaged");
    h.quit();
    const auto file = app::DataFolder::storeFile(h.dir());
    std::filesystem::remove(file);
    {
        std::ofstream out(file, std::ios::binary);
        // A SQLite database begins with a fixed header text, so a file of nothing but x is refused
        // as soon as it is read.
        out << std::string(4096, 'x');
    }
    h.start();
    h.newFarm();
    EXPECT_NE(h.state()["ui"]["systemNotice"].get<std::string>().find(
                  "could not be read: the save file is damaged (file is not a database)"),
              std::string::npos);
    EXPECT_NE(h.state()["store"]["problem"].get<std::string>().find("damaged"), std::string::npos);
    h.quit();
    // Compares the whole file after a new farm has been played and quit, so even a partial write
    // or an attempt to rebuild the database would show.
    std::ifstream in(file, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, std::string(4096, 'x'));
    h.start();
}

TEST(Restore, TimeBeginIsRefreshedOnceADayHasPassed) {
    struct Case {
        int64_t after;
        bool refreshed;
    };
    for (const Case c : {Case{86399, false}, Case{86400, true}}) {
        GameHarness h("timebegin-" + std::to_string(c.after));
        h.newFarm();
        h.quit();
        editStore(h, [](engine::KeyValueStore& s) { s.setString("TimeBegin", "2026-12-24 10:00:00"); });
        h.clock().set(*engine::DateTime::parse("2026-12-24 10:00:00"));
        h.clock().shift(c.after);
        h.start();
        h.farm();
        const std::string now = h.clock().nowLocal().toText();
        EXPECT_EQ(h.engine().store().getString("TimeBegin") == now, c.refreshed) << c.after;
        EXPECT_EQ(h.engine().store().getString("TimeBegin") == "2026-12-24 10:00:00", !c.refreshed)
            << c.after;
    }
}

TEST(Restore, AHiddenPenWritesOnlyItsFlag) {
    GameHarness h("pen-flag");
    h.newFarm();
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) {
        // Plants positions for a pen that is hidden, to see whether saving touches them. Both
        // numbers are exact in binary, so the stored 12.5 can be compared with plain equality.
        s.setFloat("Barn0posx", 12.5F);
        s.setFloat("Barn0posy", -3.0F);
    });
    h.start();
    h.farm();
    h.quit();
    engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
    EXPECT_EQ(store.getString("Barn0enable"), "False");
    EXPECT_EQ(store.getFloat("Barn0posx"), 12.5F);  // the hidden pen left its old keys alone
    // The contrast: a pen that is shown writes its position along with its flag.
    EXPECT_EQ(store.getString("Barn6enable"), "True");
    EXPECT_TRUE(store.hasKey("Barn6posx"));
    h.start();
}

}  // namespace
