#pragma once

#include "engine/core/Component.hpp"

namespace game {

class PopupOrDer;

// The pick button of a tile of the order board: picks one unit of the tile's good.
class Vend final : public engine::Component {
  public:
    // The order board the tile is on.
    PopupOrDer* board = nullptr;

    void OnClick();
};

}  // namespace game
