#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Makes sure the main-thread dispatcher exists when the scene starts.
class MasterManager final : public engine::Component {
  public:
    void awake() override;
};

}  // namespace game
