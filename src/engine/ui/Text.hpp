#pragma once

#include <string>

#include "engine/ui/UiGraphic.hpp"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// A line or block of text in the element's rectangle. Texts do not catch the pointer unless asked to.
class Text final : public UiGraphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 20.0F;  // canvas units
    TextAlign align = TextAlign::Centre;
    bool bold = false;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color::rgb(60, 40, 20);
};

}  // namespace engine
