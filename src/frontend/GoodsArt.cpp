/*
 * Draws icons for goods, feed and tools, and hands them to an ArtBook as callables under keys that
 * begin with "icon:". The drawing helpers keep no state of their own: each gets a Sketch and
 * paints in coordinates between 0 and 100, with y growing downwards. They paint back to front, so
 * the order of calls decides which shape covers which join. Simple goods come from an emoji glyph,
 * while families such as sacks, jars and sugar cubes share one helper that takes the colours as
 * parameters.
 */
#include "frontend/GoodsArt.hpp"

#include <string>
#include <utility>
#include <vector>

#include "frontend/AnimalFigures.hpp"
#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

// The ground shadow is the first thing a helper paints, because whatever comes later must lie over
// it. Callers pass a width to suit the object, from 22 for the screw and nail to 40 for the
// planks.
void foot(const Sketch& s, double rx = 32) {
    s.shadow(50, 90, rx, 6);
}

// A feed sack printed in its animal's colour, tied at the neck, with the animal's face on a label.
void feedSack(const Sketch& s, Rgb colour, std::string_view animal) {
    foot(s, 34);
    const Rgb burlap = Rgb::hex(0xd9b77e);
    cairo_t* cr = s.cr();
    // Clears any path left in the cairo context, which would otherwise be painted together with
    // the sack's outline.
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 26);
    cairo_curve_to(cr, 14, 40, 12, 78, 22, 88);
    cairo_line_to(cr, 78, 88);
    cairo_curve_to(cr, 88, 78, 86, 40, 68, 26);
    cairo_close_path(cr);
    s.shade(colour);
    s.roundedRect(18, 76, 64, 6, 3);
    s.fill(colour.darker(0.25));
    s.polygon({{34, 28}, {28, 12}, {40, 18}, {50, 10}, {60, 18}, {72, 12}, {66, 28}});
    s.shade(burlap.lighter(0.1));
    // The tie spans y 24 to 31, so it hides both the sack's top edge at 26 and the foot of the
    // gathered cloth at 28. It has to come after both.
    s.roundedRect(32, 24, 36, 7, 3);
    s.shade(P::kWoodDark);
    s.ellipse(50, 56, 21, 21);
    s.shadeFlat(P::kCream);
    AnimalFigures::head(s, animal, 50, 56, 34);
}

// The body takes the colour of the contents, as if seen through glass. The lid reaches down to y
// 32, two units below the body's top, and so covers the join.
void jar(const Sketch& s, Rgb contents, Rgb lid) {
    foot(s, 28);
    s.roundedRect(26, 30, 48, 58, 12);
    s.shade(contents);
    s.gloss(31, 34, 10, 46, 5, 0.45);
    s.roundedRect(24, 18, 52, 14, 4);
    s.shade(lid);
    s.roundedRect(32, 52, 36, 20, 4);
    s.shade(P::kParchment);
}

void cubes(const Sketch& s, Rgb colour) {
    foot(s, 36);
    // Top left corners of cubes 28 wide: the lower two meet at x 50, and the third, from x 36 to
    // 64, straddles them. Its bottom is at 58, two below their tops, so it must stay last to sit
    // in front.
    const std::vector<Point> at{{22, 56}, {50, 56}, {36, 30}};
    for (const Point& p : at) {
        s.roundedRect(p.x, p.y, 28, 28, 5);
        s.shade(colour);
        s.gloss(p.x + 3, p.y + 3, 22, 10, 3, 0.4);
    }
}

void wool(const Sketch& s, Rgb colour) {
    foot(s, 36);
    const std::vector<std::pair<Point, double>> puffs{{{30, 58}, 18}, {{50, 50}, 22}, {{70, 58}, 18},
                                                      {{40, 70}, 18}, {{62, 70}, 18}, {{50, 36}, 14}};
    // Each puff is shaded separately and overlaps those before it, so the order of the list
    // decides which ones lie in front.
    for (const auto& [p, r] : puffs) {
        s.ellipse(p.x, p.y, r, r);
        s.shade(colour);
    }
}

void milkBottle(const Sketch& s, Rgb cap) {
    foot(s, 24);
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    // The outline runs down the right side and back up the left, mirrored about x 50: 60 pairs
    // with 40 and 74 with 26. A change to one side needs its mirror image on the other.
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, 60, 14);
    cairo_line_to(cr, 60, 28);
    cairo_curve_to(cr, 74, 36, 74, 44, 74, 52);
    cairo_line_to(cr, 74, 84);
    cairo_curve_to(cr, 74, 90, 70, 92, 64, 92);
    cairo_line_to(cr, 36, 92);
    cairo_curve_to(cr, 30, 92, 26, 90, 26, 84);
    cairo_line_to(cr, 26, 52);
    cairo_curve_to(cr, 26, 44, 26, 36, 40, 28);
    cairo_close_path(cr);
    s.shade(P::kCream);
    s.gloss(30, 48, 10, 38, 5, 0.6);
    s.roundedRect(37, 8, 26, 10, 3);
    s.shade(cap);
    s.roundedRect(30, 58, 40, 20, 4);
    s.shade(cap.lighter(0.35));
}

void beanie(const Sketch& s) {
    foot(s, 34);
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 72);
    cairo_curve_to(cr, 16, 30, 84, 30, 82, 72);
    cairo_close_path(cr);
    s.shade(Rgb::hex(0xd9534f));
    // Ribs at x 30, 43, 56 and 69. They end at y 70, under the brim that starts at 68, so the brim
    // is painted after them.
    for (int i = 0; i < 4; ++i) {
        const double x = 30 + i * 13;
        s.line({x, 44}, {x, 70}, 2.2, Rgb::hex(0xb03c39), 0.8);
    }
    s.roundedRect(14, 68, 72, 18, 8);
    s.shade(P::kCream);
    s.ellipse(50, 26, 11, 11);
    s.shade(P::kCream);
}

void sweater(const Sketch& s) {
    foot(s, 38);
    s.polygon(
        {{34, 16}, {66, 16}, {90, 30}, {84, 58}, {74, 54}, {74, 88}, {26, 88}, {26, 54}, {16, 58}, {10, 30}});
    s.shade(Rgb::hex(0x4f8fd6));
    s.ellipse(50, 18, 12, 6);
    s.shade(Rgb::hex(0x3a6fb0));
    // Stripes at y 46, 58 and 70. They stop at x 30 and 70 to stay inside the body, whose sides
    // are at 26 and 74.
    for (int i = 0; i < 3; ++i)
        s.line({30, 46.0 + i * 12}, {70, 46.0 + i * 12}, 3, P::kCream, 0.85);
    s.roundedRect(26, 82, 48, 7, 3);
    s.fill(Rgb::hex(0x3a6fb0));
}

void shovel(const Sketch& s) {
    foot(s, 26);
    s.roundedRect(45, 8, 10, 52, 4);
    s.shade(P::kWood);
    s.roundedRect(36, 6, 28, 9, 4);
    s.shade(P::kWoodDark);
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    // The blade begins at y 56 and the shaft ends at 60, so painting the blade last makes the
    // shaft seem to go into it.
    cairo_move_to(cr, 32, 56);
    cairo_line_to(cr, 68, 56);
    cairo_curve_to(cr, 70, 76, 60, 88, 50, 94);
    cairo_curve_to(cr, 40, 88, 30, 76, 32, 56);
    cairo_close_path(cr);
    s.shade(P::kMetal);
    s.gloss(36, 58, 10, 22, 5, 0.6);
}

void sickle(const Sketch& s) {
    foot(s, 26);
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    // The first two curves follow the outer edge to the tip at (86, 40); the next two come back
    // along the inner edge, and the space between them is the blade.
    cairo_move_to(cr, 40, 62);
    cairo_curve_to(cr, 18, 40, 34, 8, 66, 10);
    cairo_curve_to(cr, 86, 12, 92, 30, 86, 40);
    cairo_curve_to(cr, 80, 24, 56, 18, 46, 34);
    cairo_curve_to(cr, 40, 44, 44, 54, 48, 60);
    cairo_close_path(cr);
    s.shade(P::kMetal);
    s.roundedRect(36, 58, 12, 34, 5);
    // Tilts the handle about its own middle, (42, 75), by 0.45 radians, about 26 degrees. Cairo
    // applies the latest transformation to the points first, so they are moved to the origin,
    // turned and moved back. The rectangle must be added after the transformations, since cairo
    // fixes a path's points when they are added.
    s.isolated([&] {
        cairo_translate(cr, 42, 75);
        cairo_rotate(cr, 0.45);
        cairo_translate(cr, -42, -75);
        s.roundedRect(36, 58, 12, 34, 5);
        s.shade(P::kWood);
    });
}

void screw(const Sketch& s) {
    foot(s, 22);
    s.polygon({{42, 30}, {58, 30}, {56, 80}, {50, 92}, {44, 80}});
    s.shade(P::kMetal);
    // Threads start at y 38, 47, 56, 65 and 74 and each drops 5 units to the right. The last ends
    // at 79, just above y 80, where the shank narrows to its point.
    for (int i = 0; i < 5; ++i) {
        const double y = 38 + i * 9;
        s.line({41, y}, {59, y + 5}, 2.2, P::kStoneDark, 0.9);
    }
    s.ellipse(50, 26, 20, 9);
    s.shade(P::kMetal.lighter(0.15));
    s.line({42, 26}, {58, 26}, 3, P::kStoneDark);
}

void nail(const Sketch& s) {
    foot(s, 22);
    s.polygon({{46, 24}, {54, 24}, {54, 80}, {50, 94}, {46, 80}});
    s.shade(P::kMetal);
    s.roundedRect(34, 16, 32, 9, 4);
    s.shade(P::kMetal.lighter(0.1));
}

void planks(const Sketch& s) {
    foot(s, 40);
    // Stacked from the bottom up at y 62, 44 and 26; a step of 18 for boards 16 high leaves a gap
    // of 2. The middle board gets the lighter wood.
    for (int i = 0; i < 3; ++i) {
        const double y = 62 - i * 18;
        s.roundedRect(12, y, 76, 16, 4);
        s.shade(i % 2 == 0 ? P::kWood : P::kWoodLight);
        s.line({20, y + 8}, {46, y + 8}, 1.6, P::kWoodDark, 0.6);
        s.dot(80, y + 8, 2.2, P::kWoodDark);
    }
}

void levelBadge(const Sketch& s) {
    foot(s, 30);
    s.polygon({{50, 6}, {86, 20}, {82, 62}, {50, 92}, {18, 62}, {14, 20}});
    s.shade(P::kBlueButton);
    // A smaller copy of the shield, inset so that the darker one beneath shows as a rim.
    s.polygon({{50, 16}, {77, 27}, {74, 58}, {50, 81}, {26, 58}, {23, 27}});
    s.shade(P::kBlueButton.lighter(0.25));
    s.emoji("⭐", 50, 46, 40);
}

void plus(const Sketch& s) {
    foot(s, 30);
    s.ellipse(50, 48, 38, 38);
    s.shade(P::kGreenButton);
    s.gloss(22, 14, 56, 30, 15, 0.4);
    // Both bars are centred on (50, 48), the middle of the disc, so move them together with it.
    s.roundedRect(42, 24, 16, 48, 5);
    s.shadeFlat(P::kWhite);
    s.roundedRect(26, 40, 48, 16, 5);
    s.fill(P::kWhite);
}

void emptySlot(const Sketch& s) {
    s.roundedRect(10, 10, 80, 80, 14);
    // The path has to survive this fill, because the dashed outline below strokes the same rounded
    // square.
    s.fillKeep(P::kParchment.darker(0.05), 0.8);
    const double dash[] = {7, 6};
    cairo_set_dash(s.cr(), dash, 2, 0);
    s.outline(3.5, P::kWoodDark, 0.7);
    // The dash pattern stays in the cairo context until changed, so it is set back to solid for
    // strokes that follow.
    cairo_set_dash(s.cr(), nullptr, 0, 0);
}

// Caramel popcorn: glazed golden-brown kernels heaped in a paper bag with a caramel drop on its label.
void caramelPopcorn(const Sketch& s) {
    foot(s, 30);
    const Rgb caramel = Rgb::hex(0xd9892a);
    constexpr double kKernels[][3] = {{30, 40, 9}, {44, 30, 10}, {58, 26, 9}, {70, 38, 9},
                                      {38, 42, 8}, {52, 40, 9},  {64, 44, 8}, {48, 18, 7}};
    // Each kernel a popped puff of three lobes, glazed.
    for (const auto& [x, y, r] : kKernels) {
        // Lobe offsets are fractions of the kernel's radius, so a puff keeps its shape at any
        // size. For the kernel {30, 40, 9} the first lobe is centred at (26.4, 40.45) with radii
        // 4.68 and 4.5.
        for (const Point lobe : {Point{-0.4, 0.05}, Point{0.38, -0.15}, Point{0.02, 0.38}, Point{0, -0.3}}) {
            s.ellipse(x + lobe.x * r, y + lobe.y * r, r * 0.52, r * 0.5);
            s.shadeSoft(caramel);
        }
        s.dot(x - r * 0.2, y - r * 0.3, r * 0.18, P::kWhite, 0.6);
    }
    // Painted over the kernels: the bag's mouth at y 44 hides the lower parts of those that reach
    // below it, so they seem to be inside.
    s.polygon({{24, 44}, {76, 44}, {70, 92}, {30, 92}});
    s.shade(Rgb::hex(0xb8864e));
    // The creases lean inwards with the bag's sides: the one at x 38 ends at 39.8, the one at 62
    // ends at 60.2, and the middle one stays upright.
    for (const double x : {38.0, 50.0, 62.0})
        s.line({x, 48}, {x - (x - 50) * 0.15, 88}, 1.4, Rgb::hex(0x8c6236), 0.6);
    s.ellipse(50, 68, 12, 12);
    s.shadeFlat(P::kCream);
    s.smooth({{50, 58}, {56, 70}, {50, 76}, {44, 70}});
    s.shade(caramel.darker(0.15));
}

}  // namespace

void GoodsArt::addTo(ArtBook& book) {
    const std::vector<std::pair<const char*, const char*>> emoji{
        {"Egg", "🥚"},          {"Dairy Cow", "🥛"}, {"Pork", "🥩"},
        {"Rabbit Meat", "🍖"},     {"Cheese", "🧀"},    {"Butter", "🧈"},
        {"Bread", "🍞"},           {"Wafers", "🧇"},    {"Biscuit", "🍪"},
        {"Smack", "🥨"},        {"Cake 1", "🍰"},       {"Cake 2", "🎂"},
        {"Cake 3", "🧁"},       {"Popcorn 1", "🍿"}, {"Saw", "🪚"},
        {"Poleax", "🪓"},       {"Gunpowder", "🧨"}, {"Firework", "🎆"},
        {"ThuHoach", "🧺"},     {"Bandage", "🩹"},   {"Bulong", "🔩"},
        {"Small Wooden", "🪵"}, {"Gold", "🪙"},      {"Ruby", "💎"},
        {"Experience", "⭐"},      {"Lock", "🔒"},
    };
    // The glyph is copied into a string that the callable owns, so drawing does not depend on this
    // function's local table.
    for (const auto& [name, glyph] : emoji) {
        book.contain(std::string("icon:") + name, 1.0,
                     [g = std::string(glyph)](const Sketch& s) { s.emojiIcon(g); });
    }
    // Colours that stand apart from each other at a glance.
    const std::vector<std::tuple<const char*, Rgb, const char*>> sacks{
        {"Chicken Feed", Rgb::hex(0xf2b233), "Chicken"}, {"Cow Feed", Rgb::hex(0x3f7fd0), "Cow"},
        {"Pig Feed", Rgb::hex(0xf08cab), "Pig"},         {"Goat Feed", Rgb::hex(0x9a6a3a), "Goat"},
        {"Rabbit Feed", Rgb::hex(0x9a78d0), "Rabbit"},   {"Sheep Feed", Rgb::hex(0x6cc45a), "Sheep"},
        {"Fish Feed", Rgb::hex(0x2fb8b0), "Fish"},
    };
    // The captures are written out as copies because a structured binding cannot be captured by
    // its plain name before C++20. The owned string also keeps the text behind feedSack's
    // string_view alive during the call.
    for (const auto& [name, colour, animal] : sacks) {
        book.contain(std::string("icon:") + name, 1.0,
                     [colour = colour, a = std::string(animal)](const Sketch& s) { feedSack(s, colour, a); });
    }
    // A pen's feed menu names its feed by the pen's tag; it is the same sack.
    const std::pair<const char*, const char*> feedTags[] = {
        {"TAga", "Chicken Feed"}, {"TAbo", "Cow Feed"},    {"TAlon", "Pig Feed"}, {"TAde", "Goat Feed"},
        {"TAtho", "Rabbit Feed"}, {"TAcuu", "Sheep Feed"}, {"TAca", "Fish Feed"},
    };
    // The feed names here must match those in the sack table letter for letter: "icon:TAga" points
    // to "icon:Chicken Feed".
    for (const auto& [tag, feed] : feedTags)
        book.alias(std::string("icon:") + tag, std::string("icon:") + feed);
    book.contain("icon:Molasses", 1.0, [](const Sketch& s) { jar(s, Rgb::hex(0x6b3410), P::kWoodDark); });
    book.contain("icon:Cream", 1.0, [](const Sketch& s) { jar(s, P::kCream, Rgb::hex(0x8fc4e8)); });
    book.contain("icon:White Sugar", 1.0, [](const Sketch& s) { cubes(s, P::kWhite); });
    book.contain("icon:Brown Sugar", 1.0, [](const Sketch& s) { cubes(s, Rgb::hex(0xc08a4a)); });
    book.contain("icon:Fleece", 1.0, [](const Sketch& s) { wool(s, P::kCream); });
    book.contain("icon:Goat Milk", 1.0, [](const Sketch& s) { milkBottle(s, Rgb::hex(0xa98b5f)); });
    // Helpers that need nothing but the Sketch are passed directly; those that take colours are
    // wrapped in a lambda that supplies them.
    book.contain("icon:Beanie", 1.0, beanie);
    book.contain("icon:Sweater", 1.0, sweater);
    book.contain("icon:Popcorn 2", 1.0, caramelPopcorn);
    book.contain("icon:Shovel", 1.0, shovel);
    book.contain("icon:Cut", 1.0, sickle);
    book.contain("icon:Screw", 1.0, screw);
    book.contain("icon:Nail", 1.0, nail);
    book.contain("icon:Big Wooden", 1.0, planks);
    book.contain("icon:Level", 1.0, levelBadge);
    book.contain("icon:them", 1.0, plus);
    book.contain("icon:Empty", 1.0, emptySlot);
}

}  // namespace frontend
