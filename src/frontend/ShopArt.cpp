#include "frontend/ShopArt.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

// A tab of the shop's top band: a rounded wooden tab lighter than the board, with a sheen.
void tab(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const double r = h * 0.3;
    const double lip = std::max(1.0, h * 0.08);
    s.roundedRect(1, 1 + lip, w - 2, h - 2 - lip, r);
    s.fill(P::kWoodDark.darker(0.3));
    s.roundedRect(1, 1, w - 2, h - 2 - lip, r);
    s.fillKeep(P::kRoofGreen);
    s.outline(std::max(1.0, h * 0.05), P::kOutline, 0.9);
    s.gloss(w * 0.06, h * 0.08, w * 0.88, (h - lip) * 0.4, r * 0.7, 0.4);
}

// An item card: a parchment card in a thin wooden frame, lighter where the picture stands.
void card(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const double u = std::min(w, h) / 100.0;
    const double r = 10 * u;
    s.roundedRect(u, 3 * u, w - 2 * u, h - 4 * u, r);
    s.fill(P::kWoodDark, 0.6);
    s.roundedRect(u, u, w - 2 * u, h - 4 * u, r);
    s.fillKeep(P::kParchment);
    s.outline(2.2 * u, P::kWoodDark);
    s.ellipse(w / 2, h * 0.52, w * 0.38, h * 0.26);
    s.fill(P::kWhite, 0.45);
    s.gloss(4 * u, 3 * u, w - 8 * u, h * 0.16, r * 0.7, 0.3);
}

// The lock over a card: the card dimmed under a dark veil.
void locked(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const double u = std::min(w, h) / 100.0;
    s.roundedRect(u, u, w - 2 * u, h - 4 * u, 10 * u);
    s.fill(P::kInk, 0.62);
}

// A red ribbon across the card.
void soldOut(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const double notch = h * 0.35;
    s.polygon(
        {{0, h * 0.1}, {w, h * 0.1}, {w - notch, h * 0.5}, {w, h * 0.9}, {0, h * 0.9}, {notch, h * 0.5}});
    s.fillKeep(P::kRedButton);
    s.outline(std::max(1.0, h * 0.05), P::kRedButton.darker(0.45));
    s.line({notch, h * 0.26}, {w - notch, h * 0.26}, std::max(1.0, h * 0.05), P::kWhite, 0.35);
}

// A four-pointed sparkle with a soft glow.
void sparkle(const Sketch& s) {
    s.glow(50, 50, 46, Rgb::hex(0xfff4b0), 0.7);
    const double k = 0.22;
    s.polygon({{50, 4},
               {50 + 50 * k, 50 - 50 * k},
               {96, 50},
               {50 + 50 * k, 50 + 50 * k},
               {50, 96},
               {50 - 50 * k, 50 + 50 * k},
               {4, 50},
               {50 - 50 * k, 50 - 50 * k}});
    s.fillKeep(Rgb::hex(0xfff8d8));
    s.outline(2, P::kGold, 0.9);
    s.dot(50, 50, 9, P::kWhite);
}

// The ground a carried thing would take, in white for its tint to colour: a veil with a dashed rim.
void footprint(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const double u = std::min(w, h) / 100.0;
    const double r = 14 * u;
    s.roundedRect(3 * u, 3 * u, w - 6 * u, h - 6 * u, r);
    s.fill(P::kWhite, 0.42);
    cairo_t* cr = s.cr();
    const std::array<double, 2> dashes{10 * u, 6 * u};
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
    s.roundedRect(3 * u, 3 * u, w - 6 * u, h - 6 * u, r);
    s.stroke(4 * u, P::kWhite, 0.95);
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

void ShopArt::addTo(ArtBook& book) {
    book.stretch("ui:Tab", tab);
    book.stretch("ui:ShopCard", card);
    book.stretch("ui:Locked", locked);
    book.stretch("ui:SoldOut", soldOut);
    book.contain("Sparkle", 1.0, sparkle);
    book.stretch("Footprint", footprint);
}

}  // namespace frontend
