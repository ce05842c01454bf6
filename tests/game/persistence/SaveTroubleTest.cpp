// A save file the game cannot write, found out as the farm opens or when a save fails: the player is
// told why, the farm on disk stays the last whole save, and nothing of the visit is lost while it lasts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/DataFolder.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/economy/GameManager.hpp"
#include "support/GameHarness.hpp"
#include "support/ImmutableFile.hpp"
#include "support/SmallDisk.hpp"

namespace {

using testing_support::GameHarness;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string systemNotice(GameHarness& h) {
    return h.state()["ui"]["systemNotice"].get<std::string>();
}

bool logged(GameHarness& h, const std::string& part) {
    for (const std::string& line : h.log().recent()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// The pause button, then yes on the leave confirmation.
void leaveFarm(GameHarness& h) {
    ASSERT_TRUE(h.tap("ui:btnPause"));
    h.seconds(0.4);
    ASSERT_TRUE(h.tap("ui:PopupExitGame/btnYes"));
    h.seconds(1.0);
}

std::string sceneName(GameHarness& h) {
    return h.state()["scene"].get<std::string>();
}

TEST(SaveTrouble, AnImmutableSaveIsToldAsTheFarmOpensAndTheFarmShowsAsItWasRead) {
    GameHarness h("immutable");
    h.newFarm();
    h.quit();
    const auto file = app::DataFolder::storeFile(h.dir());
    const std::string saved = contentOf(file);
    const testing_support::ImmutableFile lock(file);
    if (!lock.problem().empty()) GTEST_SKIP() << lock.problem();
    h.start();
    h.farm();
    h.seconds(2.0);
    EXPECT_EQ(
        systemNotice(h),
        "Your farm cannot be saved: the save file cannot be written (the file is marked immutable). You can "
        "play on, but this visit will not be kept.");
    EXPECT_TRUE(logged(h, "the farm cannot be saved: the save file cannot be written"));
    // The farm as it was read, not a new one: no first reward, the purse of the saved farm.
    EXPECT_EQ(h.state()["level"], 1);
    EXPECT_EQ(h.state()["gold"], 3000);
    EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupNotifiSystem"}));
    ASSERT_TRUE(h.tap("ui:PopupNotifiSystem/btnYes"));
    h.seconds(0.5);
    leaveFarm(h);  // the player was told: leaving goes on to the lobby
    EXPECT_EQ(sceneName(h), "Menu");
    h.quit();
    EXPECT_EQ(contentOf(file), saved);
    h.start();
}

TEST(SaveTrouble, ASaveOnAFullDiskIsToldAndTheNextLeaveSavesAgain) {
    GameHarness h("full-disk");
    h.quit();
    testing_support::SmallDisk disk(h.dir(), 512 * 1024);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    h.start();
    h.newFarm();
    game::GameManager::Instance()->gold = 2345;
    disk.fill();
    leaveFarm(h);
    EXPECT_EQ(sceneName(h), "Tillhaven");  // leaving would lose the visit
    EXPECT_EQ(
        systemNotice(h),
        "Your farm could not be saved: the save file cannot be written (the disk is full). The last save is "
        "kept; leave the farm again to try once more.");
    EXPECT_TRUE(logged(h, "the farm could not be saved: the save file cannot be written (the disk is full)"));
    // The file keeps the first level's whole save.
    EXPECT_EQ(engine::SqliteStore(app::DataFolder::storeFile(h.dir())).getInt("Gold"), 2000);
    ASSERT_TRUE(h.tap("ui:PopupNotifiSystem/btnYes"));
    h.seconds(0.5);
    disk.release();
    leaveFarm(h);
    EXPECT_EQ(sceneName(h), "Menu");
    EXPECT_EQ(engine::SqliteStore(app::DataFolder::storeFile(h.dir())).getInt("Gold"), 2345);
}

TEST(SaveTrouble, AFailedAutosaveIsToldOnceAndTheNextMinuteSavesAgain) {
    GameHarness h("autosave-full-disk");
    h.quit();
    testing_support::SmallDisk disk(h.dir(), 512 * 1024);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    h.start();
    h.newFarm();
    game::GameManager::Instance()->gold = 2345;
    disk.fill();
    h.seconds(61.0);
    EXPECT_EQ(
        systemNotice(h),
        "Your farm could not be saved: the save file cannot be written (the disk is full). The last save is "
        "kept; the game tries again every minute.");
    ASSERT_TRUE(h.tap("ui:PopupNotifiSystem/btnYes"));
    // The next minute fails as well, and says nothing more.
    h.seconds(61.0);
    EXPECT_EQ(systemNotice(h), "");
    EXPECT_EQ(engine::SqliteStore(app::DataFolder::storeFile(h.dir())).getInt("Gold"), 2000);
    disk.release();
    h.seconds(61.0);
    EXPECT_EQ(engine::SqliteStore(app::DataFolder::storeFile(h.dir())).getInt("Gold"), 2345);
    EXPECT_EQ(sceneName(h), "Tillhaven");
}

TEST(SaveTrouble, AFarmOnAReadOnlyDiskIsReadAndNeverCalledDamaged) {
    GameHarness h("read-only-disk");
    h.quit();
    testing_support::SmallDisk disk(h.dir(), 512 * 1024);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    h.start();
    h.newFarm();
    h.quit();
    ASSERT_TRUE(disk.makeReadOnly());
    h.start();
    h.farm();
    h.seconds(2.0);
    EXPECT_EQ(systemNotice(h),
              "Your farm cannot be saved: the save file cannot be written (the file is on a read-only disk). "
              "You can "
              "play on, but this visit will not be kept.");
    EXPECT_EQ(h.state()["gold"], 3000);
}

}  // namespace
