/*
 * Draws animals from a table that pairs each name with a body painter, a head painter and the
 * points that join them. figure() paints the body where it stands and the head through headIn(),
 * which moves it towards the food; head() paints the same head alone, scaled to a given size. The
 * painters work in fixed coordinates of one 100-unit box with y growing downwards, and later
 * shapes cover earlier ones, so the order of the drawing calls is what puts limbs, heads and food
 * in front or behind.
 */
#include "frontend/AnimalFigures.hpp"

#include <numbers>

#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

constexpr Rgb kHoof = Rgb::hex(0x5a4636);
constexpr Rgb kBeak = Rgb::hex(0xf2a33a);
constexpr Rgb kComb = Rgb::hex(0xe0493a);
constexpr Rgb kSnout = Rgb::hex(0xf2b2ac);
constexpr Rgb kFeed = Rgb::hex(0xe8c65a);

constexpr Rgb kHen = Rgb::hex(0xfffcf4);
constexpr Rgb kCow = Rgb::hex(0xfbf9f4);
constexpr Rgb kCowPatch = Rgb::hex(0x3f3633);
constexpr Rgb kPig = Rgb::hex(0xf5a9b6);
constexpr Rgb kGoat = Rgb::hex(0xcfa679);
constexpr Rgb kHorn = Rgb::hex(0x9a948a);
constexpr Rgb kWool = Rgb::hex(0xfbf3e2);
constexpr Rgb kSheepFace = Rgb::hex(0x5a4a42);
constexpr Rgb kRabbit = Rgb::hex(0xc5a98d);
constexpr Rgb kGoldfish = Rgb::hex(0xf5973a);

// The white glint sits up and to the left of the pupil's middle: for r = 3 it is 1.05 off on both
// axes with a radius of 1.14, so it stays inside the dark dot.
void eye(const Sketch& s, double x, double y, double r) {
    s.dot(x, y, r, P::kInk);
    s.dot(x - r * 0.35, y - r * 0.35, r * 0.38, P::kWhite);
}

// An eye that shows on a dark face: white, with its pupil.
void brightEye(const Sketch& s, double x, double y, double r) {
    s.ellipse(x, y, r, r);
    s.shadeFlat(P::kWhite);
    // The pupil is a smaller eye() set slightly left and down, towards where the animal faces: for
    // r = 3.2 its radius is 1.76.
    eye(s, x - r * 0.2, y + r * 0.1, r * 0.55);
}

// `x` is the middle of the leg, and `top` must lie above y = 93, where the shaft ends: a top of 66
// gives a shaft 27 tall. The hoof covers its foot from 88 to 93.5.
void leg(const Sketch& s, double x, double top, double w, Rgb colour) {
    s.roundedRect(x - w / 2, top, w, 93 - top, w * 0.4);
    s.shade(colour);
    s.roundedRect(x - w / 2, 88, w, 5.5, w * 0.3);
    s.shadeFlat(kHoof);
}

// Moving the origin to (cx, cy), turning and moving back makes that point the one that stays
// still. With y downwards, positive degrees turn clockwise.
void turned(const Sketch& s, double cx, double cy, double degrees, const auto& paint) {
    s.isolated([&] {
        cairo_translate(s.cr(), cx, cy);
        cairo_rotate(s.cr(), degrees * std::numbers::pi / 180.0);
        cairo_translate(s.cr(), -cx, -cy);
        paint();
    });
}

// --- The hen: a round white body with a fanned tail, a red comb and an orange beak.

void henBody(const Sketch& s) {
    for (const double x : {46.0, 60.0}) {
        s.line({x, 80}, {x - 2, 92}, 3.4, kBeak);
        s.line({x - 2, 92}, {x - 9, 93.5}, 2.6, kBeak);
        s.line({x - 2, 92}, {x + 4, 93.5}, 2.6, kBeak);
    }
    // The tail is painted before the body so that the body hides its root; the wing comes last, on
    // top.
    s.smooth({{68, 52}, {80, 28}, {94, 34}, {92, 54}, {80, 66}});
    s.shade(kHen.darker(0.07));
    s.smooth({{30, 58}, {48, 46}, {72, 48}, {86, 62}, {76, 80}, {52, 86}, {34, 78}});
    s.shade(kHen);
    s.smooth({{50, 60}, {68, 56}, {78, 64}, {68, 76}, {54, 74}});
    s.shadeSoft(kHen.darker(0.1));
    for (int i = 0; i < 3; ++i)
        s.line({58.0 + i * 5, 64}, {62.0 + i * 4, 72}, 1.3, kHen.darker(0.3), 0.7);
}

void henHead(const Sketch& s) {
    s.smooth({{24, 30}, {38, 24}, {44, 38}, {46, 56}, {34, 62}, {24, 50}, {20, 38}});
    s.shade(kHen);
    s.smooth({{24, 28}, {25, 18}, {30, 21}, {33, 14}, {38, 20}, {42, 17}, {43, 27}, {36, 29}});
    s.shade(kComb);
    s.polygon({{22, 34}, {9, 40}, {22, 45}});
    s.shade(kBeak);
    s.ellipse(22, 51, 4, 6);
    s.shade(kComb);
    eye(s, 29, 36, 3);
}

// --- The cow: white with black patches, a pink muzzle and short horns.

void cowBody(const Sketch& s) {
    // The far pair of legs is darker and goes behind the body; the near pair is painted after it.
    // The other four-legged standing animals are layered the same way.
    leg(s, 46, 64, 9, kCow.darker(0.12));
    leg(s, 84, 64, 9, kCow.darker(0.12));
    s.line({88, 48}, {94, 70}, 2.6, P::kOutline);
    s.ellipse(94, 73, 3, 4.5);
    s.shadeFlat(kCowPatch);
    s.roundedRect(28, 40, 62, 36, 17);
    s.shade(kCow);
    // The patches reach past the body, the first up to y = 38 where the body starts at 40, so the
    // body's own shape is set as a clip to trim them.
    s.isolated([&] {
        s.roundedRect(28, 40, 62, 36, 17);
        cairo_clip(s.cr());
        s.smooth({{46, 38}, {62, 40}, {60, 54}, {48, 56}});
        s.fill(kCowPatch);
        s.smooth({{72, 52}, {88, 50}, {92, 66}, {78, 68}});
        s.fill(kCowPatch);
    });
    // The patches paint over the inner part of the body's outline, so the outline is drawn once
    // more, outside the clip.
    s.roundedRect(28, 40, 62, 36, 17);
    s.outline(s.line());
    s.ellipse(68, 77, 8, 5);
    s.shade(kSnout);
    leg(s, 36, 66, 9, kCow);
    leg(s, 74, 66, 9, kCow);
}

void cowHead(const Sketch& s) {
    // `x` is the middle of a horn's foot and `tip` the x of its point, so the horns lean apart.
    // The head is painted later and covers their feet.
    for (const auto& [x, tip] : {std::pair{12.0, 4.0}, std::pair{30.0, 36.0}}) {
        s.polygon({{x - 3, 30}, {tip, 20}, {x + 3, 28}});
        s.shade(P::kCream);
    }
    s.ellipse(4, 36, 7, 3.5);
    s.shade(kCow.darker(0.1));
    s.ellipse(38, 34, 7, 3.5);
    s.shade(kCow.darker(0.1));
    s.smooth({{10, 28}, {32, 27}, {38, 42}, {32, 58}, {12, 58}, {6, 42}});
    s.shade(kCow);
    // The head's shape is repeated as a clip for the patch around the right eye, which would
    // otherwise reach x = 40, beyond the head's edge.
    s.isolated([&] {
        s.smooth({{10, 28}, {32, 27}, {38, 42}, {32, 58}, {12, 58}, {6, 42}});
        cairo_clip(s.cr());
        s.ellipse(32, 36, 8, 9);
        s.fill(kCowPatch);
    });
    s.ellipse(20, 57, 14, 8.5);
    s.shade(kSnout);
    s.dot(14, 57, 1.8, kSnout.darker(0.45));
    s.dot(26, 57, 1.8, kSnout.darker(0.45));
    eye(s, 15, 41, 2.8);
    // This eye lies on the dark patch, so it needs the white surround that the other eye does
    // without.
    brightEye(s, 29, 40, 3.2);
}

// --- The pig: pink and round, with a curly tail, folded ears and a flat snout.

void pigBody(const Sketch& s) {
    leg(s, 52, 78, 10, kPig.darker(0.12));
    leg(s, 82, 78, 10, kPig.darker(0.12));
    // An arc joins itself by a line to the current point if a path is still open, so the path is
    // cleared first. The sweep from 0.3 to 5.6 radians, about 304 degrees, leaves a gap that makes
    // the loop a curl.
    cairo_new_path(s.cr());
    cairo_arc(s.cr(), 92, 58, 4, 0.3, 5.6);
    s.stroke(2.4, kPig.darker(0.35));
    s.ellipse(60, 66, 33, 22);
    s.shade(kPig);
    s.ellipse(58, 76, 22, 8);
    s.fill(P::kWhite, 0.18);
    leg(s, 42, 80, 10, kPig);
    leg(s, 72, 80, 10, kPig);
}

void pigHead(const Sketch& s) {
    s.ellipse(28, 58, 19, 18);
    s.shade(kPig);
    for (const double x : {18.0, 34.0}) {
        s.polygon({{x - 7, 46}, {x - 2, 33}, {x + 7, 44}});
        s.shade(kPig.darker(0.08));
    }
    s.ellipse(11, 63, 7.5, 9);
    s.shade(kPig.darker(0.12));
    s.dot(9, 60, 1.6, kPig.darker(0.55));
    s.dot(9, 66, 1.6, kPig.darker(0.55));
    s.ellipse(30, 66, 5, 3);
    s.fill(P::kRoofRed, 0.25);
    eye(s, 21, 53, 2.8);
    eye(s, 33, 52, 2.8);
}

// --- The goat: tan, long-legged, with a beard and horns swept back.

void goatBody(const Sketch& s) {
    leg(s, 46, 66, 7, kGoat.darker(0.15));
    leg(s, 82, 66, 7, kGoat.darker(0.15));
    s.polygon({{82, 46}, {93, 34}, {89, 50}});
    s.shade(kGoat.darker(0.1));
    s.roundedRect(32, 44, 56, 28, 13);
    s.shade(kGoat);
    s.ellipse(60, 68, 20, 5);
    s.fill(P::kCream, 0.45);
    leg(s, 38, 68, 7, kGoat);
    leg(s, 74, 68, 7, kGoat);
}

void goatHead(const Sketch& s) {
    // Each horn is stroked twice along the same curve, 5.5 wide in the outline colour and then 3
    // wide in its own, which leaves a rim of 1.25 on both sides. The curve is laid again for the
    // second stroke. Neck, ear and face follow, over the horns' roots.
    for (const double dx : {0.0, 7.0}) {
        cairo_new_path(s.cr());
        cairo_move_to(s.cr(), 20 + dx, 27);
        cairo_curve_to(s.cr(), 22 + dx, 16, 32 + dx, 11, 40 + dx, 16);
        s.stroke(5.5, P::kOutline, 0.9);
        cairo_move_to(s.cr(), 20 + dx, 27);
        cairo_curve_to(s.cr(), 22 + dx, 16, 32 + dx, 11, 40 + dx, 16);
        s.stroke(3, kHorn);
    }
    s.smooth({{30, 52}, {28, 36}, {40, 34}, {46, 50}});
    s.shade(kGoat);
    s.ellipse(38, 33, 8, 3.5);
    s.shade(kGoat.darker(0.12));
    s.smooth({{12, 30}, {28, 24}, {36, 34}, {28, 46}, {16, 52}, {8, 48}, {6, 38}});
    s.shade(kGoat);
    s.ellipse(11, 46, 6, 5);
    s.shade(kGoat.lighter(0.35));
    s.polygon({{12, 50}, {20, 49}, {15, 62}});
    s.shade(P::kCream);
    eye(s, 20, 35, 2.8);
}

// --- The sheep: a cloud of cream wool on thin dark legs, with a dark face.

void sheepBody(const Sketch& s) {
    leg(s, 52, 72, 6, kSheepFace.darker(0.15));
    leg(s, 84, 72, 6, kSheepFace.darker(0.15));
    // Each puff is x, y and radius. They are painted in this order, so the last and largest, in
    // the middle, covers the inner edges of those around it.
    constexpr double kPuffs[][3] = {{42, 58, 13}, {56, 48, 14}, {72, 49, 13}, {86, 60, 11},
                                    {80, 73, 12}, {62, 76, 13}, {44, 72, 12}, {62, 62, 16}};
    for (const auto& p : kPuffs) {
        s.ellipse(p[0], p[1], p[2], p[2]);
        s.shade(kWool);
    }
    leg(s, 44, 76, 6, kSheepFace);
    leg(s, 74, 76, 6, kSheepFace);
}

void sheepHead(const Sketch& s) {
    s.ellipse(10, 50, 7, 3.5);
    s.shade(kSheepFace);
    s.ellipse(38, 46, 7, 3.5);
    s.shade(kSheepFace);
    s.smooth({{14, 42}, {32, 40}, {36, 54}, {28, 68}, {18, 68}, {10, 56}});
    s.shade(kSheepFace);
    // The wool on the brow comes after the face and the ears, so that it overlaps them.
    for (const auto& [x, y, r] : {std::tuple{18.0, 42.0, 6.0}, {26.0, 38.0, 7.0}, {34.0, 43.0, 6.0}}) {
        s.ellipse(x, y, r, r);
        s.shade(kWool);
    }
    brightEye(s, 17, 53, 3.2);
    brightEye(s, 28, 52, 3.2);
    s.line({19, 63}, {25, 63}, 1.4, kWool, 0.6);
}

// --- The rabbit: sitting up, long ears, a white puff of a tail.

void rabbitBody(const Sketch& s) {
    s.ellipse(88, 74, 7, 7);
    s.shade(P::kWhite);
    s.smooth({{40, 62}, {58, 54}, {80, 60}, {90, 80}, {82, 93}, {52, 93}, {36, 84}});
    s.shade(kRabbit);
    s.ellipse(70, 80, 14, 11);
    s.outline(1.6, kRabbit.darker(0.3), 0.8);
    s.ellipse(62, 92, 16, 3.5);
    s.shade(kRabbit.lighter(0.2));
    s.ellipse(40, 91, 6, 3.5);
    s.shade(kRabbit.lighter(0.2));
}

void rabbitHead(const Sketch& s) {
    // The ears reach down to about y = 46 while the head starts at 43, so painting the head
    // afterwards hides where they join. The far ear is darker and leans left, the near one leans
    // right over it.
    turned(s, 36, 28, -6, [&] {
        s.ellipse(36, 28, 6, 18);
        s.shade(kRabbit.darker(0.1));
    });
    turned(s, 46, 27, 16, [&] {
        s.ellipse(46, 27, 6.5, 19);
        s.shade(kRabbit);
        s.ellipse(46, 29, 3, 13);
        s.fill(P::kPink);
    });
    s.ellipse(32, 56, 15, 13);
    s.shade(kRabbit);
    s.ellipse(24, 62, 7, 5);
    s.fill(kRabbit.lighter(0.35));
    eye(s, 28, 52, 3.2);
    s.dot(18, 58, 2.2, P::kPink);
    s.line({20, 62}, {10, 60}, 1, P::kOutline, 0.6);
    s.line({20, 64}, {11, 66}, 1, P::kOutline, 0.6);
}

// --- The goldfish: orange, with a forked tail and fins.

void fishFigure(const Sketch& s) {
    // The whole fish is painted as a head, tail included, so headIn() turns and moves all of it;
    // its table entry has an empty body. Tail and back fin come first, to tuck under the body.
    s.smooth({{74, 62}, {92, 44}, {97, 52}, {90, 62}, {97, 73}, {92, 80}});
    s.shade(kGoldfish.darker(0.12));
    s.smooth({{36, 50}, {50, 36}, {64, 44}, {60, 52}});
    s.shade(kGoldfish.darker(0.12));
    s.smooth({{12, 62}, {28, 48}, {52, 45}, {72, 52}, {80, 62}, {72, 72}, {50, 78}, {26, 74}});
    s.shade(kGoldfish);
    s.ellipse(44, 71, 22, 6);
    s.fill(P::kCream, 0.4);
    // Three open arcs, centred at x = 46, 55 and 64 and bulging to the right, suggest scales.
    // Clearing the path each time keeps them from being joined by lines.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(s.cr());
        cairo_arc(s.cr(), 46.0 + i * 9, 58, 5, -1.2, 1.2);
        s.stroke(1.3, kGoldfish.lighter(0.45));
    }
    s.smooth({{44, 64}, {54, 62}, {50, 74}});
    s.shade(kGoldfish.lighter(0.15));
    brightEye(s, 24, 58, 3.8);
    s.line({12, 64}, {17, 64}, 1.6, P::kOutline);
}

// --- Their food.

void feedHeap(const Sketch& s, double cx, double cy) {
    s.ellipse(cx, cy - 3, 12, 5);
    s.shade(kFeed);
}

void pellets(const Sketch& s, double cx, double cy) {
    // Odd pellets sit 4 units lower than even ones, in two staggered rows; for cx = 12 they run
    // from x = 4 to x = 22.
    for (int i = 0; i < 5; ++i)
        s.dot(cx - 8 + i * 4.5, cy + (i % 2) * 4.0 - 2, 2.2, Rgb::hex(0xc8963e));
}

// How each animal is put together: its body, its head (which moves as it eats, turning about the
// neck and dipping to its food), and where its food stands.
struct Figure {
    std::string_view name;
    void (*body)(const Sketch&);
    void (*head)(const Sketch&);
    // The point the head turns about, in the box's coordinates; with the head up it stays exactly
    // here.
    Point neck;
    // How far the neck moves when the head is fully down; headIn() scales it by the pose, so
    // in-between poses come from the same numbers.
    Point dip;
    double turn;  // degrees the head turns at its food (negative: nose down)
    // The middle of the food at its foot; figure() raises the bowl's rim 3 units above it.
    Point food;
    Point face;  // the middle of the head, for its face alone
    // The head's extent in box units, by which head() divides the wanted size. It must not be
    // zero.
    double faceSize;
};

// The names are matched exactly, capitals included, and figure() also tests for "Fish" by name, so
// renaming that entry means changing both.
constexpr Figure kFigures[] = {
    {"Chicken", henBody, henHead, {40, 56}, {-6, 30}, -28, {14, 88}, {28, 40}, 44},
    {"Cow", cowBody, cowHead, {34, 50}, {-2, 22}, -14, {18, 88}, {22, 42}, 48},
    {"Pig", pigBody, pigHead, {38, 62}, {0, 14}, -12, {14, 88}, {24, 55}, 44},
    {"Goat", goatBody, goatHead, {36, 50}, {-4, 28}, -22, {14, 88}, {23, 36}, 50},
    {"Rabbit", rabbitBody, rabbitHead, {42, 62}, {-2, 14}, -12, {16, 88}, {32, 44}, 62},
    {"Sheep", sheepBody, sheepHead, {40, 56}, {-2, 20}, -14, {16, 88}, {23, 52}, 40},
    // The fish rises nose first to the pellets on the water.
    {"Fish", [](const Sketch&) {}, fishFigure, {50, 62}, {-2, -8}, 18, {12, 46}, {54, 61}, 92},
};

const Figure* find(std::string_view name) {
    for (const Figure& f : kFigures) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// The neck is carried to its new place, the head turned about it, and the head's coordinates
// shifted so that the neck is the origin. For the hen at down = 0.6, the neck goes from (40, 56)
// to (36.4, 74) and the head turns -16.8 degrees; at 0 nothing moves.
void headIn(const Sketch& s, const Figure& f, double down) {
    s.isolated([&] {
        cairo_translate(s.cr(), f.neck.x + f.dip.x * down, f.neck.y + f.dip.y * down);
        cairo_rotate(s.cr(), f.turn * down * std::numbers::pi / 180.0);
        cairo_translate(s.cr(), -f.neck.x, -f.neck.y);
        f.head(s);
    });
}

}  // namespace

// An unknown animal draws nothing. For the others the feed goes down before the head and the
// bowl's front after it, so the mouth appears to dip into the bowl. The fish has no bowl, and its
// pellets are painted last, over it.
void AnimalFigures::figure(const Sketch& s, std::string_view animal, AnimalPose pose) {
    const Figure* f = find(animal);
    if (f == nullptr) return;
    const bool fish = animal == "Fish";
    f->body(s);
    if (pose.fed && !fish) feedHeap(s, f->food.x, f->food.y);
    headIn(s, *f, pose.headDown);
    // For the hen, with food at (14, 88), the rim is at y = 85, level with the middle of the heap,
    // and its half width of 15 leaves a margin beside the heap's 12.
    if (pose.fed && !fish) bowl(s, f->food.x, f->food.y - 3, 15);
    if (pose.fed && fish) pellets(s, f->food.x, f->food.y);
}

void AnimalFigures::head(const Sketch& s, std::string_view animal, double cx, double cy, double size) {
    const Figure* f = find(animal);
    if (f == nullptr) return;
    s.isolated([&] {
        // A face size of 44 drawn at size 22 gives a scale of 0.5; the middle of the face then
        // lands on (cx, cy).
        const double k = size / f->faceSize;
        cairo_translate(s.cr(), cx, cy);
        cairo_scale(s.cr(), k, k);
        cairo_translate(s.cr(), -f->face.x, -f->face.y);
        f->head(s);
    });
}

void AnimalFigures::bowl(const Sketch& s, double cx, double cy, double halfWidth) {
    // The curve's control points lie this far below the rim, but the curve itself goes down only
    // three quarters of that: a half width of 15 gives 11.25 and a bowl about 8.4 deep.
    const double depth = halfWidth * 0.75;
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfWidth, cy);
    cairo_curve_to(cr, cx - halfWidth * 0.93, cy + depth, cx + halfWidth * 0.93, cy + depth, cx + halfWidth,
                   cy);
    cairo_close_path(cr);
    s.shade(P::kRoofBlue);
}

}  // namespace frontend
