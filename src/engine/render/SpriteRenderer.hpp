#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

// Draws a sprite, by name, in a box of `size` world units centred on the object (moved by `pivot`,
// 0..1 within the box). The front end's art catalogue knows how each name looks.
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    Color color = Color::white();
    // A second tint multiplied in, as a material's colour is.
    Color materialColor = Color::white();
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Vec2 size{1.0F, 1.0F};
    Vec2 pivot{0.5F, 0.5F};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
