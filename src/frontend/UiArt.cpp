/*
 * Draws the interface's pictures in code and enters each in an ArtBook under a "ui:" name.
 * UiArt::addTo is the way in: it pairs the names with the drawing functions above it, which share
 * no state and work only on the Sketch they are given. Pictures entered with stretch take their
 * measures from the sketch's width and height, while those entered with contain are mostly drawn
 * at fixed coordinates in a box 100 tall. Within a picture the order of calls is the order of
 * layers: shadow or lip first, then the face, then sheen and symbol. Larger pictures are put
 * together from smaller ones, as the chests are from body, lid and coins.
 */
#include "frontend/UiArt.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/BuildingKit.hpp"
#include "frontend/ShopArt.hpp"

namespace frontend {
namespace {

using P = Palette;

// The boards' measures, in canvas units (Sketch::unit), so every board has the same frame whatever
// its size. A board's title sits in the band across its top (the game puts it 12 to 56 units down).
constexpr double kFrame = 12.0;
constexpr double kTitleBand = 54.0;
constexpr double kBoardRadius = 18.0;

// The board's wood: a rounded slab on its own shadow, grain running across, a sheen over the title.
void boardWood(const Sketch& s, double band) {
    const double u = s.unit();
    const double edge = 2 * u;
    // The slab's outline is needed twice, once to shade it and once as a clip, because the first
    // use consumes the path. It stops 6 units above the canvas's bottom, which leaves room for the
    // shadow.
    const auto slab = [&] {
        s.roundedRect(edge, edge, s.width() - 2 * edge, s.height() - 2 * edge - 4 * u, kBoardRadius * u);
    };
    // The same shape 4 units lower, so a 4 unit strip of it shows below the slab and ends 2 units
    // above the canvas's bottom.
    s.roundedRect(edge, edge + 4 * u, s.width() - 2 * edge, s.height() - 2 * edge - 4 * u, kBoardRadius * u);
    s.fill(P::kInk, 0.3);
    slab();
    s.shade(P::kWood);
    // The grain lines run the canvas's full width and the clip cuts them to the rounded slab. A
    // cairo clip can only narrow until the state is restored, so it is set in here and the sheen
    // comes after.
    s.isolated([&] {
        slab();
        cairo_clip(s.cr());
        for (double y = edge + 9 * u; y < s.height(); y += 16 * u) {
            s.line({0, y}, {s.width(), y}, 1.1 * u, P::kWoodDark, 0.22);
        }
    });
    s.gloss(edge + 10 * u, edge + 3 * u, s.width() - 2 * edge - 20 * u, band * 0.45, 10 * u, 0.28);
}

// The light field that a board's content sits on, sunk a little into the wood.
void boardField(const Sketch& s, double x, double y, double w, double h) {
    const double u = s.unit();
    // The rim is 1.5 units wider on each side and its radius grows by the same 1.5, from 10 to
    // 11.5, so that it stays equally thick round the corners.
    s.roundedRect(x - 1.5 * u, y - 1.5 * u, w + 3 * u, h + 3 * u, 11.5 * u);
    s.fill(P::kWoodDark.darker(0.15), 0.7);
    s.roundedRect(x, y, w, h, 10 * u);
    // The gradient is laid in the canvas's own coordinates, so it has to start at y and not at 0
    // to span just this field.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    const Rgb top = Rgb::hex(0xf6e2b8);
    const Rgb bottom = Rgb::hex(0xecd09c);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(s.cr(), g);
    cairo_fill(s.cr());
    // cairo_set_source holds a reference of its own; this gives up the one made above, without
    // which each drawing would leak a pattern.
    cairo_pattern_destroy(g);
    // The frame's shadow along the field's top edge.
    s.isolated([&] {
        s.roundedRect(x, y, w, h, 10 * u);
        cairo_clip(s.cr());
        s.line({x, y + 1.5 * u}, {x + w, y + 1.5 * u}, 3 * u, P::kWoodDark, 0.25);
    });
}

// A popup's board: a wooden frame with the title band across its top, around a parchment field.
void woodBoard(const Sketch& s) {
    const double u = s.unit();
    const double edge = 2 * u;
    // On a small board the frame shrinks to a sixth of the shorter side. That also keeps the clamp
    // below valid, as a sixth of the height is less than its upper bound of 0.3 of it.
    const double frame = std::min(kFrame * u, std::min(s.width(), s.height()) / 6);
    // With a unit of 1, a board 300 by 200 gets the full band of 54, as its limit is 60; one 120
    // tall gets 36.
    const double band = std::clamp(kTitleBand * u, frame, s.height() * 0.3);
    boardWood(s, band);
    const double x = edge + frame;
    const double y = edge + band;
    const double w = s.width() - 2 * x;
    // The bottom margin counts the slab's edge, the 4 units kept for the shadow and the frame. For
    // the 300 by 200 board the field is 272 by 126 at (14, 56), ending at 182, 12 above the slab's
    // end at 194.
    const double h = s.height() - y - edge - 4 * u - frame;
    if (w > 0 && h > 0) boardField(s, x, y, w, h);
}

// Fills first and outlines second on the same path, which fillKeep leaves in place. The sheen
// covers the upper 30 percent of the inner height.
void innerPanel(const Sketch& s, Rgb fillColour) {
    const double w = s.width();
    const double h = s.height();
    const double u = s.unit();
    s.roundedRect(u, u, w - 2 * u, h - 2 * u, 10 * u);
    s.fillKeep(fillColour);
    s.outline(1.6 * u, P::kWoodDark, 0.8);
    s.roundedRect(3 * u, 3 * u, w - 6 * u, (h - 6 * u) * 0.3, 8 * u);
    s.fill(P::kWhite, 0.18);
}

// The raised look comes from two shapes: a dark one starting lower and the face ending higher by
// the same edge. At 100 tall the edge is 7, the dark shape spans 8 to 99 and the face 1 to 92, so
// a lip 7 high shows. The lower limits of 1 keep lip and outline visible on small buttons.
void button(const Sketch& s, Rgb colour) {
    const double w = s.width();
    const double h = s.height();
    const double r = std::min(w, h) * 0.32;
    const double edge = std::max(1.0, h * 0.07);
    s.roundedRect(1, 1 + edge, w - 2, h - 2 - edge, r);
    s.fill(colour.darker(0.35));
    s.roundedRect(1, 1, w - 2, h - 2 - edge, r);
    s.fillKeep(colour);
    s.outline(std::max(1.0, h * 0.035), colour.darker(0.5), 0.9);
    s.gloss(w * 0.06, h * 0.08, w * 0.88, (h - edge) * 0.42, r * 0.7, 0.45);
}

// The base of the round faces, to be drawn before their symbols. Its dark disc sits 4 lower than
// the face, whose centre is (50, 48) in a box 100 wide; symbols are centred there and not at (50,
// 50).
void roundButton(const Sketch& s, Rgb colour) {
    const double c = s.width() / 2;
    s.ellipse(c, 52, 44, 44);
    s.fill(colour.darker(0.35));
    s.ellipse(c, 48, 44, 44);
    s.fillKeep(colour);
    s.outline(3, colour.darker(0.5));
    s.ellipse(c, 30, 30, 17);
    s.fill(P::kWhite, 0.35);
}

// Both strokes have their middle at (50, 48), the centre of the round face.
void closeButton(const Sketch& s) {
    roundButton(s, P::kRedButton);
    s.line({34, 32}, {66, 64}, 10, P::kWhite);
    s.line({66, 32}, {34, 64}, 10, P::kWhite);
}

void faceButton(const Sketch& s, Rgb colour, const char* glyph, bool crossed) {
    roundButton(s, colour);
    s.emoji(glyph, 50, 48, 50);
    // Drawn last so that it strikes through the glyph instead of lying under it.
    if (crossed) s.line({24, 74}, {76, 22}, 8, P::kRedButton);
}

void helpFace(const Sketch& s) {
    roundButton(s, P::kGreenButton);
    s.label("?", 50, 48, 58, P::kWhite, true, 4, P::kLeafDark);
}

// A settings' check box: a sunk parchment square, and its tick while it is on.
void checkBox(const Sketch& s) {
    s.roundedRect(8, 12, 84, 84, 18);
    s.fill(P::kWoodDark, 0.45);
    s.roundedRect(8, 8, 84, 84, 18);
    s.fillKeep(P::kParchment);
    s.outline(6, P::kWoodDark);
}

// Kept apart from the box and drawn in the same coordinates, so laid over it at the same size the
// tick falls inside the square, which spans 8 to 92.
void checkMark(const Sketch& s) {
    s.line({26, 52}, {44, 71}, 14, P::kLeafDark);
    s.line({44, 71}, {77, 30}, 14, P::kLeafDark);
}

// The round handle of a slider.
void knob(const Sketch& s) {
    s.ellipse(50, 55, 40, 40);
    s.fill(P::kInk, 0.3);
    s.ellipse(50, 48, 40, 40);
    s.fillKeep(P::kWhite);
    s.outline(6, P::kWoodDark);
    s.ellipse(50, 34, 24, 12);
    s.fill(P::kParchment, 0.6);
}

// An open doorway with an arrow going out of it: the button leaves the farm.
void leaveFace(const Sketch& s) {
    roundButton(s, P::kYellowButton);
    s.roundedRect(24, 24, 30, 50, 4);
    s.fillKeep(P::kInk);
    s.outline(4, P::kWhite);
    // The door swung open against the wall.
    s.polygon({{24, 24}, {14, 30}, {14, 78}, {24, 74}});
    s.shadeFlat(P::kWood);
    // The arrow starts at x 36, inside the doorway that spans 24 to 54, and ends at 84. It comes
    // last so that it covers the doorway's frame.
    s.polygon({{36, 44}, {62, 44}, {62, 33}, {84, 49}, {62, 65}, {62, 54}, {36, 54}});
    s.shadeFlat(P::kWhite);
}

void playFace(const Sketch& s) {
    roundButton(s, P::kGreenButton);
    // The triangle's corners average to about (50.7, 48), so its weight lies on the face's centre
    // although its left edge is at 40 and its tip at 72.
    s.polygon({{40, 26}, {72, 48}, {40, 70}});
    s.shadeFlat(P::kWhite);
}

void tile(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    // Caps the unit at a thirtieth of the shorter side, so that border and corners don't swallow a
    // small tile. At 60 by 60 with a unit of 3, u becomes 2 and the radius 22.
    const double u = std::min(s.unit(), std::min(w, h) / 30);
    const double r = 11 * u;
    s.roundedRect(u, 3 * u, w - 2 * u, h - 4 * u, r);
    s.fill(P::kWoodDark, 0.55);
    s.roundedRect(u, u, w - 2 * u, h - 4 * u, r);
    s.fillKeep(P::kParchment);
    s.outline(2 * u, P::kWoodDark);
    s.gloss(4 * u, 3 * u, w - 8 * u, (h - 8 * u) * 0.35, r * 0.7, 0.35);
}

void topBar(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    // Radii and sheen follow the height alone, so a wider bar keeps its corners. At 100 tall the
    // dark underside ends at 92 and the face at 80, and the strip between them reads as the bar's
    // thickness.
    s.roundedRect(0, 0, w, h * 0.92, h * 0.3);
    s.fill(P::kWoodDark);
    s.roundedRect(0, 0, w, h * 0.8, h * 0.3);
    s.fillKeep(P::kWood);
    s.outline(std::max(1.0, h * 0.04), P::kOutline);
    s.gloss(h * 0.2, h * 0.06, w - h * 0.4, h * 0.3, h * 0.12, 0.3);
}

void pill(const Sketch& s, Rgb colour, double alpha) {
    const double w = s.width();
    const double h = s.height();
    s.roundedRect(1, 1, w - 2, h - 2, h / 2);
    s.fillKeep(colour, alpha);
    s.outline(std::max(1.0, h * 0.05), P::kOutline, 0.6 * alpha);
}

// A counter of the top bar: solid, so neither the farm scrolling under it nor the night and the rain
// over the farm ever show through its number, with a faint sheen so it reads as a pill and not a hole.
void counter(const Sketch& s) {
    pill(s, P::kInk, 1.0);
    const double h = s.height();
    s.gloss(h * 0.35, h * 0.1, s.width() - h * 0.7, h * 0.36, h * 0.18, 0.18);
}

void barFill(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    // The same inset and radius as pill, so a full bar drawn at the size of its back covers it to
    // the round ends.
    s.roundedRect(1, 1, w - 2, h - 2, h / 2);
    s.fillKeep(P::kGreenButton);
    s.outline(std::max(1.0, h * 0.06), P::kLeafDark);
    s.gloss(h * 0.3, h * 0.12, w - h * 0.6, h * 0.35, h * 0.15, 0.5);
}

void glowRing(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    s.isolated([&] {
        // Maps the canvas to 100 by 100, so the round glow stretches into an ellipse that reaches
        // each side; at 300 by 150 the factors are 3 and 1.5.
        cairo_scale(s.cr(), w / 100.0, h / 100.0);
        s.glow(50, 50, 50, Rgb::hex(0xfff0a0), 0.9);
    });
}

// The horizon is a fraction of the height, and both the sky's gradient and the hills start from
// it. Below the gradient's end cairo goes on with its last colour, so the paint leaves no gap
// behind the dips of the farthest hill.
void hills(const Sketch& s, double horizon) {
    const double w = s.width();
    const double h = s.height();
    cairo_t* cr = s.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * horizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, P::kSkyHigh.r, P::kSkyHigh.g, P::kSkyHigh.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, P::kSky.r, P::kSky.g, P::kSky.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    s.glow(w * 0.82, h * 0.18, h * 0.35, Rgb::hex(0xfff3b0), 0.8);
    s.dot(w * 0.82, h * 0.18, h * 0.07, Rgb::hex(0xffe36a));
    for (const double x : {0.18, 0.55}) {
        s.ellipse(w * x, h * 0.2, h * 0.12, h * 0.04);
        s.fill(P::kWhite, 0.9);
        s.ellipse(w * x + h * 0.06, h * 0.18, h * 0.08, h * 0.05);
        s.fill(P::kWhite, 0.9);
    }
    const Rgb greens[] = {P::kGrassDark.lighter(0.15), P::kGrass, P::kGrassLight};
    // Each hill is filled from its ridge down to the bottom edge, so they must go from far to near
    // or a far one would hide the nearer. With a horizon of 0.62 the ridges start at 0.62, 0.74
    // and 0.86 of the height; the shifting control points give each a different curve.
    for (int i = 0; i < 3; ++i) {
        const double y = h * (horizon + i * 0.12);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, y);
        cairo_curve_to(cr, w * (0.2 + i * 0.1), y - h * 0.12, w * (0.5 - i * 0.05), y + h * 0.08, w,
                       y - h * 0.04);
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        s.fill(greens[i]);
    }
}

// Heights are fixed for a box 100 tall while the right side follows the width, so board, title and
// the right flower stay in place if the logo's proportions change.
void logo(const Sketch& s) {
    const double w = s.width();
    s.roundedRect(8, 18, w - 16, 64, 30);
    s.fillKeep(P::kWood);
    s.outline(4, P::kOutline);
    s.roundedRect(14, 24, w - 28, 26, 13);
    s.fill(P::kWhite, 0.2);
    s.label("Tillhaven", w / 2, 51, 44, P::kCream, true, 4, P::kOutline);
    s.emoji("🌾", 22, 20, 30, -20);
    s.emoji("🌻", w - 22, 22, 28, 15);
}

// A big green pill in a soft glow, plain: the lobby writes its own word on it.
void playButton(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    s.isolated([&] {
        // Moving before scaling matters: at 300 by 100 the glow's centre lands at 150, and its
        // radius of 50 becomes 150 across. Scaled first, the move would be tripled too and the
        // centre would land at 450.
        cairo_translate(s.cr(), w / 2, h / 2);
        cairo_scale(s.cr(), w / h, 1.0);
        s.glow(0, 0, h / 2, Rgb::hex(0xfff0a0), 0.55);
    });
    // The pill is inset so that the glow shows around it. At 300 by 100 it is 252 by 72 at (24,
    // 14), with a lip of 7.2.
    const double x = w * 0.08;
    const double y = h * 0.14;
    const double bw = w - 2 * x;
    const double bh = h - 2 * y;
    const double lip = bh * 0.1;
    s.roundedRect(x, y + lip, bw, bh - lip, (bh - lip) / 2);
    s.fill(P::kGreenButton.darker(0.35));
    s.roundedRect(x, y, bw, bh - lip, (bh - lip) / 2);
    s.fillKeep(P::kGreenButton);
    s.outline(std::max(1.0, bh * 0.045), P::kGreenButton.darker(0.5), 0.9);
    s.gloss(x + bh * 0.25, y + bh * 0.06, bw - bh * 0.5, (bh - lip) * 0.42, bh * 0.2, 0.45);
}

// The daily chest, in a box 120 wide and 100 tall: its body with bands and a lock, and the lid either
// shut on it or thrown back.
void chestBody(const Sketch& s, bool open) {
    s.shadow(60, 92, 50, 7);
    s.roundedRect(14, 50, 92, 42, 6);
    s.shade(P::kWood);
    for (const double x : {30.0, 90.0}) {
        s.roundedRect(x - 5, 50, 10, 42, 2);
        s.shadeFlat(P::kGoldDark);
    }
    s.line({16, 58}, {104, 58}, 1.6, P::kWoodDark, 0.5);
    if (open) {
        // The rim of the open chest, its inside dark.
        s.ellipse(60, 51, 46, 7);
        s.fill(P::kInk, 0.85);
        // An open chest gets its lock from its caller, placed at y 58, just where the dark rim
        // ends, and not at the shut chest's 44.
        return;
    }
    s.roundedRect(52, 44, 16, 20, 3);
    s.shade(P::kGold);
    s.dot(60, 54, 2.6, P::kInk);
}

// The lid reaches down to 52, 2 below the body's top, so no gap shows between them. Its curve
// peaks at 22.5, a quarter of 36 and three quarters of 18, and its bands continue the body's at x
// 30 and 90.
void chestLidShut(const Sketch& s) {
    cairo_t* cr = s.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 52);
    cairo_line_to(cr, 14, 36);
    cairo_curve_to(cr, 14, 18, 106, 18, 106, 36);
    cairo_line_to(cr, 106, 52);
    cairo_close_path(cr);
    s.shade(P::kWoodLight);
    for (const double x : {30.0, 90.0}) {
        s.roundedRect(x - 5, 26, 10, 26, 2);
        s.shadeFlat(P::kGoldDark);
    }
    s.gloss(22, 24, 76, 10, 5, 0.3);
}

// Thrown back: the lid's inside shows above the body.
void chestLidOpen(const Sketch& s) {
    s.polygon({{18, 46}, {10, 12}, {110, 12}, {102, 46}});
    s.shade(P::kWoodDark);
    s.polygon({{24, 42}, {18, 18}, {102, 18}, {96, 42}});
    s.fill(P::kInk, 0.45);
}

// A coin is an ellipse 0.8 as tall as wide, with its highlight up and to the left; a radius of 8
// gives 16 by 12.8.
void coin(const Sketch& s, double cx, double cy, double r) {
    s.ellipse(cx, cy, r, r * 0.8);
    s.shadeFlat(P::kGold);
    s.ellipse(cx - r * 0.25, cy - r * 0.25, r * 0.35, r * 0.22);
    s.fill(P::kWhite, 0.6);
}

void chestFull(const Sketch& s) {
    s.glow(60, 40, 46, Rgb::hex(0xfff0a0), 0.75);
    // The lid goes before the body, whose rim starts at 44 and has to cover the lid's lower edge
    // at 46.
    chestLidOpen(s);
    chestBody(s, true);
    // A heap of coins over the rim.
    const Point heap[] = {{30, 50}, {42, 46}, {54, 44}, {66, 44}, {78, 46}, {90, 50}, {38, 40}, {50, 37},
                          {62, 36}, {74, 38}, {84, 42}, {46, 30}, {58, 28}, {70, 30}, {60, 22}};
    // The heap is listed from its lowest row to the single coin on top, so each row overlaps the
    // one below it.
    for (const Point& c : heap)
        coin(s, c.x, c.y, 8);
    s.roundedRect(52, 58, 16, 18, 3);
    s.shade(P::kGold);
}

void chestOpen(const Sketch& s) {
    chestLidOpen(s);
    chestBody(s, true);
    s.roundedRect(52, 58, 16, 18, 3);
    s.shade(P::kGold);
}

// The lid covers the top of the lock that chestBody drew, so the lock is drawn again over the lid,
// 2 higher, with its keyhole.
void chestShut(const Sketch& s) {
    chestBody(s, false);
    chestLidShut(s);
    s.roundedRect(52, 42, 16, 20, 3);
    s.shade(P::kGold);
    s.dot(60, 52, 2.6, P::kInk);
}

void star(const Sketch& s) {
    s.glow(50, 52, 46, Rgb::hex(0xfff3b0), 0.7);
    s.star(50, 54, 42, 18, 5);
    s.shade(P::kGold);
    s.star(48, 48, 22, 10, 5);
    s.fill(P::kWhite, 0.35);
}

// Four-pointed twinkles about the edges of the chest, its middle left clear; their waists sit at
// (±0.22 r, ±0.22 r).
void twinkle(const Sketch& s, double cx, double cy, double r) {
    // The call wants the waist's distance from the centre, which for a point at (0.22 r, 0.22 r)
    // is 0.22 r times the root of two. A radius of 9 gives about 2.8.
    s.star(cx, cy, r, r * 0.22 * std::numbers::sqrt2, 4);
    s.fill(Rgb::hex(0xfffbe0), 0.95);
}

void sparkle(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    // Places follow the width and height but sizes the shorter side, so twinkles spread with the
    // canvas without being distorted. At 240 by 200 the first sits at (24, 40) with radius 18.
    const double u = std::min(w, h) / 100;
    const Point at[] = {{0.1, 0.2}, {0.88, 0.12}, {0.95, 0.62}, {0.06, 0.72}, {0.5, 0.04}, {0.78, 0.9}};
    const double size[] = {9, 7, 8, 6, 6, 7};
    // Places and sizes pair up by index and the loop counts the places, so a new place needs a
    // size as well.
    for (size_t i = 0; i < std::size(at); ++i)
        twinkle(s, at[i].x * w, at[i].y * h, size[i] * u);
}
}  // namespace

// The names are the keys the pictures are found by, so renaming one here means renaming it where
// it is used. The number given to contain is the box's width over its height, and the fixed
// coordinates of the drawing depend on it.
void UiArt::addTo(ArtBook& book) {
    book.stretch("ui:Panel", woodBoard);
    book.stretch("ui:PanelLight", [](const Sketch& s) { innerPanel(s, P::kParchment); });
    book.stretch("ui:Tile", tile);
    const std::pair<const char*, Rgb> buttons[] = {{"ui:ButtonGreen", P::kGreenButton},
                                                   {"ui:ButtonRed", P::kRedButton},
                                                   {"ui:ButtonBlue", P::kBlueButton},
                                                   {"ui:ButtonYellow", P::kYellowButton}};
    for (const auto& [name, colour] : buttons) {
        // The colour is captured by value, so the stored function doesn't depend on the local
        // array, which is gone once this method returns.
        book.stretch(name, [c = colour](const Sketch& s) { button(s, c); });
    }
    book.contain("ui:Close", 1.0, closeButton);
    book.stretch("ui:TopBar", topBar);
    book.stretch("ui:Counter", counter);
    book.contain("ui:Leave", 1.0, leaveFace);
    // The hand of the first-play hints, its fingertip at the bottom middle.
    book.contain("ui:Hand", 1.0, [](const Sketch& s) { s.emoji("👇", 50, 50, 96); });
    book.contain("ui:Play", 1.0, playFace);
    book.contain("ui:SoundOn", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🔊", false); });
    book.contain("ui:SoundOff", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🔈", true); });
    book.contain("ui:MusicOn", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🎵", false); });
    book.contain("ui:MusicOff", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🎵", true); });
    book.contain("ui:ShopButton", 1.0,
                 [](const Sketch& s) { faceButton(s, P::kYellowButton, "🛒", false); });
    book.contain("ui:LightButton", 1.0, [](const Sketch& s) { faceButton(s, P::kYellowButton, "💡", false); });
    book.contain("ui:TimelineButton", 1.0,
                 [](const Sketch& s) { faceButton(s, P::kGreenButton, "⏰", false); });
    book.contain("ui:GiftButton", 1.0, [](const Sketch& s) { faceButton(s, P::kRedButton, "🎁", false); });
    book.contain("ui:SettingsButton", 1.0,
                 [](const Sketch& s) { faceButton(s, P::kBlueButton, "⚙️", false); });
    book.contain("ui:HelpButton", 1.0, helpFace);
    book.contain("ui:CheckBox", 1.0, checkBox);
    book.contain("ui:CheckMark", 1.0, checkMark);
    book.contain("ui:Knob", 1.0, knob);
    book.stretch("ui:BarBack", [](const Sketch& s) { pill(s, P::kInk, 0.45); });
    book.stretch("ui:BarFill", barFill);
    book.stretch("ui:Glow", glowRing);
    book.stretch("ui:SplashBack", [](const Sketch& s) { hills(s, 0.62); });
    // The lobby's farm stands on these hills in pictures of its own.
    book.stretch("ui:LobbyBack", [](const Sketch& s) { hills(s, 0.5); });
    // A ratio of 3.2 makes the box 320 by 100.
    book.contain("ui:Logo", 3.2, logo);
    book.stretch("ui:PlayButton", playButton);
    book.stretch("ui:Notice", [](const Sketch& s) { pill(s, P::kInk, 0.7); });
    // The chests are drawn for a box of 120 by 100, hence 1.2 for all three; the same ratio keeps
    // the body in place when one picture replaces another.
    book.contain("ui:ChestFull", 1.2, chestFull);
    book.contain("ui:ChestClosed", 1.2, chestShut);
    book.contain("ui:ChestOpen", 1.2, chestOpen);
    book.contain("ui:Star", 1.0, star);
    book.stretch("ui:Sparkle", sparkle);
    book.contain("ui:Video", 1.0, [](const Sketch& s) { s.emojiIcon("🎬"); });
    book.contain("ui:Share", 1.0, [](const Sketch& s) { s.emojiIcon("📣"); });
    ShopArt::addTo(book);
}

}  // namespace frontend
