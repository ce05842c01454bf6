#pragma once

#include "frontend/SoundClip.hpp"

namespace frontend {

// The sounds of the farm's small rewards, made by the synthesiser: an obstacle bursting as it is
// cleared (a tree's crack and crash of leaves, a stone's rumble, a thud of earth) and the little
// fanfare of a new level.
class RewardSounds {
  public:
    enum class Material { Wood, Stone, Earth };

    [[nodiscard]] static SoundClip cleared(Material material);
    [[nodiscard]] static SoundClip levelUp();
};

}  // namespace frontend
