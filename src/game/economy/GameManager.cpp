/*
 * Applies the level rule: experience gathers until it reaches hasExperienced, then the level rises
 * by one and the next threshold is worked out from the current one. CheckLevel does this, then
 * tells the journal and the scene.
 */
#include "game/economy/GameManager.hpp"

#include <limits>

#include "engine/services/Saturating.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/FarmJournal.hpp"

namespace game {

int32_t GameManager::ExperienceOf(std::string_view crop) {
    const ItemKind* item = ItemKinds::Find(crop);
    return item != nullptr ? item->cutExperience : 0;
}

// Thresholds build on each other, so levels must be taken in order: 10 at level 1, 30 at 2, 90 at
// 5, 130 at 6.
int32_t GameManager::NextThreshold(int32_t level, int32_t previous) {
    using engine::sat::add;
    if (level <= 1) return 10;
    if (level <= 5) return add(previous, 20);
    if (level <= 10) return add(previous, 40);
    if (level <= 15) return add(previous, 60);
    if (level <= 20) return add(previous, 110);
    if (level <= 25) return add(previous, 200);
    if (level <= 30) return add(previous, 300);
    if (level <= 35) return add(previous, 500);
    if (level <= 39) return add(previous, 700);
    if (level == 40) return add(previous, 900);
    if (level <= 45) return add(previous, 1000);
    if (level == 46) return previous;
    return add(previous, engine::sat::add(10000, engine::sat::mul(10, level)));
}

int32_t GameManager::MaxLevel() {
    static const int32_t last = [] {
        int32_t level = 1;
        int32_t threshold = NextThreshold(1, 0);
        for (;;) {
            const int32_t next = NextThreshold(level + 1, threshold);
            // The sums saturate, so reaching the 32-bit maximum marks the end of the table and
            // ends the loop.
            if (next == std::numeric_limits<int32_t>::max()) return level;
            ++level;
            threshold = next;
        }
    }();
    return last;
}

void GameManager::CreatExperience(std::string_view name) {
    engine::sat::addTo(experience, ExperienceOf(name));
    CheckLevel();
}

void GameManager::CheckLevel() {
    if (experience < hasExperienced) return;
    // Surplus is not carried over: 35 against a threshold of 30 gives one level and restarts at 0.
    experience = 0;
    engine::sat::addTo(level, 1);
    // Must follow the level's rise, as the new threshold depends on the level just reached.
    ExperiencedOverLevel();
    // In the book before the reward, whose gold it notes itself and which may commit the farm.
    FarmJournal::Note(JournalKind::Level, "", level, 0, 0);
    if (gameScene == nullptr) return;
    gameScene->RewardGame(level);
    gameScene->ShowLevelUnlocks(level);
}

void GameManager::ExperiencedOverLevel() {
    hasExperienced = NextThreshold(level, hasExperienced);
}

void GameManager::TheFirstInGame() {
    level = 0;
    if (gameScene != nullptr) gameScene->RewardGame(0);
}

}  // namespace game
