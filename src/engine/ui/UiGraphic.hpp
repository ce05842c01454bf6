#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine {

// Something drawn on a canvas. A graphic that is a raycast target catches the pointer: it makes
// the pointer count as over the user interface and gives the press to its object's controls.
class UiGraphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
