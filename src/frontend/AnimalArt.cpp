#include "frontend/AnimalArt.hpp"

#include <string>

#include "frontend/AnimalFigures.hpp"
#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

// An animal's pictures: its figure, how large it stands in its box beside the others (a hen is
// smaller than a cow), and the product it has ready.
struct Animal {
    const char* name;
    double size;
    const char* product;
};

constexpr Animal kAnimals[] = {
    {"Chicken", 0.68, "icon:Egg"},   {"Cow", 0.92, "icon:Dairy Cow"},      {"Pig", 0.84, "icon:Pork"},
    {"Goat", 0.9, "icon:Goat Milk"}, {"Rabbit", 0.74, "icon:Rabbit Meat"}, {"Sheep", 0.88, "icon:Fleece"},
    {"Fish", 0.82, "icon:Fish"},
};

// What an animal wants or has ready shows in the top right corner of its box, above its back: a
// thought of an empty bowl, or its product on a plate.
constexpr Point kCorner{80, 20};

void emptyBowl(const Sketch& s, double cx, double cy) {
    s.ellipse(cx, cy - 3, 11, 3);
    s.shadeFlat(P::kRoofBlue.darker(0.3));
    AnimalFigures::bowl(s, cx, cy - 3, 12);
}

void thought(const Sketch& s) {
    s.ellipse(kCorner.x - 18, kCorner.y + 19, 3, 3);
    s.shadeFlat(P::kWhite);
    s.ellipse(kCorner.x - 12, kCorner.y + 13, 4.5, 4.5);
    s.shadeFlat(P::kWhite);
    s.ellipse(kCorner.x, kCorner.y - 2, 18, 15);
    s.shadeFlat(P::kWhite);
    emptyBowl(s, kCorner.x, kCorner.y);
}

// A four-pointed twinkle.
void twinkle(const Sketch& s, double cx, double cy, double r) {
    s.star(cx, cy, r, r * 0.3, 4);
    s.fillKeep(P::kWhite);
    s.outline(1.2, P::kGoldDark, 0.9);
}

void ready(const Sketch& s, const ArtBook& book, std::string_view product) {
    s.glow(kCorner.x, kCorner.y, 26, P::kGold, 0.7);
    s.ellipse(kCorner.x, kCorner.y, 17, 17);
    s.shadeFlat(P::kCream);
    s.ellipse(kCorner.x, kCorner.y, 17, 17);
    s.outline(3.2, P::kGoldDark);
    book.paintInside(s, product, kCorner.x, kCorner.y, 28);
    twinkle(s, kCorner.x + 14, kCorner.y - 12, 6);
}

// The fish swims in rings of its own on the water; the others stand on their shadow.
void ground(const Sketch& s, const Animal& a) {
    if (std::string_view(a.name) != "Fish") {
        s.shadow(50, 93, 36 * a.size, 5);
        return;
    }
    for (const double r : {30.0, 40.0}) {
        s.ellipse(50, 80, r, r * 0.22);
        s.outline(2.2, P::kWhite, 0.55);
    }
}

// The figure at its size, standing on the middle of the box's foot.
void standing(const Sketch& s, const Animal& a, AnimalPose pose) {
    s.isolated([&] {
        cairo_translate(s.cr(), 50, 94);
        cairo_scale(s.cr(), a.size, a.size);
        cairo_translate(s.cr(), -50, -94);
        AnimalFigures::figure(s, a.name, pose);
    });
}

// The pictures of the animation states. Eating comes in two pictures shown in turn: the head down at
// the food, then further down.
void picture(const Sketch& s, const Animal& a, std::string_view state, const ArtBook& book) {
    ground(s, a);
    const bool eating = state == "Eat" || state == "Eat_1";
    standing(s, a, {eating ? (state == "Eat" ? 0.6 : 1.0) : 0.0, eating});
    if (state == "Hunger") thought(s);
    if (state == "Finish") ready(s, book, a.product);
}

void icon(const Sketch& s, const Animal& a) {
    s.shadow(50, 92, 36, 5);
    AnimalFigures::figure(s, a.name);
}

}  // namespace

void AnimalArt::addTo(ArtBook& book) {
    const ArtBook* self = &book;
    for (const Animal& a : kAnimals) {
        for (const char* state : {"Idle", "Hunger", "Eat", "Eat_1", "Finish"}) {
            book.contain(std::string(a.name) + "_" + state, 1.0,
                         [a, st = std::string(state), self](const Sketch& s) { picture(s, a, st, *self); });
        }
        book.contain(std::string("icon:") + a.name, 1.0, [a](const Sketch& s) { icon(s, a); });
    }
}

}  // namespace frontend
