/*
 * Registers the pictures of a plot in the art book: the bare soil, five stages for each crop and
 * the icons. addTo() walks the crop table and hands the book closures around the drawing
 * functions. Stages 0 to 2 show seeds or sprouts behind a sign that carries the crop's icon, and
 * stages 3 and 4 show the crop itself. The stages share the six places in spots(), so a plant
 * stays where it was sown as it grows.
 */
#include "frontend/CropArt.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

// Where the plants of a plot stand: a back row and a front row, drawn back to front.
const std::vector<Point>& spots() {
    // The y values never fall from one entry to the next (34, 34, 46, 64, 64, 76), which is what
    // lets a nearer plant overlap those behind it. A new spot has to keep that order.
    static const std::vector<Point> kSpots{{28, 34}, {72, 34}, {50, 46}, {22, 64}, {78, 64}, {50, 76}};
    return kSpots;
}

void tilledSoil(const Sketch& s) {
    s.shadow(50, 88, 46, 8, 0.22);
    s.roundedRect(4, 8, 92, 86, 16);
    s.shade(P::kSoil);
    // Furrows: a dark groove under each light ridge.
    for (int i = 0; i < 4; ++i) {
        // Grooves start at 24, 42, 60 and 78, and each ridge fills the 6 units just above its
        // groove.
        const double y = 24 + i * 18;
        s.roundedRect(12, y, 76, 7, 3.5);
        s.fill(P::kSoilDark, 0.7);
        s.roundedRect(12, y - 6, 76, 6, 3);
        s.fill(P::kSoilLight, 0.7);
    }
}

// A small wooden sign at the back of a young plot with the crop's picture on it: a plot just sown tells
// at a glance that it is sown, and with what.
void cropSign(const Sketch& s, const ArtBook& book, const std::string& crop) {
    s.line({50, 34}, {50, 50}, 4, P::kWoodDark);
    s.roundedRect(25, 0, 50, 38, 8);
    s.fillKeep(P::kParchment);
    s.outline(3, P::kWoodDark);
    // The icon is looked up by name when the sign is painted. addTo() registers it only after the
    // stages that use it, so this must not be resolved any earlier.
    book.paintInside(s, "icon:" + crop, 50, 19, 34);
}

void seeds(const Sketch& s) {
    for (const Point& p : spots()) {
        s.ellipse(p.x, p.y + 4, 5, 3);
        s.fill(P::kSoilDark);
        s.dot(p.x - 1, p.y + 3, 1.8, Rgb::hex(0xe8d39a));
        s.dot(p.x + 2, p.y + 4.5, 1.5, Rgb::hex(0xe8d39a));
    }
}

// A two-leaved sprout, `size` tall, standing at (x, y).
void sprout(const Sketch& s, double x, double y, double size, Rgb leaf) {
    // The floor of 1.5 keeps a small stem visible: size 16 would give 1.44, while size 24 gives
    // 2.16.
    s.line({x, y}, {x, y - size * 0.6}, std::max(1.5, size * 0.09), P::kLeaf);
    cairo_t* cr = s.cr();
    // One leaf outline serves both sides, since `side` flips the sign of every x offset. The
    // leaves join at 0.55 of the size, just below the stem's top at 0.6.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - size * 0.55);
        cairo_curve_to(cr, x + side * size * 0.2, y - size * 1.0, x + side * size * 0.65, y - size * 0.95,
                       x + side * size * 0.6, y - size * 0.6);
        cairo_curve_to(cr, x + side * size * 0.45, y - size * 0.45, x + side * size * 0.15, y - size * 0.45,
                       x, y - size * 0.55);
        cairo_close_path(cr);
        s.shadeSoft(leaf);
    }
}

void sprouts(const Sketch& s, double size, Rgb leaf) {
    for (const Point& p : spots()) {
        s.ellipse(p.x, p.y + 3, size * 0.35, size * 0.12);
        s.fill(P::kSoilDark, 0.6);
        sprout(s, p.x, p.y + 3, size, leaf);
    }
}

void sugarcaneStalk(const Sketch& s, double x, double y, double h) {
    const double w = h * 0.1;
    s.roundedRect(x - w / 2, y - h, w, h, w / 2);
    s.shadeSoft(Rgb::hex(0xc2d865));
    // Joints sit at the quarters of the stalk: for a height of 44, at 11, 22 and 33 above the
    // ground.
    for (int i = 1; i < 4; ++i)
        s.line({x - w / 2, y - h * i / 4}, {x + w / 2, y - h * i / 4}, 1.2, Rgb::hex(0x8aa63a));
    cairo_t* cr = s.cr();
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - h * 0.8);
        cairo_curve_to(cr, x + side * h * 0.3, y - h * 1.05, x + side * h * 0.5, y - h * 0.8,
                       x + side * h * 0.55, y - h * 0.55);
        cairo_curve_to(cr, x + side * h * 0.4, y - h * 0.75, x + side * h * 0.2, y - h * 0.8, x,
                       y - h * 0.72);
        cairo_close_path(cr);
        s.shadeSoft(P::kSprout);
    }
}

void sugarcaneIcon(const Sketch& s) {
    s.shadow(50, 90, 30, 6);
    sugarcaneStalk(s, 36, 90, 74);
    sugarcaneStalk(s, 62, 92, 84);
}

// A carrot half in the ground, its leaves up.
void carrot(const Sketch& s, double x, double y, double size) {
    s.emoji("🥕", x, y - size * 0.25, size, -45);
    // The mound is painted after the carrot so that it hides the root's lower part; in the other
    // order the carrot would lie on top of the soil.
    s.ellipse(x, y + size * 0.12, size * 0.42, size * 0.16);
    s.shade(P::kSoil);
}

void soyBush(const Sketch& s, double x, double y, double size, bool pods) {
    // Offsets are fractions of `size`, with negative y going up from the foot of the bush, so one
    // shape serves each size.
    for (const Point& o :
         std::vector<Point>{{-0.3, -0.35}, {0.3, -0.35}, {0, -0.6}, {-0.15, -0.2}, {0.15, -0.2}}) {
        s.ellipse(x + o.x * size, y + o.y * size, size * 0.26, size * 0.2);
        s.shadeSoft(P::kSprout);
    }
    if (!pods) return;
    for (const double dx : {-0.25, 0.05, 0.3}) {
        s.roundedRect(x + dx * size - size * 0.06, y - size * 0.5, size * 0.12, size * 0.32, size * 0.06);
        s.shadeSoft(Rgb::hex(0xd8c26a));
    }
}

// One row of the crop table. The name is also the prefix of the art keys and what grown() branches
// on, so a row with a null glyph needs its own branch there and its own icon in addTo().
struct Crop {
    const char* name;
    const char* glyph;  // the ripe plant, or nullptr for a drawn one
    Rgb leaf;
};

void grown(const Sketch& s, const Crop& crop, bool ripe) {
    const double size = ripe ? 40 : 28;
    // As a string_view the name is compared by its text; comparing the raw pointers would not do
    // that.
    const std::string_view name = crop.name;
    for (const Point& p : spots()) {
        s.ellipse(p.x, p.y + 4, size * 0.35, size * 0.1);
        s.fill(P::kSoilDark, 0.6);
        if (name == "Sugarcane") {
            sugarcaneStalk(s, p.x, p.y + 5, ripe ? 44 : 30);
        } else if (name == "Carrot") {
            if (ripe) {
                carrot(s, p.x, p.y, 30);
            } else {
                sprout(s, p.x, p.y + 4, 22, crop.leaf);
            }
        } else if (name == "Soybean") {
            soyBush(s, p.x, p.y + 5, ripe ? 34 : 26, ripe);
        } else {
            // Raising the glyph by 0.45 of its size keeps its foot near the soil patch at both
            // stages: size 40 is placed 14 above the spot, size 28 only 8.6 above.
            s.emoji(crop.glyph, p.x, p.y + 4 - size * 0.45, size, 0, ripe ? 1.0 : 0.95);
        }
    }
}

const std::vector<Crop>& crops() {
    static const std::vector<Crop> kCrops{
        {"Wheat", "🌾", P::kSprout},         {"Corn", "🌽", P::kSprout},
        {"Sugarcane", nullptr, P::kSprout}, {"Carrot", "🥕", P::kSprout},
        {"Soybean", "🫘", P::kSprout},    {"Lavender", "🪻", Rgb::hex(0x8fb07a)},
    };
    return kCrops;
}

}  // namespace

void CropArt::addTo(ArtBook& book) {
    book.contain("Patch", 1.0, tilledSoil);
    book.alias("icon:Patch", "Patch");
    // The closures keep this address for their signs, so the book must stay where it is for as
    // long as they can be called.
    const ArtBook* self = &book;
    for (const Crop& crop : crops()) {
        const std::string n = crop.name;
        // The young stages look alike but for their sign; the grown ones show the crop itself.
        book.contain(n + "_0", 1.0, [self, n](const Sketch& s) {
            seeds(s);
            cropSign(s, *self, n);
        });
        book.contain(n + "_1", 1.0, [self, n, leaf = crop.leaf](const Sketch& s) {
            sprouts(s, 16, leaf);
            cropSign(s, *self, n);
        });
        book.contain(n + "_2", 1.0, [self, n, leaf = crop.leaf](const Sketch& s) {
            sprouts(s, 24, leaf);
            cropSign(s, *self, n);
        });
        // The row is captured by value; its name and glyph point at string literals, which last
        // for the whole program.
        book.contain(n + "_3", 1.0, [crop](const Sketch& s) { grown(s, crop, false); });
        book.contain(n + "_4", 1.0, [crop](const Sketch& s) { grown(s, crop, true); });
        // Sugarcane has no glyph and is skipped here; its drawn icon is registered after the loop.
        if (crop.glyph != nullptr) {
            book.contain("icon:" + n, 1.0,
                         [g = std::string(crop.glyph)](const Sketch& s) { s.emojiIcon(g); });
        }
    }
    book.contain("icon:Sugarcane", 1.0, sugarcaneIcon);
}

}  // namespace frontend
