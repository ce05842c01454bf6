/*
 * Paints the farm's buildings as vector drawings and registers each painter with an art book under
 * its picture name and its width over height. Coordinates grow rightward and downward, with the
 * ground near 92; painters of the wider or narrower pictures place things by s.width(). Later
 * shapes cover earlier ones, so the order of calls is the order of depth. Walls, roofs, doors and
 * windows shared between buildings come from BuildingKit. The lit painters draw just the lights,
 * placed to fall on the matching day picture.
 */
#include "frontend/BuildingArt.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/BuildingKit.hpp"

namespace frontend {
namespace {

using K = BuildingKit;
using P = Palette;

void barn(const Sketch& s) {
    s.shadow(50, 92, 48, 7);
    // A gambrel roof over a red barn with white trim and a cross-braced door.
    K::plankWall(s, 10, 40, 80, 52, P::kBarnRed);
    s.polygon({{6, 42}, {16, 20}, {50, 6}, {84, 20}, {94, 42}});
    s.shade(P::kWoodDark.darker(0.1));
    s.polygon({{14, 40}, {22, 24}, {50, 13}, {78, 24}, {86, 40}});
    s.shade(P::kBarnRed);
    s.ellipse(50, 28, 7, 7);
    s.shade(P::kCream);
    s.roundedRect(32, 58, 36, 34, 2);
    s.shade(P::kBarnRed.darker(0.15));
    // The braces run corner to corner, so their thick ends would stick out past the door; the clip
    // cuts them at its edge. cairo_clip uses up the path, which is why the door's shape is laid
    // again for the outline.
    s.isolated([&] {
        s.roundedRect(32, 58, 36, 34, 2);
        cairo_clip(s.cr());
        s.line({32, 58}, {68, 92}, 3, P::kCream);
        s.line({68, 58}, {32, 92}, 3, P::kCream);
    });
    s.roundedRect(32, 58, 36, 34, 2);
    s.outline(3, P::kCream);
    K::window(s, 16, 50, 10, 9);
    K::window(s, 74, 50, 10, 9);
}

void silo(const Sketch& s) {
    const double w = s.width();
    s.shadow(w / 2, 93, w * 0.45, 6);
    s.roundedRect(w * 0.16, 22, w * 0.68, 70, 4);
    s.shade(P::kMetal.darker(0.05));
    // Four bands at 36, 50, 64 and 78, inside the body that spans 22 to 92.
    for (int i = 1; i < 5; ++i)
        s.line({w * 0.16, 22.0 + i * 14}, {w * 0.84, 22.0 + i * 14}, 1.6, P::kStoneDark, 0.7);
    s.gloss(w * 0.2, 24, w * 0.14, 66, 3, 0.5);
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.12, 24);
    // The control points at height 2 only pull the curve: the dome's top comes to (24 + 3*2 + 3*2
    // + 24) / 8 = 7.5.
    cairo_curve_to(cr, w * 0.14, 2, w * 0.86, 2, w * 0.88, 24);
    cairo_close_path(cr);
    s.shade(P::kRoofRed);
    s.roundedRect(w * 0.38, 66, w * 0.24, 26, 2);
    s.shade(P::kWoodDark);
}

void shop(const Sketch& s) {
    const double w = s.width();
    s.shadow(w / 2, 92, w * 0.46, 7);
    K::plankWall(s, 10, 46, w - 20, 46, P::kWoodLight);
    s.roundedRect(6, 66, w - 12, 14, 3);
    s.shade(P::kWood);
    // Goods on the counter.
    s.emoji("🍎", 26, 60, 14);
    s.emoji("🥕", 44, 60, 14);
    s.emoji("🧀", w - 44, 60, 14);
    s.emoji("🍞", w - 26, 60, 14);
    // Both posts stand 10 in from the sides, in line with the wall's ends; their tops start at 26
    // so that the awning, painted later, covers them.
    for (const double x : {10.0, w - 16}) {
        s.roundedRect(x, 26, 6, 66, 2);
        s.shade(P::kWoodDark);
    }
    // The striped awning, scalloped at its edge.
    const int stripes = 8;
    // The stripes share the width left after a margin of 4 on each side. At a width of 130 each is
    // 15.25 wide.
    const double sw = (w - 8) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double x = 4 + i * sw;
        cairo_t* cr = s.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, x + sw * 0.15, 14);
        cairo_line_to(cr, x + sw * 0.85, 14);
        cairo_line_to(cr, x + sw, 36);
        // With y growing downward, the sweep from 0 to pi passes below the centre, so it makes the
        // hanging scallop and ends at the stripe's left edge.
        cairo_arc(cr, x + sw / 2, 36, sw / 2, 0, std::numbers::pi);
        cairo_close_path(cr);
        s.shade(i % 2 == 0 ? P::kRoofRed : P::kCream);
    }
    s.roundedRect(w / 2 - 18, 2, 36, 14, 4);
    s.shade(P::kGold);
    s.emoji("🪙", w / 2, 9, 10);
}

void orderBoard(const Sketch& s) {
    const double w = s.width();
    s.shadow(w / 2, 93, w * 0.4, 5);
    for (const double x : {w * 0.16, w * 0.8}) {
        s.roundedRect(x, 30, 7, 63, 2);
        s.shade(P::kWoodDark);
    }
    s.roundedRect(6, 12, w - 12, 56, 5);
    s.shade(P::kWood);
    s.roundedRect(12, 18, w - 24, 44, 3);
    s.shade(Rgb::hex(0xb5834e));
    // Each paper is its centre as a share of the width, its top before a small offset, and its
    // tilt in degrees. The first is centred at height 24 + 16 = 40 and leans anticlockwise.
    const double papers[][3] = {{0.22, 24, -6}, {0.5, 22, 4}, {0.76, 26, -3}};
    for (const auto& p : papers) {
        s.isolated([&] {
            // Moving the origin to the paper's centre before rotating turns it about its own
            // middle. Isolation keeps one paper's move and turn from adding to the next.
            cairo_translate(s.cr(), w * p[0], p[1] + 16);
            cairo_rotate(s.cr(), p[2] * std::numbers::pi / 180);
            s.roundedRect(-11, -15, 22, 30, 2);
            s.shade(P::kParchment);
            for (int i = 0; i < 3; ++i)
                s.line({-7, -6.0 + i * 6}, {7, -6.0 + i * 6}, 1.4, P::kStoneDark, 0.7);
            s.dot(0, -12, 2.4, P::kRoofRed);
        });
    }
    s.roundedRect(2, 6, w - 4, 9, 4);
    s.shade(P::kRoofGreen);
}

// The farmhouse's windows: the gable's and the two beside the door.
struct Pane {
    double x, y, w, h;
};
// Shared by the day and lit painters, so a window moved here moves in both and its light still
// covers it.
constexpr Pane kHouseWindows[] = {{40, 26, 12, 10}, {18, 56, 14, 13}, {68, 56, 14, 13}};

void mainHouse(const Sketch& s) {
    s.shadow(50, 93, 48, 6);
    // Painted before the roof, which hides its foot: the slope crosses the chimney's sides at
    // about 24 and 33, both above its bottom at 36.
    K::chimney(s, 66, 10, 36, 9);
    K::plankWall(s, 12, 44, 76, 48, P::kWall);
    K::roof(s, 12, 76, 48, 10, P::kRoofRed);
    K::door(s, 42, 62, 16, 30, P::kWood);
    for (const Pane& p : kHouseWindows)
        K::window(s, p.x, p.y, p.w, p.h);
    for (const double x : {16.0, 66.0}) {
        s.roundedRect(x, 70, 18, 6, 2);
        s.shade(P::kWood);
        s.dot(x + 4, 69, 2.4, P::kPink);
        s.dot(x + 9, 68, 2.4, P::kGold);
        s.dot(x + 14, 69, 2.4, P::kRoofRed);
    }
}

// Lamplight: what a lit building adds over its picture at night.
constexpr Rgb kLamp = Rgb::hex(0xffd27a);

void mainHouseLit(const Sketch& s) {
    for (const Pane& p : kHouseWindows) {
        s.glow(p.x + p.w / 2, p.y + p.h / 2, p.w * 1.3, kLamp, 0.55);
        K::window(s, p.x, p.y, p.w, p.h, true);
    }
    // Light spills from under the door.
    s.roundedRect(43, 89, 14, 3, 1.5);
    s.fill(kLamp, 0.9);
}

// A lantern over the silo's door.
void siloLit(const Sketch& s) {
    const double cx = s.width() / 2;
    s.glow(cx, 60, 16, kLamp, 0.7);
    s.line({cx, 52}, {cx, 56}, 1.4, P::kInk);
    s.roundedRect(cx - 3.5, 56, 7, 9, 2);
    s.shade(kLamp);
    s.dot(cx, 60.5, 2, P::kWhite, 0.9);
}

// A string of bulbs along the awning, and the counter warmly lit beneath it.
void shopLit(const Sketch& s) {
    const double w = s.width();
    s.isolated([&] {
        // A round glow of radius 20 is stretched sideways into an ellipse reaching 0.42 of the
        // width each way. The origin moves first so the stretch leaves the centre in place.
        cairo_translate(s.cr(), w / 2, 58);
        cairo_scale(s.cr(), w * 0.42 / 20.0, 1.0);
        s.glow(0, 0, 20, kLamp, 0.45);
    });
    const Rgb bulbs[] = {kLamp, Rgb::hex(0xff9c7a), Rgb::hex(0xa8e0ff), Rgb::hex(0xb6f08a)};
    const int count = 11;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first bulb at 8 and the last at w - 8.
        const double x = 8 + (w - 16) * i / (count - 1);
        // The heights go 42, 45, 42, 39 and repeat every four bulbs, in step with the four
        // colours.
        const double y = 42 + 3 * std::sin(i * std::numbers::pi / 2);
        s.glow(x, y, 5, bulbs[i % 4], 0.6);
        s.dot(x, y, 2.2, bulbs[i % 4]);
    }
}

}  // namespace

// A lit picture must repeat its building's ratio, as the silo does with 0.6, or its lights would
// miss the windows and doors beneath. The barn and farmhouse use fixed horizontal positions, so
// their ratio cannot change without moving their shapes.
void BuildingArt::addTo(ArtBook& book) {
    book.contain("Nhathucpham", 1.0, barn);
    book.contain("Nhaluongthuc", 0.6, silo);
    book.contain("Shop", 1.3, shop);
    book.contain("OrderBoard", 1.2, orderBoard);
    book.contain("MainHouse", 1.0, mainHouse);
    // Drawn over the building of the same name, in the same box, when its light is on.
    book.contain("MainHouse_Lit", 1.0, mainHouseLit);
    book.contain("Nhaluongthuc_Lit", 0.6, siloLit);
    book.contain("Shop_Lit", 1.3, shopLit);
}

}  // namespace frontend
