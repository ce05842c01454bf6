#include "frontend/MachineArt.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/BuildingKit.hpp"

namespace frontend {
namespace {

using K = BuildingKit;
using P = Palette;

constexpr double kAspect = 1.2;

// A working machine puffs steam and its windows glow. `work` is 0 for an idle machine and 1 or 2 for
// the two pictures of a working one, shown in turn.
struct Machine {
    const char* name;
    void (*body)(const Sketch&, int work);
};

// The second picture of a working machine: its steam has risen a little.
void puff(const Sketch& s, int work, double x, double y, double size) {
    if (work == 0) return;
    const double rise = work == 2 ? size * 0.25 : 0;
    K::steam(s, x, y - rise, size * (work == 2 ? 1.1 : 1.0));
}

void feedMill(const Sketch& s, int work) {
    const bool running = work > 0;
    s.shadow(60, 92, 54, 7);
    K::plankWall(s, 14, 44, 62, 48, P::kWoodLight);
    K::roof(s, 14, 62, 46, 20, P::kRoofBlue);
    K::door(s, 36, 64, 18, 28, P::kWoodDark);
    // The hopper the grain goes into.
    s.polygon({{80, 40}, {112, 40}, {102, 62}, {90, 62}});
    s.shade(P::kMetal);
    s.roundedRect(90, 62, 12, 20, 2);
    s.shade(P::kMetal.darker(0.1));
    s.emoji("🌾", 96, 34, 16);
    s.roundedRect(84, 76, 26, 16, 6);
    s.shade(Rgb::hex(0xd9b77e));
    K::window(s, 22, 52, 10, 9, running);
    puff(s, work, 96, 22, 14);
}

void bakery(const Sketch& s, int work) {
    const bool running = work > 0;
    s.shadow(60, 92, 54, 7);
    K::chimney(s, 78, 8, 34, 10);
    K::brickWall(s, 12, 40, 96, 52);
    K::roof(s, 12, 96, 42, 14, P::kRoofRed);
    // The oven's mouth.
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 86);
    cairo_arc(cr, 60, 70, 20, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, 80, 86);
    cairo_close_path(cr);
    s.shade(running ? Rgb::hex(0xf29a3a) : Rgb::hex(0x4a3426));
    s.roundedRect(34, 84, 52, 8, 2);
    s.shade(P::kStone);
    K::sign(s, 100, 54, 10, "🍞");
    puff(s, work, 83, 2, 12);
}

void dairyMaker(const Sketch& s, int work) {
    const bool running = work > 0;
    s.shadow(60, 92, 54, 7);
    K::plankWall(s, 12, 42, 70, 50, P::kWall);
    K::roof(s, 12, 70, 44, 18, P::kRoofBlue);
    K::window(s, 22, 54, 14, 12, running);
    K::door(s, 50, 62, 18, 30, P::kWood);
    // The churn.
    s.roundedRect(88, 52, 22, 40, 6);
    s.shade(P::kMetal);
    s.roundedRect(86, 46, 26, 8, 3);
    s.shade(P::kMetal.darker(0.1));
    s.line({99, 46}, {99, 30}, 3, P::kWoodDark);
    K::sign(s, 99, 22, 9, "🧀");
    puff(s, work, 30, 16, 12);
}

void sugarMill(const Sketch& s, int work) {
    const bool running = work > 0;
    s.shadow(60, 92, 54, 7);
    K::plankWall(s, 10, 46, 64, 46, P::kWood);
    K::roof(s, 10, 64, 48, 22, P::kRoofGreen);
    K::window(s, 20, 56, 12, 10, running);
    // The pressing wheel and its rollers.
    s.ellipse(94, 62, 22, 22);
    s.shade(P::kWoodDark);
    s.ellipse(94, 62, 15, 15);
    s.shade(P::kWood);
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 4 + work * 0.4;
        s.line({94 - 20 * std::cos(a), 62 - 20 * std::sin(a)}, {94 + 20 * std::cos(a), 62 + 20 * std::sin(a)},
               3, P::kWoodDark);
    }
    s.ellipse(94, 62, 5, 5);
    s.shade(P::kMetal);
    s.roundedRect(38, 70, 26, 22, 3);
    s.shade(P::kWhite);
    s.roundedRect(42, 74, 8, 8, 2);
    s.shade(P::kCream);
    puff(s, work, 40, 18, 12);
}

void pieMaker(const Sketch& s, int work) {
    const bool running = work > 0;
    s.shadow(60, 92, 54, 7);
    K::chimney(s, 24, 10, 36, 10);
    K::plankWall(s, 12, 40, 96, 52, Rgb::hex(0xf2c7a0));
    K::roof(s, 12, 96, 42, 14, Rgb::hex(0xc86a9a));
    s.roundedRect(36, 56, 48, 32, 6);
    s.shade(P::kMetal);
    s.roundedRect(42, 62, 36, 20, 4);
    s.shade(running ? Rgb::hex(0xf7a848) : Rgb::hex(0x5b4636));
    s.emoji("🥧", 60, 73, 16);
    K::sign(s, 98, 54, 9, "🍰");
    puff(s, work, 29, 4, 12);
}

void popcornCart(const Sketch& s, int work) {
    s.shadow(60, 93, 50, 6);
    s.roundedRect(20, 18, 80, 10, 4);
    s.shade(P::kRoofRed);
    for (const double x : {24.0, 92.0}) {
        s.roundedRect(x, 26, 4, 30, 1);
        s.shade(P::kMetal);
    }
    // The glass case full of popcorn.
    s.roundedRect(28, 30, 64, 28, 4);
    s.shade(Rgb::hex(0xd8eef8));
    for (int i = 0; i < 12; ++i)
        s.dot(34 + (i * 23) % 54,
              48 + (i * 7) % 8 - (work == 1 ? 6 : work * 1.5) - (work == 2 ? (i % 3) * 2.0 : 0), 3.2,
              P::kCream);
    s.gloss(30, 32, 20, 24, 3, 0.5);
    s.roundedRect(18, 56, 84, 24, 4);
    s.shade(P::kRoofRed);
    for (int i = 0; i < 5; ++i) {
        s.roundedRect(24.0 + i * 16, 58, 8, 20, 2);
        s.fill(P::kCream);
    }
    for (const double x : {36.0, 84.0}) {
        s.ellipse(x, 84, 9, 9);
        s.shade(P::kWoodDark);
        s.dot(x, 84, 3, P::kGold);
    }
    s.emoji("🍿", 60, 12, 16);
    puff(s, work, 86, 8, 10);
}

void loom(const Sketch& s, int work) {
    const bool running = work > 0;
    s.shadow(60, 92, 52, 7);
    // A wooden frame with the warp threads and the cloth growing on its beam.
    for (const double x : {20.0, 94.0}) {
        s.roundedRect(x, 16, 8, 76, 2);
        s.shade(P::kWood);
    }
    s.roundedRect(16, 14, 90, 9, 3);
    s.shade(P::kWoodDark);
    s.roundedRect(16, 76, 90, 9, 3);
    s.shade(P::kWoodDark);
    for (int i = 0; i < 14; ++i) {
        const double x = 31 + i * 4.6;
        s.line({x, 23}, {x, 60}, 1.2, P::kCream, 0.9);
    }
    s.roundedRect(30, 50, 62, 24, 3);
    s.shade(running ? Rgb::hex(0x6aa6e0) : Rgb::hex(0x8fb8e0));
    for (int i = 0; i < 4; ++i)
        s.line({30, 55.0 + i * 5}, {92, 55.0 + i * 5}, 1.4, P::kCream, 0.7);
    s.roundedRect(work == 0 ? 40 : 36 + work * 16, 40, 22, 6, 3);
    s.shade(P::kWoodLight);
    s.emoji("🧶", 104, 88, 18);
}

// The building a little smaller than its box, so that the steam of a working machine rises inside it.
void withHeadroom(const Sketch& s, void (*body)(const Sketch&, int), int work) {
    constexpr double kScale = 0.8;
    s.isolated([&] {
        cairo_translate(s.cr(), 100 * kAspect * (1 - kScale) / 2, 100 * (1 - kScale));
        cairo_scale(s.cr(), kScale, kScale);
        body(s, work);
    });
}

// A finished product waiting on its machine: the product on a round plate that stands out against
// the building, with a glint that says it is ready to collect.
void token(const Sketch& s, const ArtBook& book, std::string_view icon) {
    s.shadow(50, 88, 34, 7, 0.35);
    s.ellipse(50, 50, 42, 42);
    s.shadeFlat(P::kCream);
    s.ellipse(50, 50, 42, 42);
    s.outline(5, P::kGold.darker(0.15));
    book.paintInside(s, icon, 50, 50, 62);
    s.emoji("✨", 82, 18, 22);
}

}  // namespace

void MachineArt::addTo(ArtBook& book) {
    const Machine machines[] = {
        {"FeedMill", feedMill},   {"Bakery", bakery},     {"DailyMaker", dairyMaker},
        {"SugarMill", sugarMill}, {"PieMaker", pieMaker}, {"PopcornCart", popcornCart},
        {"Loom", loom},
    };
    for (const Machine& m : machines) {
        book.contain(m.name, kAspect, [body = m.body](const Sketch& s) { withHeadroom(s, body, 0); });
        book.contain(std::string(m.name) + "_Run", kAspect,
                     [body = m.body](const Sketch& s) { withHeadroom(s, body, 1); });
        book.contain(std::string(m.name) + "_Run_1", kAspect,
                     [body = m.body](const Sketch& s) { withHeadroom(s, body, 2); });
        book.alias(std::string("icon:") + m.name, m.name);
    }
    // Every icon painted so far (the goods among them) can sit on a machine as a token.
    const ArtBook* self = &book;
    for (const std::string& name : book.names()) {
        if (!name.starts_with("icon:")) continue;
        book.contain("token:" + name.substr(5), 1.0,
                     [self, name](const Sketch& s) { token(s, *self, name); });
    }
}

}  // namespace frontend
