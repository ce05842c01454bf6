#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "app/DataFolder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/JournalTable.hpp"
#include "game/persistence/AutoSave.hpp"
#include "game/persistence/Save.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// Marks the whole farm with one number, so a restore shows at once whether it came from one save.
void markFarm(GameHarness& h, int32_t generation) {
    game::GameManager& g = *game::GameManager::Instance();
    // The farm book has every change of the purse.
    game::FarmJournal::Note(game::JournalKind::Reward, "Mark", 1, generation - g.gold, 0);
    g.gold = generation;
    g.ruby = generation;
    game::BreedManager& barn = *game::BreedManager::Instance();
    for (const auto& c : game::BreedManager::Counters())
        barn.*c.member = generation;
    for (const char* pool : {"Farm/Dat", "Farm/TrangTri", "Farm/FruitTree"}) {
        for (engine::GameObject* child : h.scene().findPath(pool)->children()) {
            child->transform().setLocalPosition({static_cast<float>(generation), 1, 0});
        }
    }
}

// Saves whole farms, each marked with the next number, until it is killed.
[[noreturn]] void saveForever(GameHarness& h, int ready) {
    h.newFarm();
    int32_t generation = h.engine().store().getInt("Gold") + 1;
    markFarm(h, generation);
    game::Save::Instance()->SaveGame();
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(3);
    for (;;) {
        markFarm(h, ++generation);
        if (!game::Save::Instance()->SaveGame()) _exit(4);
    }
}

// Plays the farm, marking it anew every frame, while the autosave writes it after each minute of play
// and at each focus loss, until it is killed.
[[noreturn]] void autosaveForever(GameHarness& h, int ready) {
    h.newFarm();
    game::AutoSave& autosave = *game::AutoSave::Instance();
    int32_t generation = h.engine().store().getInt("Gold") + 1;
    bool told = false;
    for (;;) {
        markFarm(h, ++generation);
        if (generation % 2 == 0) {
            h.engine().setFocused(false);
            h.engine().setFocused(true);
        } else {
            // The last frame of a minute of play.
            autosave.played = game::AutoSave::kEverySeconds - GameHarness::kStep / 2;
        }
        h.frames(1);
        if (!told && autosave.saves > 0) {
            const char byte = 1;
            if (write(ready, &byte, 1) != 1) _exit(3);
            told = true;
        }
    }
}

// Every mark in the store carries the same number.
void expectOneSave(const std::filesystem::path& file, int round) {
    engine::SqliteStore store(file);
    ASSERT_FALSE(store.problem()) << *store.problem();
    const int32_t generation = store.getInt("Gold");
    ASSERT_GT(generation, 0) << "round " << round;
    // The book was written in the same commit: its gold adds up to the purse's.
    int32_t booked = 0;
    for (const auto& [id, line] : game::JournalTable::Lines(store).lines)
        booked += line.gold;
    EXPECT_EQ(booked, generation) << "round " << round;
    EXPECT_EQ(store.getInt("Ruby"), generation) << "round " << round;
    for (const auto& c : game::BreedManager::Counters()) {
        if (!c.saveKey.empty()) {
            ASSERT_EQ(store.getInt(c.saveKey), generation) << c.saveKey << ", round " << round;
        }
    }
    for (const char* prefix : {"Patch", "TrangTri", "Fruittree"}) {
        for (int n = 0; n < 20; ++n) {
            const std::string key = prefix + std::to_string(n) + "posx";
            ASSERT_EQ(store.getFloat(key), static_cast<float>(generation)) << key << ", round " << round;
        }
    }
}

// Runs `writer` in a child process on the harness's data folder, kills it at a random moment once it
// has said it is under way, and hands each round to `check`, as many rounds as asked.
void killAtRandomMoments(GameHarness& h, unsigned seed, int maxDelayMs, int rounds,
                         [[noreturn]] void (*writer)(GameHarness&, int),
                         const std::function<void(int round)>& check) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(1, maxDelayMs);
    for (int round = 0; round < rounds; ++round) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            h.start();
            writer(h, pipes[1]);
        }
        close(pipes[1]);
        char byte = 0;
        ASSERT_EQ(read(pipes[0], &byte, 1), 1) << "the writing process did not get under way";
        close(pipes[0]);
        usleep(static_cast<useconds_t>(delayMs(random)) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writing process ended by itself with " << WEXITSTATUS(status);
        check(round);
    }
}

TEST(SaveCrash, AKilledSaveLeavesTheOldFarmOrTheNewOneWhole) {
    GameHarness h("crash");
    h.quit();
    killAtRandomMoments(h, 12345, 60, 25, saveForever,
                        [&h](int round) { expectOneSave(app::DataFolder::storeFile(h.dir()), round); });
    h.start();
}

TEST(SaveCrash, AFarmKilledWhileItAutosavesRestoresWhole) {
    GameHarness h("autosave-crash");
    h.quit();
    killAtRandomMoments(h, 2026, 80, 12, autosaveForever, [&h](int round) {
        expectOneSave(app::DataFolder::storeFile(h.dir()), round);
        // The game itself restores that farm.
        const int32_t generation = engine::SqliteStore(app::DataFolder::storeFile(h.dir())).getInt("Gold");
        h.start();
        h.farm();
        // (The gold may have been topped up once; the barn's counters restore as saved.)
        for (const auto& c : game::BreedManager::Counters()) {
            if (!c.saveKey.empty()) {
                EXPECT_EQ(game::BreedManager::Instance()->*c.member, generation) << c.saveKey;
            }
        }
        EXPECT_EQ(h.scene().findPath("Farm/Dat")->child(0)->transform().localPosition().x,
                  static_cast<float>(generation))
            << "round " << round;
        h.quit();
    });
    h.start();
}

}  // namespace
