#include "frontend/GroundArt.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/ArtBook.hpp"
#include "frontend/Scatter.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

// The meadow's details are sized in world units (Sketch::unit); a tile is about 12 units square.
// Counts follow the tile's area, up to what a tile of 20 by 20 units would hold.
constexpr double kLargestArea = 400.0;
constexpr double kPatchesPerUnit2 = 0.2;
constexpr double kSpecklesPerUnit2 = 5.0;
constexpr double kTuftsPerUnit2 = 1.1;
constexpr double kFlowersPerUnit2 = 0.22;

// Calls paint(x, y) for every copy of a shape at (x, y) reaching `reach` that shows on the tile, the
// copies one tile away on each side included: what hangs over an edge comes back in at the opposite
// one, so tiles laid side by side meet without a seam.
template <class Paint>
void wrapped(const Sketch& s, double x, double y, double reach, Paint&& paint) {
    const double w = s.width();
    const double h = s.height();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const double cx = x + dx * w;
            const double cy = y + dy * h;
            if (cx + reach < 0 || cx - reach > w || cy + reach < 0 || cy - reach > h) continue;
            paint(cx, cy);
        }
    }
}

int countFor(const Sketch& s, double perUnit2) {
    const double u = std::max(s.unit(), 1e-3);
    const double area = std::min(kLargestArea, (s.width() / u) * (s.height() / u));
    return static_cast<int>(std::lround(area * perUnit2));
}

void patches(const Sketch& s, Scatter& r) {
    const double u = s.unit();
    const Rgb light = P::kGrassLight;
    const Rgb dark = P::kGrassDark;
    const int n = countFor(s, kPatchesPerUnit2);
    for (int i = 0; i < n; ++i) {
        const double x = r.next() * s.width();
        const double y = r.next() * s.height();
        const double radius = r.between(1.2, 3.4) * u;
        const double alpha = r.between(0.18, 0.32);
        const Rgb colour = i % 2 == 0 ? light : dark;
        // A soft round patch of another green, fading out at its rim.
        wrapped(s, x, y, radius, [&](double cx, double cy) { s.glow(cx, cy, radius, colour, alpha); });
    }
}

// Tiny flecks of light and shade: the grain of the grass.
void speckles(const Sketch& s, Scatter& r) {
    const double u = s.unit();
    const int n = countFor(s, kSpecklesPerUnit2);
    for (int i = 0; i < n; ++i) {
        const double x = r.next() * s.width();
        const double y = r.next() * s.height();
        const double radius = r.between(0.025, 0.05) * u;
        const Rgb colour = i % 3 == 0 ? P::kGrassLight.lighter(0.2) : P::kGrassDark.darker(0.05);
        wrapped(s, x, y, radius, [&](double cx, double cy) { s.dot(cx, cy, radius, colour, 0.45); });
    }
}

// Three to five blades fanning up from one root.
void tuft(const Sketch& s, Scatter& r, double x, double y) {
    const double u = s.unit();
    const int blades = 3 + static_cast<int>(r.next() * 3);
    const double height = r.between(0.16, 0.3) * u;
    const double width = 0.045 * u;
    const Rgb dark = P::kLeafDark.lighter(0.1);
    for (int b = 0; b < blades; ++b) {
        const double lean = (b - (blades - 1) / 2.0) * 0.07 * u + r.between(-0.02, 0.02) * u;
        const double tall = height * r.between(0.7, 1.0);
        cairo_t* cr = s.cr();
        wrapped(s, x, y, height + 0.2 * u, [&](double cx, double cy) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + lean * 0.2, cy - tall * 0.5, cx + lean * 0.7, cy - tall * 0.8, cx + lean,
                           cy - tall);
            s.stroke(width, b == blades - 1 ? P::kGrassLight.lighter(0.15) : dark, 0.85);
        });
    }
}

void tufts(const Sketch& s, Scatter& r) {
    const int n = countFor(s, kTuftsPerUnit2);
    for (int i = 0; i < n; ++i)
        tuft(s, r, r.next() * s.width(), r.next() * s.height());
}

// A five-petalled flower a fifth of a unit across.
void flower(const Sketch& s, double cx, double cy, double petal, Rgb colour) {
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * std::numbers::pi / 5;
        s.dot(cx + std::cos(a) * petal * 1.1, cy + std::sin(a) * petal * 1.1, petal, colour);
    }
    s.dot(cx, cy, petal * 0.8, P::kGoldDark);
}

void flowers(const Sketch& s, Scatter& r) {
    const double u = s.unit();
    const Rgb colours[] = {P::kWhite, P::kGold.lighter(0.2), P::kPink.lighter(0.2), Rgb::hex(0xc9b6f0)};
    const int n = countFor(s, kFlowersPerUnit2);
    for (int i = 0; i < n; ++i) {
        const double x = r.next() * s.width();
        const double y = r.next() * s.height();
        const Rgb colour = colours[static_cast<int>(r.next() * 4) % 4];
        // Flowers come in twos and threes, the way they grow.
        const int group = 1 + static_cast<int>(r.next() * 3);
        for (int k = 0; k < group; ++k) {
            const double fx = x + r.between(-0.35, 0.35) * u;
            const double fy = y + r.between(-0.25, 0.25) * u;
            const double petal = r.between(0.035, 0.05) * u;
            wrapped(s, fx, fy, petal * 3, [&](double cx, double cy) { flower(s, cx, cy, petal, colour); });
        }
    }
}

// Grass with gentle patches of lighter and darker green, tufts and small flowers, and nothing that
// would show where one tile ends and the next begins.
void meadow(const Sketch& s) {
    cairo_set_source_rgb(s.cr(), P::kGrass.r, P::kGrass.g, P::kGrass.b);
    cairo_paint(s.cr());
    Scatter r(7);
    patches(s, r);
    speckles(s, r);
    tufts(s, r);
    flowers(s, r);
}

// The road's outline: straight sides and a half-ellipse at each end, `inset` inside the full shape.
void roadShape(const Sketch& s, double length, double thick, double cap, double inset) {
    cairo_t* cr = s.cr();
    const double rx = std::max(cap - inset, 1e-3);
    const double ry = std::max(thick / 2 - inset, 1e-3);
    const double half = std::numbers::pi / 2;
    cairo_new_path(cr);
    for (const auto& [cx, from] : {std::pair{length - cap, -half}, std::pair{cap, half}}) {
        cairo_save(cr);
        cairo_translate(cr, cx, thick / 2);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + std::numbers::pi);
        cairo_restore(cr);
    }
    cairo_close_path(cr);
}

// Packed earth, a little lighter along the middle where the wheels have not cut in.
cairo_pattern_t* earth(double thick) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, thick);
    const Rgb edge = P::kPath.darker(0.06);
    const Rgb middle = P::kPath.lighter(0.05);
    cairo_pattern_add_color_stop_rgb(g, 0, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
    return g;
}

// Fades the road out over its rounded ends, so where it overlaps the next piece neither shows an edge.
cairo_pattern_t* fadeAtEnds(double length, double cap) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, length, 0);
    const double c = cap / length;
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, c * 0.5, 0, 0, 0, 0.65);
    cairo_pattern_add_color_stop_rgba(g, c, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 1 - c, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 1 - c * 0.5, 0, 0, 0, 0.65);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    return g;
}

void pebbles(const Sketch& s, double length, double thick, double cap, double margin) {
    const double u = std::max(s.unit(), 1e-3);
    Scatter r(static_cast<uint32_t>(length / u * 10) + 3);
    const int n = static_cast<int>(length / u * 3);
    for (int i = 0; i < n; ++i) {
        const double x = r.between(cap, std::max(cap, length - cap));
        const double y = thick / 2 + r.between(-0.4, 0.4) * (thick - 2 * margin);
        const Rgb colour = i % 2 == 0 ? P::kSoilLight : P::kSand;
        s.dot(x, y, r.between(0.035, 0.07) * u, colour, 0.55);
    }
}

// A straight piece of dirt road along x. The game lays pieces end to end, each reaching 0.6 units
// past the point where it meets the next; the ends are rounded over that reach and fade out, and
// the sides soften into the grass, so overlapping pieces read as one road with no line across it.
void roadAlong(const Sketch& s, double length, double thick) {
    const double u = s.unit();
    const double cap = std::min(0.6 * u, length / 2);
    const double feather = std::min(0.14 * u, thick * 0.2);
    constexpr int kFeatherSteps = 4;
    cairo_t* cr = s.cr();
    cairo_push_group(cr);
    cairo_pattern_t* ground = earth(thick);
    for (int k = 0; k <= kFeatherSteps; ++k) {
        roadShape(s, length, thick, cap, feather * k / kFeatherSteps);
        cairo_set_source(cr, ground);
        s.isolated([&] {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, k == kFeatherSteps ? 1.0 : 0.35);
        });
    }
    cairo_pattern_destroy(ground);
    pebbles(s, length, thick, cap, feather);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = fadeAtEnds(length, cap);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void road(const Sketch& s) {
    if (s.width() >= s.height()) {
        roadAlong(s, s.width(), s.height());
        return;
    }
    // A box taller than wide is a road running down the picture.
    s.isolated([&] {
        cairo_translate(s.cr(), s.width(), 0);
        cairo_rotate(s.cr(), std::numbers::pi / 2);
        roadAlong(s, s.height(), s.width());
    });
}

}  // namespace

void GroundArt::addTo(ArtBook& book) {
    book.stretch("Ground", meadow);
    book.stretch("Road", road);
}

}  // namespace frontend
