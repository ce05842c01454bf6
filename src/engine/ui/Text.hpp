#pragma once

#include <string>

#include "engine/ui/UiGraphic.hpp"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// Which way a text reads. Auto: as its first letter that has a way says (an Arabic word right to
// left, a Latin or Hangul one left to right; digits alone left to right). A text that reads right to
// left is shaped and laid out mirrored: what is aligned left in the box stands at its right.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

// A line or block of text in the element's rectangle. Texts do not catch the pointer unless asked to.
class Text final : public UiGraphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 20.0F;  // canvas units
    TextAlign align = TextAlign::Centre;
    TextDirection direction = TextDirection::Auto;
    bool bold = false;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color::rgb(60, 40, 20);
};

}  // namespace engine
