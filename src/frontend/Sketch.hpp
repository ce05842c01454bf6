#pragma once

#include <initializer_list>
#include <string_view>

#include "frontend/Palette.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

class EmojiGlyphs;
class FontLibrary;

struct Point {
    double x = 0;
    double y = 0;
};

// The drawing helpers every piece of art is made with, so that all of it shares one look: shapes
// filled with a gentle top-to-bottom shade and a soft warm outline, soft shadows, emoji placed by
// their centre and size. Coordinates are the art's own (y down); `line()` is the outline width.
class Sketch {
  public:
    Sketch(cairo_t* cr, double width, double height, double line, EmojiGlyphs& emoji, FontLibrary& fonts,
           double unit = 1.0)
        : cr_(cr), width_(width), height_(height), line_(line), unit_(unit), emoji_(emoji), fonts_(fonts) {}
    // A sketch on the same surface and with the same fonts, over another box.
    Sketch(cairo_t* cr, double width, double height, double line, const Sketch& like)
        : Sketch(cr, width, height, line, like.emoji_, like.fonts_, like.unit_) {}

    [[nodiscard]] cairo_t* cr() const { return cr_; }
    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double height() const { return height_; }
    [[nodiscard]] double line() const { return line_; }
    // For stretchable art: how many of its pixels one unit of the place it is shown in spans (a canvas
    // unit for the interface, a world unit on the farm), so borders, tufts and pebbles keep one size
    // whatever the size of the box.
    [[nodiscard]] double unit() const { return unit_; }

    // Paths: each replaces the current path.
    void roundedRect(double x, double y, double w, double h, double r) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    void polygon(std::initializer_list<Point> points) const;
    // A closed, rounded shape through the points in turn (bodies, heads, leaves).
    void smooth(std::initializer_list<Point> points) const;
    // A star of `points` points, its first straight up, reaching `outer` and cut in to `inner`.
    void star(double cx, double cy, double outer, double inner, int points) const;

    // Painting the current path.
    void fill(Rgb colour, double alpha = 1.0) const;
    void fillKeep(Rgb colour, double alpha = 1.0) const;
    // The house style: shaded from light at the top to a little darker at the bottom, then outlined.
    void shade(Rgb base) const;
    void shadeFlat(Rgb base) const;  // outlined, without the shading
    // For small living things (leaves, stalks): shaded, with a thin outline of their own darker colour.
    void shadeSoft(Rgb base) const;
    void outline(double width, Rgb colour = Palette::kOutline, double alpha = 0.9) const;
    void stroke(double width, Rgb colour, double alpha = 1.0) const;

    // Shapes in one call.
    void shadow(double cx, double cy, double rx, double ry, double alpha = 0.28) const;
    void glow(double cx, double cy, double radius, Rgb colour, double alpha) const;
    void line(Point from, Point to, double width, Rgb colour, double alpha = 1.0) const;
    void dot(double cx, double cy, double r, Rgb colour, double alpha = 1.0) const;
    // A glossy highlight across the top of a box, as on buttons and tiles.
    void gloss(double x, double y, double w, double h, double r, double alpha = 0.35) const;

    // A colour emoji centred at (cx, cy), `size` tall, turned by `degrees`.
    void emoji(std::string_view glyph, double cx, double cy, double size, double degrees = 0,
               double alpha = 1) const;
    // An emoji as an icon: large in a 100-unit box, on a soft shadow.
    void emojiIcon(std::string_view glyph, double size = 82) const;
    // A line of text at `size`, centred at (cx, cy), with an optional outline.
    void label(std::string_view text, double cx, double cy, double size, Rgb colour, bool bold = true,
               double outlineWidth = 0, Rgb outlineColour = Palette::kOutline) const;

    // Runs `paint` between cairo_save and cairo_restore.
    template <class Paint>
    void isolated(Paint&& paint) const {
        cairo_save(cr_);
        paint();
        cairo_restore(cr_);
    }

  private:
    cairo_t* cr_;
    double width_;
    double height_;
    double line_;
    double unit_;
    EmojiGlyphs& emoji_;
    FontLibrary& fonts_;
};

}  // namespace frontend
