#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The pick button of a tile of the order board: picks one unit of the tile's good.
class Vend final : public engine::Component {
  public:
    void OnClick();
};

}  // namespace game
