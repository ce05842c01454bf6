#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/ui/Text.hpp"
#include "frontend/PangoPtr.hpp"
#include "frontend/Rgb.hpp"

namespace frontend {

class FontLibrary;

// A text laid out by Pango for a box of pixels: shaped, read in its own direction, wrapped at words
// when asked, and made smaller until it fits the box, so that it is never cut and never spills out.
//
// A text fits when its lines are no wider than the box and its ink, where the row puts it, stays
// within the box's height: the space a font keeps above and below its letters may reach past.
class TextLayout {
  public:
    struct Block {
        std::string_view text;
        int pixels = 0;  // the size asked for
        bool bold = false;
        bool wrap = false;  // at words, to the box's width
        // The box the text must fit; 0 or less: no bound that way.
        int boxWidth = 0;
        int boxHeight = 0;
        int outline = 0;  // at the size asked for; it shrinks with the text
        // 0 left, 1 centre, 2 right: where lines stand, read as a left-to-right reader would (a text
        // that reads right to left mirrors it).
        int column = 1;
        int row = 1;  // 0 top, 1 middle, 2 bottom: where the text stands in the box's height
        engine::TextDirection direction = engine::TextDirection::Auto;
    };
    // A rectangle in pixels from the text's box's top left corner.
    struct Area {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    // The smallest size a text is made down to; a text that does not fit at it does not fit.
    static constexpr int kSmallestPixels = 6;

    TextLayout(FontLibrary& fonts, const Block& block);

    // False when no font could be had (the library logged why).
    [[nodiscard]] bool valid() const { return layout_ != nullptr; }
    [[nodiscard]] int pixels() const { return pixels_; }
    [[nodiscard]] int outline() const { return outline_; }
    [[nodiscard]] bool fits() const { return fits_; }
    [[nodiscard]] bool rightToLeft() const { return rightToLeft_; }
    // The column as laid out: mirrored for a text that reads right to left.
    [[nodiscard]] int column() const { return column_; }
    [[nodiscard]] int lines() const;
    // Letters that no font has: each shows as a box.
    [[nodiscard]] int missingGlyphs() const;
    // The font families its letters are drawn in.
    [[nodiscard]] std::set<std::string> families() const;
    // The text's box: the extent of its lines, grown by the outline on every side.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // What the glyphs cover, their outline with them.
    [[nodiscard]] Area ink() const { return ink_; }
    // What a picture of the text must hold: its box, and the ink that reaches past it (a mark above a
    // letter).
    [[nodiscard]] Area picture() const { return picture_; }

    // Paints the text (outline first) with its box's top left corner at the origin of `cr`.
    void paint(cairo_t* cr, Rgb colour, Rgb outlineColour) const;

    // Whether a text of that direction reads right to left: with Auto, its first letter that has a
    // way says.
    [[nodiscard]] static bool readsRightToLeft(std::string_view text, engine::TextDirection direction);

  private:
    void layOutAt(int pixels, const Block& block);
    [[nodiscard]] bool fitsIn(const Block& block) const;

    LayoutPtr layout_;
    int pixels_ = 0;
    int outline_ = 0;
    bool fits_ = true;
    bool rightToLeft_ = false;
    int column_ = 1;
    int width_ = 0;
    int height_ = 0;
    Area ink_;
    Area picture_;
    // Where the lines' extent starts, from Pango's origin of the layout.
    int logicalX_ = 0;
    int logicalY_ = 0;
};

}  // namespace frontend
