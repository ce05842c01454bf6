#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec2.hpp"

namespace game {

// How each kind of pool child looks on the map: its picture, its size and its object tag, from its
// pool's row and its kind's row.
class PoolLooks {
  public:
    struct Look {
        std::string sprite;
        engine::Vec2 size;
        std::string_view tag;
    };
    [[nodiscard]] static Look Of(std::string_view kind);
    // The animal that lives in a pen ("ChickenCoop" → "Chicken").
    [[nodiscard]] static std::string_view AnimalOf(std::string_view pen);
};

}  // namespace game
