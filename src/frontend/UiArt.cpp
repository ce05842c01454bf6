#include "frontend/UiArt.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtBook.hpp"
#include "frontend/BuildingKit.hpp"

namespace frontend {
namespace {

using P = Palette;

// Stretchable art is painted at its box's pixel size; its corners and borders follow the shorter side.
double unit(const Sketch& s) { return std::min(s.width(), s.height()) / 100.0; }

void woodBoard(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const double u = std::min(std::max(w, h) / 100.0, unit(s) * 1.6);
    const double inset = 3 * u;
    s.roundedRect(inset, inset + 2 * u, w - 2 * inset, h - 2 * inset - 2 * u, 10 * u);
    s.fill(P::kInk, 0.35);
    s.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset - 2 * u, 10 * u);
    s.fillKeep(P::kWood);
    s.outline(2.2 * u, P::kOutline);
    // Planks running across, and the lighter frame's inner edge.
    const int planks = std::max(2, static_cast<int>(h / (18 * u)));
    s.isolated([&] {
        s.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset - 2 * u, 10 * u);
        cairo_clip(s.cr());
        for (int i = 1; i < planks; ++i) {
            const double y = inset + (h - 2 * inset) * i / planks;
            s.line({0, y}, {w, y}, 1.2 * u, P::kWoodDark, 0.45);
        }
    });
    s.roundedRect(inset + 6 * u, inset + 6 * u, w - 2 * inset - 12 * u, h - 2 * inset - 14 * u, 7 * u);
    s.outline(2 * u, P::kWoodLight, 0.8);
    for (const double x : {inset + 5 * u, w - inset - 5 * u}) {
        for (const double y : {inset + 5 * u, h - inset - 7 * u}) s.dot(x, y, 1.8 * u, P::kWoodDark);
    }
}

void innerPanel(const Sketch& s, Rgb fillColour) {
    const double w = s.width();
    const double h = s.height();
    const double u = std::min(std::max(w, h) / 100.0, unit(s) * 1.6);
    s.roundedRect(2 * u, 2 * u, w - 4 * u, h - 4 * u, 7 * u);
    s.fillKeep(fillColour);
    s.outline(1.8 * u, P::kWoodDark, 0.9);
    s.roundedRect(4 * u, 4 * u, w - 8 * u, (h - 8 * u) * 0.3, 5 * u);
    s.fill(P::kWhite, 0.18);
}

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

void closeButton(const Sketch& s) {
    roundButton(s, P::kRedButton);
    s.line({34, 32}, {66, 64}, 10, P::kWhite);
    s.line({66, 32}, {34, 64}, 10, P::kWhite);
}

void faceButton(const Sketch& s, Rgb colour, const char* glyph, bool crossed) {
    roundButton(s, colour);
    s.emoji(glyph, 50, 48, 50);
    if (crossed) s.line({24, 74}, {76, 22}, 8, P::kRedButton);
}

void pauseFace(const Sketch& s) {
    roundButton(s, P::kYellowButton);
    for (const double x : {36.0, 56.0}) {
        s.roundedRect(x, 28, 10, 40, 3);
        s.shadeFlat(P::kWhite);
    }
}

void playFace(const Sketch& s) {
    roundButton(s, P::kGreenButton);
    s.polygon({{40, 26}, {72, 48}, {40, 70}});
    s.shadeFlat(P::kWhite);
}

void tile(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const double u = unit(s);
    s.roundedRect(2 * u, 4 * u, w - 4 * u, h - 6 * u, 14 * u);
    s.fill(P::kWoodDark, 0.6);
    s.roundedRect(2 * u, 2 * u, w - 4 * u, h - 7 * u, 14 * u);
    s.fillKeep(P::kParchment);
    s.outline(2.4 * u, P::kWoodDark);
}

void topBar(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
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

void barFill(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    s.roundedRect(1, 1, w - 2, h - 2, h / 2);
    s.fillKeep(P::kGreenButton);
    s.outline(std::max(1.0, h * 0.06), P::kLeafDark);
    s.gloss(h * 0.3, h * 0.12, w - h * 0.6, h * 0.35, h * 0.15, 0.5);
}

void glowRing(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    s.isolated([&] {
        cairo_scale(s.cr(), w / 100.0, h / 100.0);
        s.glow(50, 50, 50, Rgb::hex(0xfff0a0), 0.9);
    });
}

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
    for (int i = 0; i < 3; ++i) {
        const double y = h * (horizon + i * 0.12);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, y);
        cairo_curve_to(cr, w * (0.2 + i * 0.1), y - h * 0.12, w * (0.5 - i * 0.05), y + h * 0.08, w, y - h * 0.04);
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        s.fill(greens[i]);
    }
}

void lobbyBack(const Sketch& s, const ArtBook& book) {
    hills(s, 0.5);
    const double w = s.width();
    const double h = s.height();
    const double k = h / 100.0;
    s.isolated([&] {
        cairo_scale(s.cr(), k, k);
        const double wu = w / k;
        // The game shows this picture larger than the screen, so the farm gathers about the middle.
        book.paintInside(s, "TreeBig", wu * 0.25, 56, 18);
        book.paintInside(s, "Nhaluongthuc", wu * 0.31, 52, 18);
        book.paintInside(s, "Nhathucpham", wu * 0.37, 54, 20);
        book.paintInside(s, "MainHouse", wu * 0.64, 55, 18);
        book.paintInside(s, "AppleTree_3", wu * 0.74, 60, 16);
        for (int i = 0; i < 5; ++i) book.paintInside(s, "Wheat_4", wu * (0.42 + i * 0.035), 70, 9);
        book.paintInside(s, "Cow_Idle", wu * 0.6, 68, 9);
        book.paintInside(s, "Chicken_Idle", wu * 0.66, 71, 6);
    });
}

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

// Plain: the lobby writes its own word on it.
void playButton(const Sketch& s) {
    s.glow(50, 50, 50, Rgb::hex(0xfff0a0), 0.5);
    roundButton(s, P::kGreenButton);
}

void road(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    const bool across = w >= h;
    s.roundedRect(0, 0, w, h, 0);
    s.fill(P::kPath.darker(0.06));
    const double len = across ? w : h;
    const double thick = across ? h : w;
    for (double t = thick * 0.3; t < len; t += thick * 0.9) {
        const double a = across ? t : thick * 0.5;
        const double b = across ? thick * 0.5 : t;
        s.dot(a, b + (across ? thick * 0.22 : 0), thick * 0.05, P::kSoilLight, 0.7);
        s.dot(a + (across ? 0 : thick * 0.25), b - (across ? thick * 0.2 : 0), thick * 0.04, P::kSoilLight, 0.6);
    }
    // Grassy edges along the road's length.
    if (across) {
        s.line({0, 1}, {w, 1}, std::max(1.0, h * 0.06), P::kGrassDark, 0.8);
        s.line({0, h - 1}, {w, h - 1}, std::max(1.0, h * 0.06), P::kGrassDark, 0.8);
    } else {
        s.line({1, 0}, {1, h}, std::max(1.0, w * 0.06), P::kGrassDark, 0.8);
        s.line({w - 1, 0}, {w - 1, h}, std::max(1.0, w * 0.06), P::kGrassDark, 0.8);
    }
}

void trough(const Sketch& s) {
    const double w = s.width();
    s.shadow(w / 2, 86, w * 0.45, 6);
    s.polygon({{6, 40}, {w - 6, 40}, {w - 14, 80}, {14, 80}});
    s.shade(P::kWood);
    s.ellipse(w / 2, 42, w / 2 - 10, 7);
    s.shade(Rgb::hex(0xe8c65a));
    for (const double x : {14.0, w - 20}) {
        s.roundedRect(x, 78, 6, 10, 1);
        s.shade(P::kWoodDark);
    }
}

}  // namespace

void UiArt::addTo(ArtBook& book) {
    book.stretch("ui:Panel", woodBoard);
    book.stretch("ui:PanelLight", [](const Sketch& s) { innerPanel(s, P::kParchment); });
    book.stretch("ui:Tile", tile);
    const std::pair<const char*, Rgb> buttons[] = {{"ui:ButtonGreen", P::kGreenButton},
                                                   {"ui:ButtonRed", P::kRedButton},
                                                   {"ui:ButtonBlue", P::kBlueButton},
                                                   {"ui:ButtonYellow", P::kYellowButton}};
    for (const auto& [name, colour] : buttons) {
        book.stretch(name, [c = colour](const Sketch& s) { button(s, c); });
    }
    book.contain("ui:Close", 1.0, closeButton);
    book.stretch("ui:TopBar", topBar);
    book.stretch("ui:Counter", [](const Sketch& s) { pill(s, P::kInk, 0.55); });
    book.contain("ui:Pause", 1.0, pauseFace);
    book.contain("ui:Play", 1.0, playFace);
    book.contain("ui:SoundOn", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🔊", false); });
    book.contain("ui:SoundOff", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🔈", true); });
    book.contain("ui:MusicOn", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🎵", false); });
    book.contain("ui:MusicOff", 1.0, [](const Sketch& s) { faceButton(s, P::kBlueButton, "🎵", true); });
    book.contain("ui:ShopButton", 1.0, [](const Sketch& s) { faceButton(s, P::kYellowButton, "🛒", false); });
    book.contain("ui:LightButton", 1.0, [](const Sketch& s) { faceButton(s, P::kYellowButton, "💡", false); });
    book.contain("ui:GiftButton", 1.0, [](const Sketch& s) { faceButton(s, P::kRedButton, "🎁", false); });
    book.stretch("ui:BarBack", [](const Sketch& s) { pill(s, P::kInk, 0.45); });
    book.stretch("ui:BarFill", barFill);
    book.stretch("ui:Glow", glowRing);
    book.stretch("ui:SplashBack", [](const Sketch& s) { hills(s, 0.62); });
    const ArtBook* self = &book;
    book.stretch("ui:LobbyBack", [self](const Sketch& s) { lobbyBack(s, *self); });
    book.contain("ui:Logo", 3.2, logo);
    book.contain("ui:PlayButton", 1.0, playButton);
    book.stretch("ui:Notice", [](const Sketch& s) { pill(s, P::kInk, 0.7); });
    book.stretch("Road", road);
    book.contain("Trough", 1.6, trough);
}

}  // namespace frontend
