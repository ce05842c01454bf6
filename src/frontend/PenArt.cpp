/*
 * Paints the animal pens and registers them with the art book. Each painter works from back to
 * front in a box 100 units high: the ground or pond, then what stands on it, and last a front
 * piece. That front piece is also registered alone, so it can be laid over animals drawn on the
 * pen. addTo walks the kPens table and adds three pictures for a row: the pen, its front and an
 * icon.
 */
#include "frontend/PenArt.hpp"

#include <string>
#include <tuple>

#include "frontend/ArtBook.hpp"
#include "frontend/BuildingKit.hpp"

namespace frontend {
namespace {

using K = BuildingKit;
using P = Palette;

// Width over height, so the 100-unit box is 140 wide. The pond's constants below write that 140
// out, so they have to change with it.
constexpr double kPenAspect = 1.4;

// The yard of a pen: its ground, fenced at the back (its front is yardFront).
void yard(const Sketch& s, Rgb ground) {
    const double w = s.width();
    s.shadow(w / 2, 88, w * 0.46, 9);
    s.roundedRect(6, 34, w - 12, 58, 14);
    s.shade(ground);
    // The dots look scattered but come from fixed remainders, so a yard is the same at each
    // painting. For i = 3 and a width of 140, 111 % 100 = 11 gives x = 27.9 and 69 % 36 = 33 gives
    // y = 83.
    for (int i = 0; i < 7; ++i)
        s.dot(16 + (w - 32) * ((i * 37) % 100) / 100.0, 50 + (i * 23) % 36, 1.6, ground.darker(0.2));
    K::fence(s, 6, w - 6, 42, 16, P::kWood);
}

// What stands before a yard's animals: its front fence.
void yardFront(const Sketch& s) {
    K::fence(s, 6, s.width() - 6, 94, 18, P::kWoodLight);
}

// Loose hay on the ground, flat, so the animals can stand on it.
void hay(const Sketch& s, double cx, double cy, double rx) {
    s.ellipse(cx, cy, rx, rx * 0.4);
    s.shadeSoft(Rgb::hex(0xe8c65a));
    for (int i = -2; i <= 2; ++i)
        s.line({cx + i * rx * 0.3, cy - 1}, {cx + i * rx * 0.3 + 5, cy - 4}, 1.2, Rgb::hex(0xb8902e), 0.8);
}

// A little house at the back of a pen.
void shelter(const Sketch& s, double x, double w, double ground, double height, Rgb wall, Rgb roofTiles) {
    // ground is the y of the wall's foot. For the coop, 66 less 30 puts the wall's top at 36, and
    // the roof starts at 38 to overlap it by two units.
    K::plankWall(s, x, ground - height, w, height, wall);
    K::roof(s, x, w, ground - height + 2, ground - height - w * 0.42, roofTiles);
    K::door(s, x + w * 0.36, ground - height * 0.62, w * 0.28, height * 0.62, wall.darker(0.35));
}

void chickenCoop(const Sketch& s) {
    yard(s, Rgb::hex(0xe6cf8a));
    shelter(s, 14, 44, 66, 30, P::kWall, P::kRoofRed);
    // Grain scattered for the hens.
    for (int i = 0; i < 14; ++i)
        s.dot(64 + (i * 29) % 66, 50 + (i * 17) % 24, 1.4, P::kGoldDark);
    // Comes last so that the fence lies over whatever the yard holds.
    yardFront(s);
}

void cowPen(const Sketch& s) {
    yard(s, P::kGrassLight);
    shelter(s, 10, 52, 66, 32, P::kBarnRed, P::kWoodDark);
    hay(s, 98, 60, 20);
    yardFront(s);
}

void pigPen(const Sketch& s) {
    yard(s, Rgb::hex(0xb8865a));
    s.ellipse(90, 70, 28, 12);
    s.shade(Rgb::hex(0x8a5a34));
    shelter(s, 12, 46, 64, 26, P::kWood, P::kRoofGreen);
    yardFront(s);
}

void goatPen(const Sketch& s) {
    yard(s, Rgb::hex(0xc9c28a));
    s.ellipse(100, 60, 22, 14);
    s.shade(P::kStone);
    // The lighter stone overlaps the first, so it is painted second to look nearer.
    s.ellipse(86, 66, 12, 8);
    s.shade(P::kStone.lighter(0.1));
    shelter(s, 12, 46, 64, 28, P::kWoodLight, P::kRoofBlue);
    yardFront(s);
}

void rabbitHutch(const Sketch& s) {
    yard(s, P::kGrassLight);
    // A hutch stands on legs, with a wire front.
    for (const double x : {24.0, 62.0}) {
        s.roundedRect(x, 56, 5, 16, 1);
        s.shade(P::kWoodDark);
    }
    // The wall reaches down to 60 while the legs start at 56, so painting it after them hides
    // their tops.
    K::plankWall(s, 18, 34, 52, 26, P::kWood);
    s.roundedRect(26, 39, 24, 16, 2);
    s.shade(Rgb::hex(0x6d5138));
    for (int i = 1; i < 4; ++i)
        s.line({26.0 + i * 6, 39}, {26.0 + i * 6, 55}, 1, P::kMetal);
    K::roof(s, 18, 52, 36, 20, P::kRoofRed);
    // A few carrots for them, with their tops.
    for (const auto& [x, y, turn] : {std::tuple{94.0, 64.0, -0.3}, {104.0, 68.0, 0.2}, {112.0, 62.0, -0.1}}) {
        // The shift and turn must end with each carrot; otherwise the next would be placed
        // relative to the last one.
        s.isolated([&] {
            cairo_translate(s.cr(), x, y);
            cairo_rotate(s.cr(), turn);
            s.polygon({{-3, -3}, {3, -3}, {0, 9}});
            s.shadeSoft(Rgb::hex(0xf08c3a));
            s.ellipse(0, -5, 3, 2.5);
            s.shadeSoft(P::kLeaf);
        });
    }
    yardFront(s);
}

void sheepPen(const Sketch& s) {
    yard(s, P::kGrass);
    shelter(s, 12, 50, 64, 28, P::kWall, P::kWoodDark);
    hay(s, 96, 66, 20);
    yardFront(s);
}

constexpr Point kPond{70, 58};
constexpr double kRimX = 0.46 * 140;
constexpr double kRimY = 34;
constexpr double kWaterX = 0.4 * 140;
constexpr double kWaterY = 27;

// The near half of the pond's stone rim, which the fish swim behind.
void pondFront(const Sketch& s) {
    s.isolated([&] {
        cairo_t* cr = s.cr();
        cairo_rectangle(cr, 0, kPond.y, s.width(), 100 - kPond.y);
        cairo_clip(cr);
        s.ellipse(kPond.x, kPond.y, kWaterX, kWaterY);
        // Under the even-odd rule the water lies inside both shapes and drops out, leaving the
        // clip outside it. Together with the first clip, the rim's ellipse then shows just its
        // near band: (70, 88) is painted, (70, 70) is not.
        cairo_rectangle(cr, 0, 0, s.width(), 100);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        s.ellipse(kPond.x, kPond.y, kRimX, kRimY);
        s.shade(P::kStone);
    });
    // The clip above cuts off the water's edge, so its near half is outlined in a pass of its own.
    s.isolated([&] {
        cairo_rectangle(s.cr(), 0, kPond.y, s.width(), 100 - kPond.y);
        cairo_clip(s.cr());
        s.ellipse(kPond.x, kPond.y, kWaterX, kWaterY);
        s.outline(s.line());
    });
}

void fishPond(const Sketch& s) {
    const double w = s.width();
    s.shadow(w / 2, 86, w * 0.46, 10);
    s.ellipse(kPond.x, kPond.y, kRimX, kRimY);
    s.shade(P::kStone);
    // Painted over the full stone ellipse, so the stone left showing is the rim.
    s.ellipse(kPond.x, kPond.y, kWaterX, kWaterY);
    s.shade(P::kWater);
    s.ellipse(w / 2 - 16, 52, 18, 6);
    s.fill(P::kWhite, 0.35);
    s.ellipse(w * 0.72, 64, 8, 5);
    s.shade(P::kLeaf);
    s.dot(w * 0.74, 62, 2.5, P::kPink);
    s.ellipse(w * 0.3, 68, 6, 4);
    s.shade(P::kLeaf);
    for (int i = 0; i < 3; ++i) {
        s.line({18.0 + i * 5, 40}, {14.0 + i * 6, 16.0 + i * 3}, 2.4, P::kLeafDark);
        s.ellipse(14.0 + i * 6, 16.0 + i * 3, 2.5, 6);
        s.shade(P::kWoodDark);
    }
    pondFront(s);
}

// One row of the table: the name its art is filed under, its two painters, and the animal whose
// icon goes on the pen's icon.
struct Pen {
    const char* name;
    void (*paint)(const Sketch&);
    void (*front)(const Sketch&);
    const char* animal;
};

constexpr Pen kPens[] = {
    {"ChickenCoop", chickenCoop, yardFront, "Chicken"},
    {"CowPen", cowPen, yardFront, "Cow"},
    {"PigPen", pigPen, yardFront, "Pig"},
    {"GoatPen", goatPen, yardFront, "Goat"},
    {"RabbitHutch", rabbitHutch, yardFront, "Rabbit"},
    {"SheepPen", sheepPen, yardFront, "Sheep"},
    {"FishPond", fishPond, pondFront, "Fish"},
};

// A pen's icon tells it by its animal, large before it.
void icon(const Sketch& s, const ArtBook& book, const Pen& pen) {
    pen.paint(s);
    book.paintInside(s, "icon:" + std::string(pen.animal), s.width() * 0.7, 56, 76);
}

}  // namespace

void PenArt::addTo(ArtBook& book) {
    // The icon painters keep this address and use it when they run, so the book must stay where it
    // is for as long as they may be called.
    const ArtBook* self = &book;
    for (const Pen& pen : kPens) {
        book.contain(pen.name, kPenAspect, pen.paint);
        // Drawn in the same box as the pen, before the animals in it.
        book.contain(std::string(pen.name) + "_Front", kPenAspect, pen.front);
        book.contain(std::string("icon:") + pen.name, kPenAspect,
                     [self, pen](const Sketch& s) { icon(s, *self, pen); });
    }
}

}  // namespace frontend
