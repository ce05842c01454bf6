/*
 * Paints what moves, flashes or glows over the farm: the delivery truck, rain and fog, fireworks,
 * flying bits, a blast, lamp light and a soft shadow. addTo() files each drawing under its name;
 * the truck and the firework are single functions registered several times with another load or
 * colour. Drawings build up from back to front, so soft glows and smoke usually come before the
 * solid shapes. Most work in fixed coordinates around (50, 50), but the rain, the lamp light and
 * the shadow read the sheet's size.
 */
#include "frontend/EffectArt.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/BuildingKit.hpp"

namespace frontend {
namespace {

using P = Palette;

// What lies on the truck's bed. addTo() ties the values to Car_0, Car_1 and Car_2 by name, so
// their order here does not matter; Empty matches neither cargo branch in truck().
enum class Load { Payment, Empty, Goods };

// The farm's little delivery truck, side on, facing left.
void truck(const Sketch& s, Load load) {
    s.shadow(50, 90, 46, 6);
    // The bed and what it carries.
    if (load == Load::Goods) {
        // Three crates stand at x 46, 62 and 78, the middle one raised by 12.
        for (int i = 0; i < 3; ++i) {
            s.roundedRect(46.0 + i * 16, 40 - (i == 1 ? 12 : 0), 15, 15, 2);
            s.shade(P::kWoodLight);
            s.line({46.0 + i * 16, 47.5 - (i == 1 ? 12 : 0)}, {61.0 + i * 16, 47.5 - (i == 1 ? 12 : 0)}, 1.4,
                   P::kWoodDark);
        }
        s.emoji("🌽", 60, 24, 14, 20);
    }
    if (load == Load::Payment) {
        s.emoji("💰", 66, 38, 26);
        s.emoji("🪙", 84, 46, 14);
    }
    // The bed is painted after the cargo and starts at y 54, so it hides the feet of the outer
    // crates, which end at 55, and the load appears to sit inside it.
    s.roundedRect(42, 54, 54, 18, 3);
    s.shade(P::kWood);
    // The cab.
    cairo_t* cr = s.cr();
    // The cab reaches x 44 and the bed begins at 42, an overlap that leaves no gap between them.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 74);
    cairo_line_to(cr, 6, 56);
    cairo_curve_to(cr, 6, 50, 10, 48, 16, 48);
    cairo_line_to(cr, 22, 34);
    cairo_curve_to(cr, 24, 30, 28, 28, 32, 28);
    cairo_line_to(cr, 44, 28);
    cairo_line_to(cr, 44, 74);
    cairo_close_path(cr);
    s.shade(P::kRoofRed);
    s.polygon({{20, 48}, {26, 34}, {38, 34}, {38, 48}});
    s.shade(Rgb::hex(0x9fd8f5));
    s.gloss(26, 35, 6, 12, 2, 0.6);
    // The chassis covers the lower edges of bed and cab, which end at y 72 and 74, and the wheels
    // then go over the chassis.
    s.roundedRect(4, 70, 94, 8, 3);
    s.shade(Rgb::hex(0x5b5f66));
    s.dot(8, 60, 3, P::kGold);
    for (const double x : {22.0, 78.0}) {
        s.ellipse(x, 80, 10, 10);
        s.shade(Rgb::hex(0x3b3f46));
        s.ellipse(x, 80, 4.5, 4.5);
        s.shade(P::kMetal);
    }
}

void fourPointStar(const Sketch& s, double cx, double cy, double r, Rgb colour) {
    // An inner radius of 0.22 of the outer one makes the points needle thin: 44 outside leaves
    // 9.68 inside.
    s.star(cx, cy, r, r * 0.22, 4);
    s.fill(colour);
}

void spark(const Sketch& s) {
    s.glow(50, 50, 46, P::kGold, 0.55);
    fourPointStar(s, 50, 50, 44, P::kWhite);
}

void starFlash(const Sketch& s) {
    s.glow(50, 50, 50, P::kGold, 0.6);
    s.emoji("⭐", 50, 50, 70);
}

void raindrop(const Sketch& s) {
    const double w = s.width();
    // The x values are shares of the sheet's width, because this picture is registered with 0.25
    // and not 1.0. The corner radius is half the streak's width, which rounds its ends fully.
    s.roundedRect(w * 0.3, 4, w * 0.4, 92, w * 0.2);
    // Both stops have the same colour and only alpha changes, from clear at the top to 0.9 at the
    // bottom, so the drop drags a fading tail. The context holds its own reference to the pattern,
    // so ours is released after the fill.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 96);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.75, 0.88, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.88, 1.0, 0.9);
    cairo_set_source(s.cr(), g);
    cairo_fill(s.cr());
    cairo_pattern_destroy(g);
}

void fog(const Sketch& s) {
    s.glow(50, 50, 50, P::kWhite, 0.55);
}

// A chrysanthemum burst: trails that brighten toward their tips, an inner ring of a paler colour,
// and a hot white heart.
void firework(const Sketch& s, Rgb colour) {
    s.glow(50, 50, 50, colour, 0.3);
    cairo_t* cr = s.cr();
    constexpr int kRays = 24;
    for (int i = 0; i < kRays; ++i) {
        // Rays are 15 degrees apart, but odd ones are turned by a further 0.06 radians and stop at
        // 39 instead of 46, which keeps the burst from looking like a ruled wheel.
        const double a = i * 2 * std::numbers::pi / kRays + (i % 2) * 0.06;
        const double r0 = 10;
        const double r1 = i % 2 == 0 ? 46 : 39;
        const Point from{50 + r0 * std::cos(a), 50 + r0 * std::sin(a)};
        const Point to{50 + r1 * std::cos(a), 50 + r1 * std::sin(a)};
        const Rgb bright = colour.lighter(0.35);
        // The gradient runs along the ray itself, so each ray needs its own: clear at radius 10,
        // nearly solid at the tip.
        cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
        cairo_pattern_add_color_stop_rgba(g, 0, bright.r, bright.g, bright.b, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 1, bright.r, bright.g, bright.b, 0.95);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
        s.dot(to.x, to.y, 2.8, colour.lighter(0.6));
        s.dot(to.x, to.y, 1.3, P::kWhite);
    }
    for (int i = 0; i < 12; ++i) {
        // The half step puts the inner dots at 15, 45, 75 degrees and so on, midway between the
        // long rays.
        const double a = (i + 0.5) * 2 * std::numbers::pi / 12;
        s.dot(50 + 22 * std::cos(a), 50 + 22 * std::sin(a), 2.2, colour.lighter(0.75), 0.9);
    }
    s.glow(50, 50, 12, P::kWhite, 0.9);
}

// Bits that fly off a clearing: a wood chip, a chip of stone, a clod of earth.
void chip(const Sketch& s) {
    s.isolated([&] {
        // The move comes before the turn, so the chip, drawn around (0, 0), turns about its own
        // middle and ends up at (50, 50). Swapping the two would swing it away from there.
        cairo_translate(s.cr(), 50, 50);
        cairo_rotate(s.cr(), -0.5);
        s.roundedRect(-34, -14, 68, 28, 8);
        s.shade(P::kWoodLight);
        s.line({-24, -2}, {22, 2}, 3, P::kWood);
    });
}

// A leaf torn off a felled tree, turned as it flies.
void leaf(const Sketch& s) {
    s.isolated([&] {
        cairo_translate(s.cr(), 50, 50);
        cairo_rotate(s.cr(), 0.6);
        s.smooth({{-40, 0}, {-8, -24}, {38, -4}, {40, 0}, {-6, 22}});
        s.shade(P::kLeaf);
        s.line({-36, 0}, {34, -1}, 3, P::kLeafDark);
    });
}

void pebble(const Sketch& s) {
    s.polygon({{14, 60}, {26, 26}, {58, 14}, {86, 34}, {84, 70}, {52, 86}, {24, 80}});
    s.shade(P::kStone);
    s.polygon({{28, 32}, {56, 20}, {70, 34}, {40, 48}});
    s.fill(P::kWhite, 0.3);
}

void clod(const Sketch& s) {
    s.ellipse(50, 54, 38, 30);
    s.shade(P::kSoil);
    s.dot(36, 44, 7, P::kSoilLight);
    s.dot(62, 62, 5, P::kSoilDark);
}

// The burst of a charge: a hot core in a ring of flame, in a puff of smoke.
void blast(const Sketch& s) {
    // Eight puffs of smoke, 45 degrees apart, go down first so that the fire covers their inner
    // halves.
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4 + 0.3;
        s.ellipse(50 + 36 * std::cos(a), 52 + 32 * std::sin(a), 14, 12);
        s.fill(Rgb::hex(0x8e8a84), 0.55);
    }
    s.glow(50, 50, 50, Rgb::hex(0xff8a2a), 0.7);
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    // Even points reach 44 and odd ones fall back to 29 or 35 in turn (i = 1 gives 26 + 3, i = 3
    // gives 26 + 9), which makes twelve tongues with uneven notches. After cairo_new_path the
    // first line_to acts as a move_to.
    for (int i = 0; i < 24; ++i) {
        const double a = i * std::numbers::pi / 12;
        const double r = i % 2 == 0 ? 44 : 26 + (i % 4) * 3;
        cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
    }
    cairo_close_path(cr);
    s.fill(Rgb::hex(0xffb02e));
    s.glow(50, 50, 30, Rgb::hex(0xfff3b0), 1.0);
    s.dot(50, 50, 12, P::kWhite, 0.95);
}

void lampGlow(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    s.isolated([&] {
        // Scaling maps a square of 100 by 100 onto the whole sheet, so the round glow becomes an
        // ellipse on a sheet that is not square: 200 by 100 doubles it sideways only.
        cairo_scale(s.cr(), w / 100.0, h / 100.0);
        s.glow(50, 50, 50, Rgb::hex(0xffe2a0), 0.85);
    });
}

void softShadow(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    // No scaling is needed here, as the shadow takes a radius for each axis.
    s.shadow(w / 2, h / 2, w / 2, h / 2, 0.4);
}

}  // namespace

void EffectArt::addTo(ArtBook& book) {
    book.contain("Car_0", 1.3, [](const Sketch& s) { truck(s, Load::Payment); });
    book.contain("Car_1", 1.3, [](const Sketch& s) { truck(s, Load::Empty); });
    book.contain("Car_2", 1.3, [](const Sketch& s) { truck(s, Load::Goods); });
    book.contain("Star", 1.0, starFlash);
    book.contain("Spark", 1.0, spark);
    book.contain("Rain", 0.25, raindrop);
    book.contain("Fog", 1.0, fog);
    const std::pair<const char*, Rgb> bursts[] = {{"Firework_Red", Rgb::hex(0xff5a4a)},
                                                  {"Firework_Gold", Rgb::hex(0xffc83a)},
                                                  {"Firework_Blue", Rgb::hex(0x4aa8ff)},
                                                  {"Firework_Green", Rgb::hex(0x5ae07a)}};
    for (const auto& [name, colour] : bursts) {
        // The colour is copied into the closure, because the table it comes from is gone once
        // addTo() returns.
        book.contain(name, 1.0, [c = colour](const Sketch& s) { firework(s, c); });
    }
    book.contain("Chip", 1.0, chip);
    book.contain("Leaf", 1.0, leaf);
    book.contain("Pebble", 1.0, pebble);
    book.contain("Clod", 1.0, clod);
    book.contain("Blast", 1.0, blast);
    // These two measure the sheet in both directions and fill it at whatever proportions it has.
    book.stretch("Light", lampGlow);
    book.stretch("Shadow", softShadow);
}

}  // namespace frontend
