#include <gtest/gtest.h>

#include <fstream>

#include "app/DataFolder.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/core/CropManager.hpp"
#include "game/core/GameManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// Changes the saved store between two runs of the game, as another program (or a damaged disk) would.
void editStore(const GameHarness& h, const std::function<void(engine::KeyValueStore&)>& edit) {
    engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
    ASSERT_FALSE(store.problem());
    edit(store);
    ASSERT_TRUE(store.save());
}

void leaveAndReturn(GameHarness& h) {
    h.quit();
    h.start();
    h.farm();
}

TEST(Restore, ALevelWithoutGoldIsNoSavedFarm) {
    GameHarness h("no-gold");
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) {
        s.setInt("Level", 1);
        s.setString("TimeBegin", "2026-12-24 09:00:00");
    });
    h.start();
    h.farm();
    EXPECT_EQ(h.state()["level"], 0);
    h.seconds(1.6);
    EXPECT_EQ(h.state()["level"], 1);  // a new game starts again
    EXPECT_EQ(h.state()["gold"], 2000);
}

TEST(Restore, RecordsThatCannotBeReadAreSkippedAndTheRestRestores) {
    GameHarness h("unreadable");
    h.newFarm();
    game::CropManager::Instance()->numberNgo = 7;
    leaveAndReturn(h);  // saved and topped up once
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

TEST(Restore, AFarmThatCannotBeReadIsNeverWrittenOver) {
    GameHarness h("keep");
    h.newFarm();
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) { s.setString("Level", "twelve"); });
    h.start();
    h.farm();
    h.seconds(2.0);
    EXPECT_NE(h.state()["ui"]["systemNotice"].get<std::string>().find("could not be read"), std::string::npos);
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
        out << std::string(4096, 'x');
    }
    h.start();
    h.newFarm();
    EXPECT_NE(h.state()["ui"]["systemNotice"].get<std::string>().find("could not be read"), std::string::npos);
    EXPECT_NE(h.state()["store"]["problem"].get<std::string>().find("damaged"), std::string::npos);
    h.quit();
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
        EXPECT_EQ(h.engine().store().getString("TimeBegin") == "2026-12-24 10:00:00", !c.refreshed) << c.after;
    }
}

TEST(Restore, AHiddenPenWritesOnlyItsFlag) {
    GameHarness h("pen-flag");
    h.newFarm();
    h.quit();
    editStore(h, [](engine::KeyValueStore& s) {
        s.setFloat("Barn0posx", 12.5F);
        s.setFloat("Barn0posy", -3.0F);
    });
    h.start();
    h.farm();
    h.quit();
    engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
    EXPECT_EQ(store.getString("Barn0enable"), "False");
    EXPECT_EQ(store.getFloat("Barn0posx"), 12.5F);  // the hidden pen left its old keys alone
    EXPECT_EQ(store.getString("Barn6enable"), "True");
    EXPECT_TRUE(store.hasKey("Barn6posx"));
    h.start();
}

}  // namespace
