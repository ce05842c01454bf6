/*
 * Draws the building parts that painters put together: walls, roofs, windows, doors, fences,
 * signs, steam and chimneys. Each method works only from its arguments and paints straight onto
 * the sketch, keeping nothing between calls, so the caller's order decides what covers what.
 * Heights grow downward, so a ridge or chimney top has a smaller value than its eaves or bottom.
 */
#include "frontend/BuildingKit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {

using P = Palette;

void BuildingKit::plankWall(const Sketch& s, double x, double y, double w, double h, Rgb wood) {
    s.roundedRect(x, y, w, h, 2);
    s.shade(wood);
    // Planks are about 9 wide and never fewer than two; a wall 80 wide gets 8, with 7 seams 10
    // apart.
    const int planks = std::max(2, static_cast<int>(w / 9));
    for (int i = 1; i < planks; ++i) {
        const double px = x + w * i / planks;
        s.line({px, y + 2}, {px, y + h - 2}, 1.2, wood.darker(0.3), 0.6);
    }
}

void BuildingKit::brickWall(const Sketch& s, double x, double y, double w, double h) {
    s.roundedRect(x, y, w, h, 2);
    s.shade(P::kBrick);
    // The last row's joints can pass the wall's foot: at a height of 30 the fifth row starts at 28
    // and reaches 35. The clip trims them.
    s.isolated([&] {
        s.roundedRect(x, y, w, h, 2);
        cairo_clip(s.cr());
        const double bh = 7;
        for (int row = 0; y + row * bh < y + h; ++row) {
            const double ry = y + row * bh;
            s.line({x, ry}, {x + w, ry}, 1.1, P::kWall, 0.7);
            // Odd rows start half a brick along, so the joints are staggered.
            for (double bx = x + (row % 2 == 0 ? 0 : 7); bx < x + w; bx += 14) {
                s.line({bx, ry}, {bx, ry + bh}, 1.1, P::kWall, 0.7);
            }
        }
    });
    s.roundedRect(x, y, w, h, 2);
    s.outline(s.line());
}

// The eaves overhang the wall by 4 on each side; x and w are the wall's own.
void BuildingKit::roof(const Sketch& s, double x, double w, double eaves, double ridge, Rgb tiles) {
    s.polygon({{x - 4, eaves}, {x + w * 0.5, ridge}, {x + w + 4, eaves}});
    s.shade(tiles);
    // Rows of tiles as soft lines parallel to the eaves.
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        const double yy = eaves + (ridge - eaves) * t;
        // Half the roof's width at this height, shrinking evenly to nothing at the ridge. With w
        // 76, eaves 48 and ridge 10, the middle line lies at 29 and runs 19 each way from the
        // centre.
        const double half = (w * 0.5 + 4) * (1 - t);
        s.line({x + w * 0.5 - half + 2, yy}, {x + w * 0.5 + half - 2, yy}, 1.3, tiles.darker(0.25), 0.5);
    }
}

// The box given is the glass; the frame adds 2 all round. The bars come last to lie over the glass
// and its gloss, which a lit window omits.
void BuildingKit::window(const Sketch& s, double x, double y, double w, double h, bool lit) {
    s.roundedRect(x - 2, y - 2, w + 4, h + 4, 2);
    s.shade(P::kCream);
    s.roundedRect(x, y, w, h, 1.5);
    s.shade(lit ? Rgb::hex(0xffd866) : Rgb::hex(0x8fc9ee));
    if (!lit) s.gloss(x + 1, y + 1, w * 0.45, h - 2, 1, 0.6);
    s.line({x + w / 2, y}, {x + w / 2, y + h}, 1.3, P::kCream);
    s.line({x, y + h / 2}, {x + w, y + h / 2}, 1.3, P::kCream);
}

void BuildingKit::door(const Sketch& s, double x, double y, double w, double h, Rgb wood) {
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    // A half circle over the top, as wide as the door, so y is the arch's highest point and h
    // should be at least w / 2.
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    s.shade(wood);
    s.dot(x + w * 0.78, y + h * 0.6, std::max(1.2, w * 0.07), P::kGold);
}

// y is the ground line and the fence rises from it; height must be above zero, since it sets the
// spacing by division.
void BuildingKit::fence(const Sketch& s, double x0, double x1, double y, double height, Rgb wood) {
    const double post = std::max(3.0, height * 0.28);
    s.roundedRect(x0, y - height * 0.75, x1 - x0, height * 0.16, 1.5);
    s.shade(wood);
    s.roundedRect(x0, y - height * 0.38, x1 - x0, height * 0.16, 1.5);
    s.shade(wood);
    const int posts = std::max(2, static_cast<int>((x1 - x0) / (height * 0.9)));
    for (int i = 0; i <= posts; ++i) {
        // Taking one post's width off the span makes the last post end exactly at x1. The loop
        // includes both ends, so it draws posts + 1 of them.
        const double px = x0 + (x1 - x0 - post) * i / posts;
        s.polygon({{px, y},
                   {px, y - height + post * 0.5},
                   {px + post * 0.5, y - height},
                   {px + post, y - height + post * 0.5},
                   {px + post, y}});
        s.shade(wood.lighter(0.08));
    }
}

void BuildingKit::sign(const Sketch& s, double cx, double cy, double r, std::string_view glyph) {
    s.roundedRect(cx - r * 0.12, cy, r * 0.24, r * 1.5, 1);
    s.shade(P::kWoodDark);
    s.ellipse(cx, cy, r, r);
    s.shade(P::kParchment);
    s.emoji(glyph, cx, cy, r * 1.45);
}

void BuildingKit::steam(const Sketch& s, double x, double y, double size) {
    // Offsets and scale in units of size: the puffs grow as they rise. At size 10 the last is 15
    // up, with radii 4.4 and 4.
    const double puffs[][3] = {{0, 0, 0.5}, {0.35, -0.7, 0.65}, {-0.1, -1.5, 0.8}};
    for (const auto& p : puffs) {
        s.ellipse(x + p[0] * size, y + p[1] * size, size * p[2] * 0.55, size * p[2] * 0.5);
        s.fillKeep(P::kWhite, 0.85);
        s.outline(s.line() * 0.6, P::kStone, 0.5);
    }
}

void BuildingKit::chimney(const Sketch& s, double x, double top, double bottom, double w) {
    s.roundedRect(x, top, w, bottom - top, 1.5);
    s.shade(P::kBrick);
    // The cap reaches 3 above top and 2 past each side.
    s.roundedRect(x - 2, top - 3, w + 4, 5, 1.5);
    s.shade(P::kStoneDark);
}

}  // namespace frontend
