/*
 * Paints the decorations of a farm and files each one in the art book. The table in addTo() pairs
 * a key with a drawing function, or with a small lambda that picks the glyphs, colours or variant
 * of a shared shape such as tiles() or arch(). The drawing functions lay a ground shadow through
 * base() first and then work from back to front, so the order of their calls decides what covers
 * what. They keep no state between them.
 */
#include "frontend/DecorationArt.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/BuildingKit.hpp"

namespace frontend {
namespace {

using K = BuildingKit;
using P = Palette;

// `rx` is half the shadow's width and follows the footprint of the object, from 18 for a lamp post
// to 44 for a fence.
void base(const Sketch& s, double rx = 34) {
    s.shadow(50, 88, rx, 6);
}

void emojiOnSoil(const Sketch& s, const char* a, const char* b) {
    base(s, 40);
    s.ellipse(50, 74, 42, 18);
    s.shade(P::kSoil);
    // The glyphs alternate in a zigzag: `a` at x 18, 50 and 82 on y 62, `b` at x 34 and 66 on y
    // 70.
    for (int i = 0; i < 5; ++i)
        s.emoji(i % 2 == 0 ? a : b, 18.0 + i * 16, 62 + (i % 2) * 8, 28);
}

void bambooFence(const Sketch& s) {
    base(s, 44);
    for (int i = 0; i < 7; ++i) {
        const double x = 10 + i * 12.5;
        // Every other cane starts 6 lower and is 6 shorter, so the tops are uneven while all feet
        // end at y 88.
        s.roundedRect(x, 22 + (i % 2) * 6, 9, 66 - (i % 2) * 6, 4);
        s.shadeSoft(Rgb::hex(0xb9c95a));
        for (int j = 1; j < 3; ++j)
            s.line({x, 22 + j * 22.0}, {x + 9, 22 + j * 22.0}, 1.4, Rgb::hex(0x7f8f30));
    }
    s.roundedRect(6, 44, 88, 6, 3);
    s.shade(P::kWoodDark);
}

void whiteBrick(const Sketch& s) {
    base(s, 44);
    s.roundedRect(8, 30, 84, 58, 3);
    s.shade(P::kCream);
    // Five rows of 11.6 fill the wall's height of 58. Even rows have their joints at x 22, 50 and
    // 78, odd rows at 8, 36 and 64, which shifts the bricks by half their length.
    for (int row = 0; row < 5; ++row) {
        const double y = 30 + row * 11.6;
        s.line({8, y}, {92, y}, 1.4, P::kStone, 0.8);
        for (double x = 8 + (row % 2 == 0 ? 14 : 0); x < 92; x += 28)
            s.line({x, y}, {x, y + 11.6}, 1.4, P::kStone, 0.8);
    }
    // The mortar lines run right up to the wall's edges, so the outline is drawn last, over their
    // ends.
    s.roundedRect(8, 30, 84, 58, 3);
    s.outline(s.line());
}

void scarecrow(const Sketch& s) {
    base(s, 22);
    s.roundedRect(47, 30, 6, 60, 2);
    s.shade(P::kWoodDark);
    s.roundedRect(16, 40, 68, 6, 2);
    s.shade(P::kWoodDark);
    s.polygon({{32, 38}, {68, 38}, {64, 70}, {36, 70}});
    s.shade(Rgb::hex(0x5b8fd0));
    s.roundedRect(40, 50, 8, 8, 1);
    s.fill(P::kRoofRed);
    for (const double x : {16.0, 84.0}) {
        // Three straws fan out from each end of the arms, to y 38, 43 and 48. The test against 50
        // makes them point away from the body on both sides.
        for (int i = -1; i <= 1; ++i)
            s.line({x, 43}, {x + (x < 50 ? -6 : 6), 43.0 + i * 5}, 1.8, P::kGold);
    }
    s.ellipse(50, 26, 12, 12);
    s.shade(Rgb::hex(0xe8d39a));
    s.dot(46, 25, 1.6, P::kInk);
    s.dot(54, 25, 1.6, P::kInk);
    // The hat goes on after the head: first the brim, which hides the top of the head, then the
    // crown, which covers the middle of the brim.
    s.ellipse(50, 14, 22, 5);
    s.shade(Rgb::hex(0xd9b25a));
    s.roundedRect(40, 4, 20, 11, 4);
    s.shade(Rgb::hex(0xd9b25a));
}

void tiles(const Sketch& s, Rgb stone, bool planks) {
    base(s, 44);
    s.roundedRect(8, 20, 84, 68, 8);
    s.shade(planks ? P::kWood : P::kPath);
    if (planks) {
        // Lines at 33.6, 47.2, 60.8 and 74.4 divide the height of 68 into five equal boards. The
        // return keeps the pebbles off them.
        for (int i = 1; i < 5; ++i)
            s.line({8, 20 + i * 13.6}, {92, 20 + i * 13.6}, 1.8, P::kWoodDark, 0.8);
        return;
    }
    for (int i = 0; i < 26; ++i)
        s.dot(14 + (i * 37) % 74, 26 + (i * 53) % 58, 2.5 + (i % 3), stone);
}

void arch(const Sketch& s, Rgb wood, bool flowers) {
    base(s, 40);
    for (const double x : {14.0, 78.0}) {
        s.roundedRect(x, 30, 8, 60, 2);
        s.shade(wood);
    }
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    // With y pointing down, cairo's angles from pi to 2 pi trace the upper half of the circle:
    // from (16, 34) over (50, 0) to (84, 34), so both ends land on the posts.
    cairo_arc(cr, 50, 34, 34, std::numbers::pi, 2 * std::numbers::pi);
    // A darker stroke of 9 under one of 6 leaves a rim of 1.5 along each side of the bow.
    s.stroke(9, wood.darker(0.3));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 34, 34, std::numbers::pi, 2 * std::numbers::pi);
    s.stroke(6, wood);
    if (!flowers) {
        // Without flowers, four rungs at y 44, 56, 68 and 80 span the gap between the posts' inner
        // edges.
        for (int i = 0; i < 4; ++i)
            s.line({22, 44.0 + i * 12}, {78, 44.0 + i * 12}, 2.4, wood);
        return;
    }
    for (int i = 0; i < 9; ++i) {
        // Nine steps follow the same half circle as the bow, with i = 4 at its top, (50, 0). Each
        // gets a leaf, and the five even ones a blossom too.
        const double a = std::numbers::pi * (1 + i / 8.0);
        s.ellipse(50 + 34 * std::cos(a), 34 + 34 * std::sin(a), 5, 4);
        s.shadeSoft(P::kLeaf);
        if (i % 2 == 0) s.dot(50 + 34 * std::cos(a), 34 + 34 * std::sin(a), 3, P::kPink);
    }
}

void wheelbarrow(const Sketch& s) {
    base(s, 38);
    s.polygon({{14, 44}, {74, 44}, {66, 70}, {24, 70}});
    s.shade(P::kRoofGreen);
    s.line({66, 68}, {92, 84}, 4, P::kWoodDark);
    s.line({24, 68}, {30, 88}, 4, P::kWoodDark);
    s.ellipse(22, 76, 11, 11);
    s.shade(P::kStoneDark);
    s.dot(22, 76, 3, P::kMetal);
    // The flowers come after the tub, so they stand in front of its rim at y 44.
    s.emoji("🌼", 40, 40, 18);
    s.emoji("🌷", 56, 40, 18);
}

void gardenFrame(const Sketch& s) {
    base(s, 44);
    s.roundedRect(8, 44, 84, 40, 4);
    s.shade(P::kWood);
    s.roundedRect(14, 48, 72, 14, 3);
    s.shade(P::kSoil);
    for (int i = 0; i < 4; ++i)
        s.emoji("🥬", 22.0 + i * 18.5, 44, 20);
    s.line({8, 70}, {92, 70}, 1.6, P::kWoodDark, 0.7);
}

void roundPlanter(const Sketch& s) {
    base(s, 40);
    s.ellipse(50, 66, 40, 20);
    s.shade(P::kStone);
    // The soil is smaller and 4 higher than the stone, which leaves 2 of rim at the back and 10 at
    // the front, so the planter seems to be seen from above.
    s.ellipse(50, 62, 34, 14);
    s.shade(P::kSoil);
    s.emoji("🌸", 32, 56, 20);
    s.emoji("🌺", 50, 50, 24);
    s.emoji("🌸", 68, 56, 20);
}

void streetLight(const Sketch& s) {
    base(s, 18);
    s.roundedRect(46, 28, 8, 62, 2);
    s.shade(Rgb::hex(0x4a5560));
    s.roundedRect(38, 84, 24, 6, 2);
    s.shade(Rgb::hex(0x4a5560));
    // The glow is painted after the post and before the lamp: light falls on the top of the post,
    // while the glass stays clear in front of it.
    s.glow(50, 20, 22, P::kGold, 0.5);
    s.polygon({{38, 12}, {62, 12}, {58, 30}, {42, 30}});
    s.shade(Rgb::hex(0xffe28a));
    s.roundedRect(34, 6, 32, 7, 3);
    s.shade(Rgb::hex(0x4a5560));
}

void whiteFence(const Sketch& s) {
    base(s, 44);
    K::fence(s, 6, 94, 86, 50, P::kCream);
}

void bench(const Sketch& s) {
    base(s, 40);
    for (int i = 0; i < 3; ++i) {
        s.roundedRect(12, 30 + i * 9, 76, 7, 2);
        s.shade(P::kWood);
    }
    s.roundedRect(8, 60, 84, 8, 2);
    s.shade(P::kWoodLight);
    // The legs are last because they pass in front of the back slats and the seat.
    for (const double x : {16.0, 78.0}) {
        s.roundedRect(x, 28, 6, 60, 2);
        s.shade(Rgb::hex(0x4a5560));
    }
}

void fountain(const Sketch& s) {
    base(s, 44);
    s.ellipse(50, 70, 44, 18);
    s.shade(P::kStone);
    s.ellipse(50, 67, 38, 12);
    s.shade(P::kWater);
    s.roundedRect(44, 34, 12, 34, 3);
    s.shade(P::kStone.lighter(0.1));
    s.ellipse(50, 34, 18, 6);
    s.shade(P::kStone);
    // `side` mirrors one jet to the left and right. Each falls to y 62 at 28 from the middle,
    // inside the water's ellipse.
    for (const double side : {-1.0, 1.0}) {
        cairo_t* cr = s.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 22);
        cairo_curve_to(cr, 50 + side * 14, 8, 50 + side * 26, 30, 50 + side * 28, 62);
        s.stroke(3, P::kWater.lighter(0.3), 0.9);
    }
    s.line({50, 34}, {50, 14}, 4, P::kWater.lighter(0.35));
}

void pavilion(const Sketch& s) {
    base(s, 44);
    s.ellipse(50, 84, 42, 8);
    s.shade(P::kStone);
    for (const double x : {14.0, 38.0, 58.0, 80.0}) {
        s.roundedRect(x, 36, 6, 48, 2);
        s.shade(P::kCream);
    }
    s.polygon({{4, 38}, {50, 6}, {96, 38}});
    s.shade(P::kRoofRed);
    // The beam covers both the roof's lower edge and the tops of the pillars, so neither has to
    // meet the other exactly.
    s.roundedRect(2, 34, 96, 7, 3);
    s.shade(P::kCream);
    s.dot(50, 6, 3.2, P::kGold);
}

}  // namespace

void DecorationArt::addTo(ArtBook& book) {
    const std::pair<const char*, ArtEntry::Paint> decorations[] = {
        {"Sunflower", [](const Sketch& s) { s.emojiIcon("🌻", 86); }},
        {"BambooFence", bambooFence},
        {"WhileBrick", whiteBrick},
        {"Scanecrow", scarecrow},
        {"GravedPath", [](const Sketch& s) { tiles(s, P::kStoneDark, false); }},
        {"BindAway", [](const Sketch& s) { arch(s, P::kWood, true); }},
        {"Wheelbarrow", wheelbarrow},
        {"Garden", [](const Sketch& s) { emojiOnSoil(s, "🌷", "🌼"); }},
        {"FlowerPor", [](const Sketch& s) { s.emojiIcon("🪴", 80); }},
        {"GardenFrame", gardenFrame},
        {"RoundPanteme", roundPlanter},
        {"StreetLight", streetLight},
        {"WoodPath", [](const Sketch& s) { tiles(s, P::kWoodDark, true); }},
        {"WhiteFence", whiteFence},
        {"Bench", bench},
        {"Fount", fountain},
        {"GandenFrame", [](const Sketch& s) { arch(s, P::kCream, false); }},
        {"Pamilion", pavilion},
    };
    for (const auto& [name, paint] : decorations) {
        book.contain(name, 1.0, paint);
        // The icon is only another name for the same picture, so "icon:Bench" shows whatever
        // "Bench" draws, and renaming a table entry changes both keys.
        book.alias(std::string("icon:") + name, name);
    }
}

}  // namespace frontend
