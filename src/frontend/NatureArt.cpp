/*
 * Paints the outdoor pictures with cairo and hands them to the art book under their names: fruit
 * trees by growth stage, wild obstacles, what clearing them leaves, and a cloud. addTo() is the
 * one way in, and it pairs the names with the painters above it. The drawing space is 100 high and
 * 100 times the given aspect wide, with y growing downwards. Shapes go down back to front, so
 * later ones hide the edges of earlier ones, and the order of the calls matters.
 */
#include "frontend/NatureArt.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/ArtBook.hpp"
#include "frontend/FruitArt.hpp"
#include "frontend/Scatter.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

// A round, leafy crown of overlapping puffs.
void crown(const Sketch& s, double cx, double cy, double r, Rgb leaf) {
    // Offsets are in units of r. The top puff sits at -0.45 with a half height of 0.55, so the
    // crown ends exactly one r above cy, which crownOf() relies on. Sideways it reaches 0.55 + 0.6
    // = 1.15 r.
    const std::vector<Point> puffs{{-0.55, 0.15},  {0.55, 0.15},  {0, -0.45},
                                   {-0.35, -0.25}, {0.35, -0.25}, {0, 0.2}};
    for (const Point& p : puffs) {
        s.ellipse(cx + p.x * r, cy + p.y * r, r * 0.6, r * 0.55);
        s.shade(leaf);
    }
    s.ellipse(cx - r * 0.25, cy - r * 0.45, r * 0.28, r * 0.16);
    s.fill(P::kWhite, 0.25);
}

void trunk(const Sketch& s, double cx, double top, double bottom, double w) {
    s.polygon({{cx - w * 0.5, bottom}, {cx - w * 0.3, top}, {cx + w * 0.3, top}, {cx + w * 0.5, bottom}});
    s.shade(P::kWoodDark);
}

// `name` serves twice: as the stem of the picture names in addTo() and as the name ripeFruit()
// hands to FruitArt. `bush` leaves out the trunk and gives the crown its own growth and place.
struct FruitTree {
    const char* name;
    Rgb leaf;
    Rgb blossom;
    bool bush;
};

struct Crown {
    double r;
    double cy;
};

// A tree at stage 2 has r = 14 + 12 = 26 and cy = 80 - 41.6 = 38.4. At stage 3, r is 32 and the
// same sum gives 28.8, which would put the top at -3.2, so the floor r + 3 = 35 takes over. A bush
// needs no floor: at stage 3 it has r = 31 and cy = 59.
Crown crownOf(const FruitTree& t, int stage) {
    const double r = t.bush ? 16.0 + stage * 5 : 14.0 + stage * 6;
    // The crown's top puff reaches a whole radius above its middle; it stays inside the picture.
    return {r, t.bush ? 90 - r * 1.0 : std::max(90 - r * 1.6 - 10, r + 3)};
}

// Stages 0 to 3; the grown tree's fruit is painted on its own (`ripeFruit`), as the game shows it.
void fruitTree(const Sketch& s, const FruitTree& t, int stage) {
    s.shadow(50, 90, 26 + stage * 6, 6);
    if (stage == 0) {
        s.line({50, 90}, {50, 60}, 3, P::kWoodDark);
        for (const double side : {-1.0, 1.0}) {
            s.ellipse(50 + side * 8, 60, 8, 4.5);
            s.shadeSoft(t.leaf);
        }
        s.ellipse(50, 54, 5, 7);
        s.shadeSoft(t.leaf);
        return;
    }
    const auto [r, cy] = crownOf(t, stage);
    if (!t.bush) trunk(s, 50, cy, 90, 10 + stage * 2);
    crown(s, 50, cy, r, t.leaf);
    // Blossom belongs to stage 2 alone; stage 3 paints only the leaves, for ripeFruit() to cover.
    if (stage == 2) {
        Scatter dots(11);
        for (int i = 0; i < 9; ++i)
            s.dot(50 + (dots.next() - 0.5) * r * 1.6, cy + (dots.next() - 0.6) * r * 1.1, 2.4, t.blossom);
    }
}

// The ripe fruit in the grown crown, over the tree's own picture.
void ripeFruit(const Sketch& s, const FruitTree& t) {
    // Stage 3 is fixed here because the fruit must land on the crown that fruitTree() draws at
    // that stage. For a tree that is r = 32 and cy = 35, so the first fruit sits at (34, 38.2).
    const auto [r, cy] = crownOf(t, 3);
    const std::vector<Point> at{{-0.5, 0.1}, {0.45, 0.0},   {0.0, -0.4}, {-0.15, 0.35},
                                {0.3, 0.4},  {-0.45, -0.3}, {0.5, -0.35}};
    for (const Point& p : at) {
        s.glow(50 + p.x * r, cy + p.y * r, r * 0.32, P::kWhite, 0.35);
        FruitArt::fruit(s, t.name, 50 + p.x * r, cy + p.y * r, r * 0.46);
    }
}

// Bark: a few darker grain lines down a trunk.
void bark(const Sketch& s, double cx, double top, double bottom, double w) {
    for (const double dx : {-0.25, 0.05, 0.3})
        s.line({cx + dx * w, top + 4}, {cx + dx * w * 1.2, bottom - 4}, 1.4, P::kWoodDark.darker(0.3), 0.55);
}

// A tree's foot: the trunk flaring into roots on the ground.
void rootedTrunk(const Sketch& s, double cx, double top, double ground, double w) {
    s.polygon({{cx - w * 1.1, ground},
               {cx - w * 0.55, ground - 6},
               {cx - w * 0.45, top},
               {cx + w * 0.45, top},
               {cx + w * 0.55, ground - 6},
               {cx + w * 1.1, ground},
               {cx + w * 0.2, ground - 2},
               {cx - w * 0.2, ground - 2}});
    s.shade(P::kWoodDark);
    bark(s, cx, top, ground, w);
}

// An old wild oak: a broad trunk and a crown of dark leaves, layered for depth.
void bigTree(const Sketch& s) {
    const double cx = s.width() / 2;
    s.shadow(cx, 92, 36, 7);
    rootedTrunk(s, cx, 50, 94, 12);
    s.line({cx + 3, 62}, {cx + 16, 50}, 5, P::kWoodDark);
    const Rgb leaf = Rgb::hex(0x4c9a38);
    // The darker puffs come first, as the shade behind the front ones. The middle one reaches down
    // to 46 + 19 = 65 and so covers the trunk's top at 50. The outer ones reach 22 + 17 * 1.05,
    // about 39.9, from the middle, just inside the half width of 42.
    const std::vector<std::pair<Point, double>> back{
        {{-22, 44}, 17}, {{22, 44}, 17}, {{0, 46}, 19}, {{-14, 24}, 18}, {{14, 24}, 18}};
    for (const auto& [p, r] : back) {
        s.ellipse(cx + p.x, p.y, r * 1.05, r);
        s.shade(leaf.darker(0.18));
    }
    const std::vector<std::pair<Point, double>> front{{{-10, 14}, 16}, {{10, 16}, 15}, {{-20, 34}, 14},
                                                      {{20, 33}, 14},  {{0, 30}, 17},  {{-4, 48}, 12},
                                                      {{12, 46}, 11}};
    for (const auto& [p, r] : front) {
        s.ellipse(cx + p.x, p.y, r * 1.05, r);
        s.shade(leaf);
    }
    Scatter light(7);
    for (int i = 0; i < 9; ++i) {
        s.ellipse(cx + light.between(-26, 22), light.between(10, 44), light.between(3, 6),
                  light.between(2, 3.5));
        s.fill(P::kWhite, 0.18);
    }
}

// A young pine: three tiers of needles on a thin trunk.
void smallTree(const Sketch& s) {
    const double cx = s.width() / 2;
    s.shadow(cx, 92, 24, 6);
    s.roundedRect(cx - 4, 72, 8, 22, 2);
    s.shade(P::kWoodDark);
    const Rgb needles = Rgb::hex(0x3f8a3a);
    // The lowest tier comes first, so that each later one overlaps the one below: the second ends
    // at 54 over a top at 50, the third at 34 over a top at 32.
    const double tiers[][3] = {{74, 26, 50}, {54, 21, 32}, {34, 15, 10}};  // bottom, half width, top
    for (const auto& t : tiers) {
        cairo_t* cr = s.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, cx, t[2]);
        cairo_line_to(cr, cx + t[1], t[0]);
        cairo_curve_to(cr, cx + t[1] * 0.5, t[0] + 5, cx - t[1] * 0.5, t[0] + 5, cx - t[1], t[0]);
        cairo_close_path(cr);
        s.shade(needles);
        s.polygon({{cx, t[2] + 3}, {cx - t[1] * 0.7, t[0] - 2}, {cx - t[1] * 0.25, t[0] - 1}});
        s.fill(P::kWhite, 0.16);
    }
}

// An old stump, weathered grey, with moss and toadstools: long since cut, now in the way.
void stump(const Sketch& s) {
    const double cx = s.width() / 2;
    const Rgb old = Rgb::hex(0x8a6a4a);
    s.shadow(cx, 88, 46, 8);
    s.polygon({{cx - 46, 92}, {cx - 28, 70}, {cx - 14, 88}});
    s.shade(old.darker(0.1));
    s.polygon({{cx + 46, 92}, {cx + 28, 68}, {cx + 14, 88}});
    s.shade(old.darker(0.1));
    s.polygon({{cx - 32, 90},
               {cx - 30, 34},
               {cx - 12, 28},
               {cx + 4, 34},
               {cx + 18, 26},
               {cx + 32, 34},
               {cx + 32, 90}});
    s.shade(old);
    bark(s, cx, 36, 88, 52);
    s.ellipse(cx, 33, 31, 10);
    s.shade(Rgb::hex(0xc9a57a));
    for (const double r : {0.62, 0.3}) {
        s.ellipse(cx, 33, 31 * r, 10 * r);
        s.outline(1.6, old, 0.9);
    }
    s.line({cx - 6, 33}, {cx + 14, 40}, 1.6, old.darker(0.3), 0.8);
    s.ellipse(cx - 18, 84, 14, 6);
    s.shadeSoft(P::kLeaf);
    s.ellipse(cx - 26, 44, 7, 9);
    s.shadeSoft(P::kLeafDark);
    // A toadstool is given by its x and cap radius. The stalk starts at 86 - r and is r + 5 long,
    // so both stand at 91 whatever their size.
    for (const auto& [x, r] : {std::pair{cx + 30.0, 7.0}, std::pair{cx + 40.0, 5.0}}) {
        s.roundedRect(x - 1.6, 86 - r, 3.2, r + 5, 1.5);
        s.fill(P::kCream);
        s.ellipse(x, 86 - r, r, r * 0.6);
        s.shadeSoft(P::kRoofRed);
        s.dot(x - r * 0.3, 85.5 - r, r * 0.22, P::kWhite);
    }
}

// A wild pond: water in a muddy bank, reeds at its back, lily pads with a flower.
void pond(const Sketch& s) {
    const double w = s.width();
    cairo_t* cr = s.cr();
    // Lays the outline only; the caller paints it. Cairo fixes a path's points under the transform
    // in force as they are added, so calling this again under a scale gives the same shape
    // smaller.
    const auto bank = [&](double grow) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.08 - grow, 58);
        cairo_curve_to(cr, w * 0.1 - grow, 26 - grow, w * 0.62, 14 - grow, w * 0.86 + grow, 34);
        cairo_curve_to(cr, w * 0.99 + grow, 48, w * 0.96 + grow, 82 + grow, w * 0.62, 90 + grow);
        cairo_curve_to(cr, w * 0.34, 98 + grow, w * 0.06 - grow, 88 + grow, w * 0.08 - grow, 58);
        cairo_close_path(cr);
    };
    bank(0);
    s.shade(P::kSoilLight);
    s.isolated([&] {
        // The water is the bank's outline shrunk about (w / 2, 58). At w = 150 its left edge moves
        // from 12 to 75 - 63 * 0.84, about 22, leaving a rim of mud 10 wide. The scaling must stay
        // inside isolated(), for what follows is placed in plain coordinates.
        cairo_translate(cr, w * 0.5, 58);
        cairo_scale(cr, 0.84, 0.78);
        cairo_translate(cr, -w * 0.5, -58);
        bank(0);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 96);
        cairo_pattern_add_color_stop_rgb(g, 0, P::kWater.r, P::kWater.g, P::kWater.b);
        cairo_pattern_add_color_stop_rgb(g, 1, P::kWaterDark.r, P::kWaterDark.g, P::kWaterDark.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        s.outline(s.line(), P::kWaterDark.darker(0.3), 0.8);
    });
    s.ellipse(w * 0.4, 48, 20, 4);
    s.fill(P::kWhite, 0.35);
    s.ellipse(w * 0.58, 70, 12, 2.5);
    s.fill(P::kWhite, 0.25);
    // The polygon starts at the pad's centre, so the part between its last corner and its second
    // stays open as a notch.
    for (const auto& [x, y, r] :
         {std::tuple{0.66, 62.0, 8.0}, std::tuple{0.3, 68.0, 6.5}, std::tuple{0.74, 74.0, 5.5}}) {
        s.polygon({{w * x, y},
                   {w * x + r, y - r * 0.25},
                   {w * x + r * 0.7, y + r * 0.55},
                   {w * x - r * 0.6, y + r * 0.55},
                   {w * x - r, y - r * 0.1},
                   {w * x - r * 0.5, y - r * 0.55}});
        s.shadeSoft(P::kLeaf);
    }
    s.dot(w * 0.67, 60, 3, P::kPink);
    s.dot(w * 0.67, 60, 1.3, P::kGold);
    // The tips drop by 4 from one reed to the next. Even reeds get a head, which starts 4 above
    // the tip and hangs 8 below it.
    for (int i = 0; i < 4; ++i) {
        const double x = w * 0.14 + i * 5.0;
        s.line({x, 52}, {x - 2 + i, 24.0 + i * 4}, 2.2, P::kLeafDark);
        if (i % 2 == 0) {
            s.roundedRect(x - 4 + i, 20.0 + i * 4, 5, 12, 2.5);
            s.shade(P::kWoodDark);
        }
    }
    s.ellipse(w * 0.9, 80, 7, 5);
    s.shade(P::kStone);
}

// A rock of uneven sides: its body, the light on its top and a darker flank.
void rock(const Sketch& s, double cx, double ground, double w, double h, Rgb stone, int seed) {
    Scatter bump(static_cast<uint32_t>(seed));
    // Shakes a measure by up to 12 percent either way. The widest shaken x is 0.42 * 1.12 = 0.47
    // of w, so the corners stay within the half width of 0.5.
    const auto j = [&](double v) { return v * bump.between(0.88, 1.12); };
    cairo_t* cr = s.cr();
    // The braces are evaluated left to right, so the seven shaken values are drawn in a set order;
    // adding or moving one changes the shaken corners after it.
    const Point p[] = {{cx - w * 0.5, ground - h * 0.18},    {cx - j(w * 0.42), ground - j(h * 0.7)},
                       {cx - j(w * 0.12), ground - h},       {cx + j(w * 0.25), ground - j(h * 0.92)},
                       {cx + w * 0.5, ground - j(h * 0.42)}, {cx + j(w * 0.42), ground}};
    cairo_new_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 1; i < std::size(p); ++i) {
        const Point& a = p[i - 1];
        const Point& b = p[i];
        cairo_curve_to(cr, a.x + (b.x - a.x) * 0.3, a.y + (b.y - a.y) * 0.1 - 2, b.x - (b.x - a.x) * 0.3,
                       b.y - 2, b.x, b.y);
    }
    cairo_line_to(cr, cx - w * 0.4, ground + 1);
    cairo_close_path(cr);
    s.shade(stone);
    s.polygon({{p[1].x + 3, p[1].y + 1},
               {p[2].x, p[2].y + 3},
               {p[3].x - 2, p[3].y + 3},
               {cx + w * 0.05, ground - h * 0.55},
               {cx - w * 0.3, ground - h * 0.5}});
    s.fill(P::kWhite, 0.22);
    s.polygon({{p[3].x, p[3].y + 4},
               {p[4].x - 2, p[4].y + 2},
               {p[5].x - 2, p[5].y - 2},
               {cx + w * 0.12, ground - h * 0.3}});
    s.fill(stone.darker(0.35), 0.35);
}

void bigStone(const Sketch& s) {
    const double cx = s.width() / 2;
    s.shadow(cx, 90, cx * 0.9, 8);
    rock(s, cx - 4, 92, 96, 78, P::kStone, 3);
    s.line({cx - 10, 36}, {cx - 2, 52}, 1.8, P::kStoneDark.darker(0.3), 0.8);
    s.line({cx - 2, 52}, {cx + 8, 58}, 1.8, P::kStoneDark.darker(0.3), 0.8);
    s.ellipse(cx - 16, 30, 14, 5);
    s.shadeSoft(P::kLeaf);
    s.ellipse(cx + 14, 29, 8, 3.5);
    s.shadeSoft(P::kLeafDark);
    rock(s, cx + 46, 94, 26, 20, P::kStone.lighter(0.08), 9);
    rock(s, cx - 50, 95, 18, 13, P::kStone.darker(0.05), 5);
}

void smallStone(const Sketch& s) {
    const double cx = s.width() / 2;
    s.shadow(cx, 88, cx * 0.85, 7);
    rock(s, cx - 12, 88, 58, 46, P::kStone, 4);
    rock(s, cx + 24, 90, 36, 28, P::kStone.lighter(0.1), 8);
    s.ellipse(cx - 18, 48, 9, 3.5);
    s.shadeSoft(P::kLeaf);
}

// What a cleared tree leaves: a low stump, freshly cut, in its sawdust.
void cutStump(const Sketch& s) {
    const double cx = s.width() / 2;
    s.shadow(cx, 70, cx * 0.8, 14, 0.22);
    Scatter dust(5);
    for (int i = 0; i < 14; ++i)
        s.dot(cx + dust.between(-cx * 0.8, cx * 0.8), dust.between(62, 84), dust.between(1.5, 3),
              P::kWoodLight, 0.9);
    s.polygon({{cx - 44, 80}, {cx - 30, 62}, {cx - 20, 76}});
    s.shade(P::kWoodDark);
    s.polygon({{cx + 44, 80}, {cx + 30, 62}, {cx + 20, 76}});
    s.shade(P::kWoodDark);
    s.roundedRect(cx - 30, 38, 60, 36, 8);
    s.shade(P::kWoodDark);
    bark(s, cx, 40, 74, 48);
    s.ellipse(cx, 38, 30, 12);
    s.shade(Rgb::hex(0xf0d3a0));
    for (const double r : {0.66, 0.36}) {
        s.ellipse(cx, 38, 30 * r, 12 * r);
        s.outline(1.4, P::kWood, 0.8);
    }
}

// What a filled pond leaves: a patch of fresh, damp earth raked level.
void earth(const Sketch& s) {
    const double cx = s.width() / 2;
    s.ellipse(cx, 56, cx * 0.94, 32);
    s.shade(P::kSoil);
    s.ellipse(cx + 6, 60, cx * 0.5, 14);
    s.fill(P::kSoilDark, 0.55);
    for (int i = 0; i < 4; ++i)
        s.line({cx - cx * 0.6, 44.0 + i * 8}, {cx + cx * 0.6, 42.0 + i * 8}, 1.6, P::kSoilDark, 0.5);
    Scatter clods(21);
    // Even the far corner of this range lies on the patch: (0.7 / 0.94)² + (20 / 32)² is about
    // 0.95, under 1.
    for (int i = 0; i < 6; ++i) {
        s.ellipse(cx + clods.between(-cx * 0.7, cx * 0.7), clods.between(40, 76), clods.between(3, 6),
                  clods.between(2.5, 4));
        s.shadeSoft(P::kSoilLight);
    }
}

// What a cleared stump or stone leaves: a hole of fresh earth with the dug soil heaped at its rim.
void hole(const Sketch& s) {
    const double cx = s.width() / 2;
    s.ellipse(cx, 56, cx * 0.92, 30);
    s.shade(P::kSoilLight);
    s.ellipse(cx, 54, cx * 0.66, 20);
    // The gradient is round, with the pit's half width of 0.66 cx, while the pit is only 20 high
    // either way, so just its left and right ends reach full kSoilDark.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, 58, 2, cx, 54, cx * 0.66);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.22, 0.13, 0.06);
    cairo_pattern_add_color_stop_rgb(g, 1, P::kSoilDark.r, P::kSoilDark.g, P::kSoilDark.b);
    cairo_set_source(s.cr(), g);
    cairo_fill_preserve(s.cr());
    cairo_pattern_destroy(g);
    s.outline(s.line(), P::kOutline, 0.6);
    Scatter clods(12);
    for (int i = 0; i < 7; ++i) {
        // Drawn once, so that cosine and sine share the angle. Between 0.2 and 2.9 the sine is
        // positive, so the soil lies along the front rim, from about y 65 to 84.
        const double a = clods.between(0.2, 2.9);
        s.ellipse(cx + std::cos(a) * cx * 0.8, 60 + std::sin(a) * 24, clods.between(4, 7),
                  clods.between(3, 5));
        s.shadeSoft(P::kSoil);
    }
}

void cloud(const Sketch& s) {
    const double w = s.width();
    // A puff's x is a share of the width, its y and radius plain units: the second has its middle
    // at 0.45 * 180 = 81.
    const std::vector<std::pair<Point, double>> puffs{
        {{0.25, 62}, 22}, {{0.45, 46}, 28}, {{0.68, 52}, 24}, {{0.82, 66}, 16}};
    for (const auto& [p, r] : puffs) {
        s.ellipse(w * p.x, p.y, r * 1.1, r);
        s.fill(P::kWhite, 0.92);
    }
    s.roundedRect(w * 0.15, 60, w * 0.72, 22, 11);
    s.fill(P::kWhite, 0.92);
    s.roundedRect(w * 0.17, 70, w * 0.68, 10, 5);
    s.fill(Rgb::hex(0xdfeaf5), 0.8);
}

}  // namespace

void NatureArt::addTo(ArtBook& book) {
    const FruitTree trees[] = {
        {"AppleTree", P::kLeaf, P::kWhite, false},
        {"RaspbenyTree", Rgb::hex(0x6fb848), P::kPink, true},
        {"BlacbenyTree", Rgb::hex(0x4f9a3e), P::kWhite, true},
        {"CocoaTree", Rgb::hex(0x3f8f4a), Rgb::hex(0xf5e0a0), false},
        {"CoffeeTree", Rgb::hex(0x2f7f3a), P::kWhite, false},
    };
    // Each tree gets five pictures, such as AppleTree_0 to AppleTree_3 and AppleTree_Fruit. The
    // lambdas hold copies of t, so they do not depend on the local array.
    for (const FruitTree& t : trees) {
        for (int stage = 0; stage < 4; ++stage) {
            book.contain(std::string(t.name) + "_" + std::to_string(stage), 1.0,
                         [t, stage](const Sketch& s) { fruitTree(s, t, stage); });
        }
        book.contain(std::string(t.name) + "_Fruit", 1.0, [t](const Sketch& s) { ripeFruit(s, t); });
    }
    // The figure is width over height, and the painters' fixed offsets are fitted to it: bigTree()
    // needs nearly all of the 84 units that 0.84 gives.
    book.contain("TreeBig", 0.84, bigTree);
    book.contain("TreeSmall", 0.74, smallTree);
    book.contain("TreeStump", 1.25, stump);
    book.contain("Pond", 1.5, pond);
    book.contain("StoneBig", 1.3, bigStone);
    book.contain("StoneSmall", 1.27, smallStone);
    // Not the same as TreeStump: that is the old obstacle, this the fresh cut that a cleared tree
    // leaves.
    book.contain("Stump", 1.55, cutStump);
    book.contain("Hole", 1.55, hole);
    book.contain("Earth", 1.55, earth);
    book.contain("Cloud", 1.8, cloud);
}

}  // namespace frontend
