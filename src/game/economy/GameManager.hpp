#pragma once

#include <cstdint>
#include <string_view>

#include "game/common/Singleton.hpp"

namespace game {

class BaseScene;

// The player's progress: level, gold, rubies, experience and the experience the next level needs,
// and the fireworks owned. It owns the level-up rule and the table of thresholds.
class GameManager final : public Singleton<GameManager> {
  public:
    int32_t level = 0;
    int32_t gold = 0;
    int32_t ruby = 0;
    int32_t experience = 0;
    int32_t hasExperienced = 0;
    int32_t countPhaoHoa = 0;
    BaseScene* gameScene = nullptr;

    // The experience of a harvested crop, then the level check.
    void CreatExperience(std::string_view name);
    // Levels up once if the threshold is reached.
    void CheckLevel();
    // Advances the threshold for the level just reached.
    void ExperiencedOverLevel();
    void TheFirstInGame();

    // Experience one harvest of the crop gives (0 for anything else).
    [[nodiscard]] static int32_t ExperienceOf(std::string_view crop);
    // The threshold after reaching `level`, from the previous one.
    [[nodiscard]] static int32_t NextThreshold(int32_t level, int32_t previous);
    // The last level of the threshold table: the one after it would need more experience than 32 bits
    // hold. A saved level above it cannot be the player's.
    [[nodiscard]] static int32_t MaxLevel();
};

}  // namespace game
