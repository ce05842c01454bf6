#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Marks the rain object of the farm, which the day-and-night manager shows and hides; how the rain
// looks is the scene's.
class Rain final : public engine::Component {};

}  // namespace game
