#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

// Lays the active children of a user-interface element in rows of cells, centred, and sizes the
// element to hold them: a menu whose entries come and go stays tight around the ones it shows.
class GridLayout final : public Component {
  public:
    Vec2 cellSize{84.0F, 84.0F};
    float spacing = 8.0F;
    float padding = 10.0F;
    int columns = 3;

    void arrange();

    void onEnable() override { arrange(); }
    void update() override { arrange(); }
};

}  // namespace engine
