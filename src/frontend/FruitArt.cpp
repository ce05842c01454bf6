/*
 * Draws the fruit of five kinds of tree: an emoji for the apple, shapes scaled by one size for the
 * others. addTo() gives the book a drawing function per tree under "icon:" plus its name, and each
 * of these calls fruit(), which picks the shape by that name. No state is kept between calls.
 */
#include "frontend/FruitArt.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

// A berry of round drupelets with a leaf on top.
void berry(const Sketch& s, double cx, double cy, double size, Rgb colour) {
    const double r = size * 0.14;
    for (int row = 0; row < 4; ++row) {
        // The rows hold 4, 4, 3 and 2 drupelets, so the berry narrows downwards.
        const int n = 4 - row / 2 - (row == 3 ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            // Dividing by 2.0 keeps even rows centred: four drupelets sit at -1.5, -0.5, 0.5 and
            // 1.5 steps. A step of 1.6 radii makes neighbours overlap.
            const double x = cx + (i - (n - 1) / 2.0) * r * 1.6;
            const double y = cy - size * 0.2 + row * r * 1.5;
            s.ellipse(x, y, r, r);
            s.shade(colour);
            s.dot(x - r * 0.3, y - r * 0.35, r * 0.3, P::kWhite, 0.6);
        }
    }
    s.ellipse(cx, cy - size * 0.36, size * 0.22, size * 0.08);
    s.shade(P::kLeaf);
}

void cocoaPod(const Sketch& s, double cx, double cy, double size) {
    s.isolated([&] {
        cairo_translate(s.cr(), cx, cy);
        cairo_rotate(s.cr(), -0.5);
        s.ellipse(0, 0, size * 0.26, size * 0.45);
        s.shade(Rgb::hex(0xd9822b));
        for (const double x : {-0.12, 0.0, 0.12})
            s.line({x * size, -size * 0.38}, {x * size, size * 0.38}, size * 0.025, Rgb::hex(0xa85a1a), 0.8);
        s.roundedRect(-size * 0.04, -size * 0.55, size * 0.08, size * 0.14, 1);
        s.shade(P::kWoodDark);
    });
}

void coffeeBeans(const Sketch& s, double cx, double cy, double size) {
    // The right bean comes second and slightly lower, so it overlaps the left one.
    for (const double side : {-1.0, 1.0}) {
        s.isolated([&] {
            cairo_translate(s.cr(), cx + side * size * 0.2, cy + side * size * 0.06);
            cairo_rotate(s.cr(), side * 0.5);
            s.ellipse(0, 0, size * 0.22, size * 0.3);
            s.shade(Rgb::hex(0x7a4a26));
            cairo_t* cr = s.cr();
            // Drops any path still held, so the stroke follows the crease alone.
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -size * 0.24);
            cairo_curve_to(cr, size * 0.08, -size * 0.08, -size * 0.08, size * 0.08, 0, size * 0.24);
            s.stroke(size * 0.04, Rgb::hex(0x4a2a14));
        });
    }
}

}  // namespace

void FruitArt::fruit(const Sketch& s, std::string_view tree, double cx, double cy, double size) {
    if (tree == "AppleTree") {
        s.emoji("🍎", cx, cy, size);
    } else if (tree == "RaspbenyTree") {
        berry(s, cx, cy, size, Rgb::hex(0xe8476a));
    } else if (tree == "BlacbenyTree") {
        berry(s, cx, cy, size, Rgb::hex(0x4a2a5e));
    } else if (tree == "CocoaTree") {
        cocoaPod(s, cx, cy, size);
    } else {
        // Takes "CoffeeTree" and every name not matched above, so a misspelt name draws beans.
        coffeeBeans(s, cx, cy, size);
    }
}

void FruitArt::addTo(ArtBook& book) {
    for (const char* tree : {"AppleTree", "RaspbenyTree", "BlacbenyTree", "CocoaTree", "CoffeeTree"}) {
        // The lambda owns its copy of the name, which outlives the view fruit() takes.
        book.contain(std::string("icon:") + tree, 1.0, [t = std::string(tree)](const Sketch& s) {
            s.shadow(50, 90, 30, 6);
            fruit(s, t, 50, 50, 78);
        });
    }
}

}  // namespace frontend
