#pragma once

#include "engine/ui/PointerTarget.hpp"

namespace game {

class PopupOrDer;

// The pick button of a tile of the order board: picks one unit of the tile's good; while the pointer
// hovers over the tile, the board names its good.
class Vend final : public engine::PointerTarget {
  public:
    // The order board the tile is on.
    PopupOrDer* board = nullptr;

    void OnClick();
    void onPointerEnter(const engine::PointerEvent& e) override;
    void onPointerExit(const engine::PointerEvent& e) override;
};

}  // namespace game
