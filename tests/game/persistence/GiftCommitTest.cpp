#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/DataFolder.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/common/MainThreadManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/popups/PopupFreeCoin.hpp"
#include "game/services/VideoReward.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

constexpr const char* kStart = "2026-06-10 10:00:00";
constexpr const char* kToday = "2026-06-10";
constexpr const char* kChestKey = "06/10/2026freeCoinSignIn";

int32_t gold() {
    return game::GameManager::Instance()->gold;
}

// While the lobby shows, a video reward comes from the host and waits in the store for a farm.
void videoWaitsInTheLobby(GameHarness& h) {
    h.seconds(2.0);
    ASSERT_EQ(h.scene().name(), "Menu");
    game::MainThreadManager::ExecuteOnMainThread(game::VideoReward::Reward);
    h.frames(1);
    ASSERT_TRUE(h.engine().store().hasKey(game::VideoReward::kWaitingKey));
}

void takeTheChest(GameHarness& h) {
    ASSERT_TRUE(h.tap("ui:btnEvent"));
    h.seconds(0.4);
    ASSERT_TRUE(h.tap("ui:PopupFreeCoin/btnFreeGold"));
    h.seconds(0.4);
}

// Opens the gift box in its two taps; the gold it gave.
int32_t openTheGiftBox(GameHarness& h) {
    h.frames(2);
    const int32_t before = gold();
    EXPECT_TRUE(h.tap("ui:btnGift"));
    EXPECT_TRUE(h.tap("ui:btnGift"));
    return gold() - before;
}

std::unique_ptr<engine::SqliteStore> savedFile(GameHarness& h) {
    return std::make_unique<engine::SqliteStore>(app::DataFolder::storeFile(h.dir()));
}

// What a saved farm holds once it is past its first level: the purse of the first level with the gifts
// whose marks the file holds added, and the first level's plots and wheat.
void expectNoMarkWithoutItsGift(const engine::KeyValueStore& saved, bool videoWaited, int32_t boxGold,
                                const std::string& when) {
    SCOPED_TRACE(when);
    const bool chest = saved.getInt(kChestKey) == 1;
    const bool box = saved.getString("giftday") == kToday;
    if (saved.getInt("Level") < 1) {
        EXPECT_FALSE(saved.hasKey("Gold"));
        EXPECT_FALSE(chest);
        EXPECT_FALSE(box);
        return;
    }
    const bool video = videoWaited && !saved.hasKey(game::VideoReward::kWaitingKey);
    EXPECT_EQ(saved.getInt("Gold"), 2000 + (chest ? 15 : 0) + (box ? boxGold : 0) + (video ? 50 : 0));
    EXPECT_EQ(saved.getInt("Ruby"), 100 + (chest ? 5 : 0) + (video ? 20 : 0));
    EXPECT_EQ(saved.getInt("luami"), 6);
    EXPECT_EQ(saved.getInt("Nchuong0"), 6);
}

struct GiftCase {
    const char* name;
    bool videoWaited;
    // The mark the gift leaves in the store.
    const char* mark;
    // Plays up to just after the gift; the gold of the gift box when it opened.
    std::function<int32_t(GameHarness&)> play;
};

TEST(GiftCommit, ACrashRightAfterAGiftFindsTheGiftInTheFileWithItsMark) {
    const GiftCase cases[] = {
        {"the first level's reward", false, "Level",
         [](GameHarness& h) {
             h.farm();
             h.seconds(2.0);
             return 0;
         }},
        {"the free-coin chest", false, kChestKey,
         [](GameHarness& h) {
             h.newFarm();
             takeTheChest(h);
             return 0;
         }},
        {"the gift box", false, "giftday",
         [](GameHarness& h) {
             h.newFarm();
             return openTheGiftBox(h);
         }},
        // Any other commit (the sound button writes its setting at once) took the waiting reward's key
        // away before its gold was saved.
        {"a video reward that waited, then the sound button", true, "Sound",
         [](GameHarness& h) {
             videoWaitsInTheLobby(h);
             h.newFarm();
             EXPECT_TRUE(h.tap("ui:btnSound"));
             return 0;
         }},
    };
    for (const GiftCase& c : cases) {
        GameHarness h("gift-crash", kStart);
        const int32_t boxGold = c.play(h);
        h.crash();
        const auto saved = savedFile(h);
        EXPECT_TRUE(saved->hasKey(c.mark)) << c.name;
        EXPECT_EQ(saved->getInt("Level"), 1) << c.name;
        EXPECT_FALSE(saved->hasKey(game::VideoReward::kWaitingKey)) << c.name;
        expectNoMarkWithoutItsGift(*saved, c.videoWaited, boxGold, c.name);
    }
}

// A new farm's first minute with every gift it can get: a video reward that waited in the lobby, the
// first level, the chest, the gift box, the sound button, the first autosave and the quit. The gold
// the gift box gave.
int32_t firstMinute(GameHarness& h) {
    videoWaitsInTheLobby(h);
    h.newFarm();
    takeTheChest(h);
    const int32_t boxGold = openTheGiftBox(h);
    EXPECT_TRUE(h.tap("ui:btnSound"));
    h.seconds(60.0);
    h.quit();
    return boxGold;
}

void emptyFolder(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
}

// The process ends right after each commit in turn, as a crash would; the file it leaves holds every
// gift whose mark it holds.
TEST(GiftCommit, AKillAfterAnyCommitOfANewFarmsFirstMinuteLeavesNoMarkWithoutItsGift) {
    GameHarness h("gift-kills", kStart);
    const engine::DateTime start = *engine::DateTime::parse(kStart);
    int commits = 0;
    h.engine().store().setAfterCommit([&commits] { ++commits; });
    // The seed and the clock make every run the same: the same commits, the same gold in the box.
    const int32_t boxGold = firstMinute(h);
    ASSERT_GE(commits, 6);
    for (int n = 1; n <= commits; ++n) {
        emptyFolder(h.dir());
        h.clock().set(start);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            h.start();
            h.engine().store().setAfterCommit([n, seen = 0]() mutable {
                if (++seen == n) _exit(0);
            });
            firstMinute(h);
            _exit(3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not reach commit " << n;
        expectNoMarkWithoutItsGift(*savedFile(h), true, boxGold, "killed after commit " + std::to_string(n));
    }
    h.start();
}

}  // namespace
