#pragma once

#include <string>

#include "engine/math/Vec3.hpp"
#include "game/common/Singleton.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The farm's two short effects: the flying harvest icon and the star flash.
class FlashItem final : public Singleton<FlashItem> {
  public:
    static constexpr const char* kHavert = "Item/Havert";
    static constexpr const char* kStar = "Star";

    engine::GameObject* FlashHavert(engine::Vec3 position, const std::string& name);
    engine::GameObject* FlashStar(engine::Vec3 position);
};

}  // namespace game
