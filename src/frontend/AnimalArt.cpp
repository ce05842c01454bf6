#include "frontend/AnimalArt.hpp"

#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

struct Animal {
    const char* name;
    const char* glyph;
    const char* product;  // the icon shown beside it when its product is ready
};

constexpr Animal kAnimals[] = {
    {"Chicken", "🐔", "icon:Egg"},    {"Cow", "🐄", "icon:Dairy Cow"},      {"Pig", "🐖", "icon:Pork"},
    {"Goat", "🐐", "icon:Goat Milk"}, {"Rabbit", "🐇", "icon:Rabbit Meat"}, {"Sheep", "🐑", "icon:Fleece"},
    {"Fish", "🐟", "icon:Fish"},
};

void bowl(const Sketch& s, double cx, double cy, bool full) {
    if (full) {
        s.ellipse(cx, cy - 3, 13, 5);
        s.shade(Rgb::hex(0xe8c65a));
    }
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 15, cy - 3);
    cairo_curve_to(cr, cx - 14, cy + 8, cx + 14, cy + 8, cx + 15, cy - 3);
    cairo_close_path(cr);
    s.shade(P::kRoofBlue);
}

// A thought bubble with an empty bowl: the animal is hungry.
void hungryBubble(const Sketch& s) {
    s.dot(66, 36, 3, P::kWhite);
    s.dot(72, 28, 4.5, P::kWhite);
    s.ellipse(82, 16, 16, 13);
    s.shadeFlat(P::kWhite);
    bowl(s, 82, 18, false);
}

void animal(const Sketch& s, const Animal& a, std::string_view state, const ArtBook& book) {
    const bool fish = std::string_view(a.name) == "Fish";
    s.shadow(48, 88, 30, 6, fish ? 0.0 : 0.28);
    const bool down = state == "Eat_1";
    // A fish eats the pellets floating round it, in rings on the water.
    if (fish && (state == "Eat" || down)) {
        for (const double r : {18.0, 28.0}) {
            s.ellipse(30, 62, r * (down ? 1.15 : 1.0), r * 0.4 * (down ? 1.15 : 1.0));
            s.outline(2.2, P::kWhite, 0.55);
        }
        for (int i = 0; i < 5; ++i)
            s.dot(18 + i * 7.0, 60 + (i % 2) * 5.0 - (down ? 2 : 0), 2.6, Rgb::hex(0xc8963e));
        s.emoji(a.glyph, down ? 58 : 54, 54, 64, down ? 8 : 0);
        return;
    }
    // Eating, in two pictures shown in turn: the head comes down to the bowl and up again.
    if (state == "Eat" || down) {
        bowl(s, 72, 84, true);
        s.emoji(a.glyph, down ? 46 : 44, down ? 59 : 56, 68, down ? -16 : -8);
        return;
    }
    // A hungry animal droops a little; a finished one stands tall.
    const double lift = state == "Finish" ? -3 : 0;
    s.emoji(a.glyph, 46, 56 + lift, state == "Hunger" ? 66 : 70);
    if (state == "Hunger") hungryBubble(s);
    if (state == "Finish") {
        s.glow(80, 72, 22, P::kGold, 0.6);
        book.paintInside(s, a.product, 80, 72, 36);
        s.emoji("✨", 90, 54, 16);
    }
}

}  // namespace

void AnimalArt::addTo(ArtBook& book) {
    const ArtBook* self = &book;
    for (const Animal& a : kAnimals) {
        for (const char* state : {"Idle", "Hunger", "Eat", "Eat_1", "Finish"}) {
            book.contain(std::string(a.name) + "_" + state, 1.0,
                         [a, st = std::string(state), self](const Sketch& s) { animal(s, a, st, *self); });
        }
        book.contain(std::string("icon:") + a.name, 1.0,
                     [g = std::string(a.glyph)](const Sketch& s) { s.emojiIcon(g); });
    }
}

}  // namespace frontend
