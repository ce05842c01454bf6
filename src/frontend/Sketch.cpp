/*
 * Draws shapes, glows, emoji and text on a cairo context, in whatever coordinates the caller has
 * set up. The shape methods replace the context's current path and the painting methods then work
 * on it, so a shape must be built before it is painted. Filling or outlining uses the path up,
 * while fillKeep leaves it in place; the shading methods rely on that to fill and then outline one
 * shape. Emoji arrive as images that are scaled to fit, and labels are laid out in device pixels
 * and scaled back to art units.
 */
#include "frontend/Sketch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "frontend/EmojiGlyphs.hpp"
#include "frontend/TextLayout.hpp"

namespace frontend {
namespace {

void setSource(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Device pixels per art unit, so text is rendered at the size it will show.
double deviceScale(cairo_t* cr) {
    // The vector (1, 1) has length sqrt 2, so dividing by that gives the plain scale: at three
    // pixels a unit it becomes (3, 3), and 4.243 / 1.414 = 3. Measuring a length keeps the result
    // the same under rotation. The floor keeps label's division by the scale finite.
    double dx = 1;
    double dy = 1;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::max(1e-3, std::hypot(dx, dy) / std::numbers::sqrt2);
}

// Paints an image of w x h pixels centred at (cx, cy), its longer side `size` art units.
void paintCentred(cairo_t* cr, cairo_surface_t* image, double cx, double cy, double size, double degrees,
                  double alpha) {
    const double w = cairo_image_surface_get_width(image);
    const double h = cairo_image_surface_get_height(image);
    // The longer side decides, so the proportions hold: a 128 x 64 image at size 32 gets s = 0.25
    // and covers 32 x 16 units.
    const double s = size / std::max(w, h);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * std::numbers::pi / 180.0);
    cairo_scale(cr, s, s);
    // Offset by half the image, so that the rotation and scaling above act about its centre and
    // not its corner.
    cairo_set_source_surface(cr, image, -w / 2, -h / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

void Sketch::roundedRect(double x, double y, double w, double h, double r) const {
    // A corner can't exceed half the shorter side, or the arcs would overlap: a 10 x 4 box asked
    // for r = 5 gets 2. The sides must not be negative, since std::clamp needs its bounds in
    // order.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    cairo_new_path(cr_);
    constexpr double kQuarter = std::numbers::pi / 2;
    // With y down the angles grow clockwise, starting at the top right corner; cairo joins each
    // arc to the one before with a straight line, which makes the sides.
    cairo_arc(cr_, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr_, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr_, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr_);
}

void Sketch::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A zero radius would make the matrix impossible to invert and put the context into an error
    // state, hence the tiny minimum.
    cairo_scale(cr_, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The path survives the restore, but the uneven scale does not, so a later outline has the
    // same width all the way round.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Sketch::polygon(std::initializer_list<Point> points) const {
    cairo_new_path(cr_);
    for (const Point& p : points)
        cairo_line_to(cr_, p.x, p.y);
    cairo_close_path(cr_);
}

void Sketch::smooth(std::initializer_list<Point> points) const {
    cairo_new_path(cr_);
    const std::vector<Point> p(points);
    const size_t n = p.size();
    // Fewer than three points leave the path empty, and painting it then draws nothing.
    if (n < 3) return;
    // A closed Catmull-Rom curve, each piece as the Bezier curve with the same ends and tangents.
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // The neighbours wrap round the list: with four points and i = 0 they are p[3], p[0], p[1]
        // and p[2]. Adding n before subtracting keeps the unsigned index from going below zero.
        const Point& a = p[(i + n - 1) % n];
        const Point& b = p[i];
        const Point& c = p[(i + 1) % n];
        const Point& d = p[(i + 2) % n];
        // The tangent at b is (c - a) / 2, and a Bezier control point lies a third of the tangent
        // from its end, hence the division by 6.
        cairo_curve_to(cr_, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                       c.y - (d.y - b.y) / 6, c.x, c.y);
    }
    cairo_close_path(cr_);
}

void Sketch::star(double cx, double cy, double outer, double inner, int points) const {
    cairo_new_path(cr_);
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate at equal angles: five points give ten corners 36
        // degrees apart. Subtracting a quarter turn puts the first one at the top.
        const double a = i * std::numbers::pi / points - std::numbers::pi / 2;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

void Sketch::fill(Rgb colour, double alpha) const {
    setSource(cr_, colour, alpha);
    cairo_fill(cr_);
}

void Sketch::fillKeep(Rgb colour, double alpha) const {
    setSource(cr_, colour, alpha);
    cairo_fill_preserve(cr_);
}

void Sketch::shade(Rgb base) const {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    // The gradient spans the height of the shape itself, so the path must be complete before this
    // call.
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = base.lighter(0.22);
    const Rgb bottom = base.darker(0.1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(g);
    outline(line_);
}

// One flat fill with no gradient; the outline is 0.55 of the usual width and takes its colour from
// the base.
void Sketch::shadeSoft(Rgb base) const {
    fillKeep(base);
    outline(line_ * 0.55, base.darker(0.4), 0.9);
}

void Sketch::shadeFlat(Rgb base) const {
    fillKeep(base);
    outline(line_);
}

void Sketch::outline(double width, Rgb colour, double alpha) const {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr_, width);
    setSource(cr_, colour, alpha);
    // Stroking clears the path, so any fill of the same shape has to come before it and keep the
    // path.
    cairo_stroke(cr_);
}

void Sketch::stroke(double width, Rgb colour, double alpha) const {
    outline(width, colour, alpha);
}

void Sketch::shadow(double cx, double cy, double rx, double ry, double alpha) const {
    isolated([&] {
        // A circle of radius 1 is stretched to rx by ry, so the radial gradient becomes elliptical
        // along with the shape and fades to nothing exactly at its edge.
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, std::max(rx, 1e-6), std::max(ry, 1e-6));
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.18, 0.12, 0.05, alpha);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.18, 0.12, 0.05, alpha * 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.18, 0.12, 0.05, 0);
        cairo_set_source(cr_, g);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_fill(cr_);
        cairo_pattern_destroy(g);
    });
}

void Sketch::glow(double cx, double cy, double radius, Rgb colour, double alpha) const {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    // The falloff is steeper near the middle: at alpha 0.8 the glow is down to 0.36 at 0.45 of the
    // radius, then fades to zero at the rim.
    cairo_pattern_add_color_stop_rgba(g, 0.45, colour.r, colour.g, colour.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr_, g);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
}

void Sketch::line(Point from, Point to, double width, Rgb colour, double alpha) const {
    cairo_new_path(cr_);
    cairo_move_to(cr_, from.x, from.y);
    cairo_line_to(cr_, to.x, to.y);
    stroke(width, colour, alpha);
}

void Sketch::dot(double cx, double cy, double r, Rgb colour, double alpha) const {
    ellipse(cx, cy, r, r);
    fill(colour, alpha);
}

void Sketch::gloss(double x, double y, double w, double h, double r, double alpha) const {
    isolated([&] {
        roundedRect(x, y, w, h, r);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr_, g);
        cairo_fill(cr_);
        cairo_pattern_destroy(g);
    });
}

void Sketch::emoji(std::string_view glyph, double cx, double cy, double size, double degrees,
                   double alpha) const {
    cairo_surface_t* image = emoji_.glyph(glyph);
    if (image == nullptr) {
        // Without the emoji font the art still shows something round in its place.
        ellipse(cx, cy, size * 0.4, size * 0.4);
        shade(Palette::kStone);
        return;
    }
    paintCentred(cr_, image, cx, cy, size, degrees, alpha);
}

void Sketch::emojiIcon(std::string_view glyph, double size) const {
    const double cx = width_ / 2;
    // The heights assume a box 100 units tall, while the centre follows the width. At size 82 the
    // shadow lies at y = 88.5 and the emoji's box ends at 48 + 41 = 89, so it seems to stand on
    // it. The shadow goes first to stay underneath.
    shadow(cx, 50 + size * 0.47, size * 0.36, size * 0.07, 0.3);
    emoji(glyph, cx, 48, size);
}

void Sketch::label(std::string_view text, double cx, double cy, double size, Rgb colour, bool bold,
                   double outlineWidth, Rgb outlineColour) const {
    // Laid out at the size it will show in pixels, so the glyphs are hinted for it.
    const double scale = deviceScale(cr_);
    TextLayout::Block block;
    block.text = text;
    // At size 20 and scale 1.5 the text is laid out 30 pixels high. Tiny text is held at one
    // pixel, but an outline under half a pixel rounds to 0.
    block.pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
    block.bold = bold;
    block.outline = static_cast<int>(std::lround(outlineWidth * scale));
    const TextLayout laid(fonts_, block);
    if (!laid.valid()) return;
    isolated([&] {
        // The last transform acts first: the block is centred on the origin in pixels, shrunk back
        // to art units, then moved to (cx, cy).
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, 1 / scale, 1 / scale);
        cairo_translate(cr_, -laid.width() / 2.0, -laid.height() / 2.0);
        laid.paint(cr_, colour, outlineColour);
    });
}

}  // namespace frontend
