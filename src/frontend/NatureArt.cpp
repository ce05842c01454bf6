#include "frontend/NatureArt.hpp"

#include <cmath>
#include <string>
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
    const std::vector<Point> puffs{{-0.55, 0.15}, {0.55, 0.15}, {0, -0.45}, {-0.35, -0.25}, {0.35, -0.25}, {0, 0.2}};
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

struct FruitTree {
    const char* name;
    Rgb leaf;
    Rgb blossom;
    bool bush;
};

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
    const double r = t.bush ? 16.0 + stage * 5 : 14.0 + stage * 6;
    const double cy = t.bush ? 90 - r * 1.0 : 90 - r * 1.6 - 10;
    if (!t.bush) trunk(s, 50, cy, 90, 10 + stage * 2);
    crown(s, 50, cy, r, t.leaf);
    if (stage == 2) {
        Scatter dots(11);
        for (int i = 0; i < 9; ++i) s.dot(50 + (dots.next() - 0.5) * r * 1.6, cy + (dots.next() - 0.6) * r * 1.1, 2.4, t.blossom);
    }
    if (stage == 3) {
        const std::vector<Point> at{{-0.5, 0.1}, {0.45, 0.0}, {0.0, -0.4}, {-0.15, 0.35}, {0.3, 0.4}};
        for (const Point& p : at) FruitArt::fruit(s, t.name, 50 + p.x * r, cy + p.y * r, r * 0.5);
    }
}

void stump(const Sketch& s) {
    s.shadow(50, 84, 36, 7);
    s.roundedRect(26, 44, 48, 40, 6);
    s.shade(P::kWoodDark);
    s.polygon({{20, 84}, {28, 72}, {36, 84}});
    s.shade(P::kWoodDark);
    s.polygon({{64, 84}, {72, 72}, {80, 84}});
    s.shade(P::kWoodDark);
    s.ellipse(50, 44, 24, 9);
    s.shade(P::kWoodLight);
    s.ellipse(50, 44, 14, 5);
    s.outline(1.6, P::kWood);
    s.ellipse(50, 44, 6, 2.2);
    s.outline(1.6, P::kWood);
}

void pond(const Sketch& s) {
    const double w = s.width();
    s.ellipse(w / 2, 58, w * 0.47, 36);
    s.shade(P::kSand);
    s.ellipse(w / 2, 58, w * 0.42, 30);
    s.shade(P::kWater);
    s.ellipse(w / 2 - 14, 50, 22, 7);
    s.fill(P::kWhite, 0.3);
    s.ellipse(w * 0.7, 66, 9, 5);
    s.shadeSoft(P::kLeaf);
    s.ellipse(w * 0.3, 64, 7, 4);
    s.shadeSoft(P::kLeaf);
}

void stones(const Sketch& s, bool big) {
    s.shadow(50, 84, big ? 40 : 30, 7);
    if (big) {
        s.emoji("🪨", 50, 56, 78);
        return;
    }
    s.emoji("🪨", 40, 64, 44);
    s.emoji("🪨", 66, 72, 30, 20);
}

void cloud(const Sketch& s) {
    const double w = s.width();
    const std::vector<std::pair<Point, double>> puffs{{{0.25, 62}, 22}, {{0.45, 46}, 28}, {{0.68, 52}, 24}, {{0.82, 66}, 16}};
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
    for (const FruitTree& t : trees) {
        for (int stage = 0; stage < 4; ++stage) {
            book.contain(std::string(t.name) + "_" + std::to_string(stage), 1.0,
                         [t, stage](const Sketch& s) { fruitTree(s, t, stage); });
        }
    }
    book.contain("TreeBig", 1.0, [](const Sketch& s) {
        s.shadow(50, 90, 38, 7);
        s.emoji("🌳", 50, 50, 92);
    });
    book.contain("TreeSmall", 1.0, [](const Sketch& s) {
        s.shadow(50, 88, 26, 6);
        s.emoji("🌲", 50, 52, 76);
    });
    book.contain("TreeStump", 1.0, stump);
    book.contain("Pond", 1.5, pond);
    book.contain("StoneBig", 1.0, [](const Sketch& s) { stones(s, true); });
    book.contain("StoneSmall", 1.0, [](const Sketch& s) { stones(s, false); });
    book.contain("Cloud", 1.8, cloud);
}

}  // namespace frontend
