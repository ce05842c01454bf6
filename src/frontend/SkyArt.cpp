/*
 * Draws the rocket, splash, cloud shadow, buttons and gift box as plain functions over a Sketch,
 * painted back to front so that later shapes cover earlier ones. addTo hands them to the ArtBook
 * under their names. Variants of one picture share a function, with small lambdas fixing the
 * state, lift or turn that sets them apart.
 */
#include "frontend/SkyArt.hpp"

#include <cmath>
#include <numbers>

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {
namespace {

using P = Palette;

void rocket(const Sketch& s) {
    const double w = s.width();
    const double c = w / 2;
    // The glow comes first so the body hides its upper part. Across, sizes follow the width (at 50
    // the body runs from 14 to 36), while heights are fixed numbers.
    s.glow(c, 92, w * 0.5, Rgb::hex(0xffb347), 0.8);
    s.roundedRect(c - w * 0.22, 18, w * 0.44, 66, w * 0.12);
    s.shade(P::kRoofRed);
    s.line({c - w * 0.22, 40}, {c + w * 0.22, 40}, 3, P::kCream);
    s.line({c - w * 0.22, 60}, {c + w * 0.22, 60}, 3, P::kCream);
    s.polygon({{c - w * 0.26, 20}, {c, 2}, {c + w * 0.26, 20}});
    s.shade(P::kGold);
    s.dot(c, 92, w * 0.16, P::kWhite);
}

void splash(const Sketch& s) {
    // Both rings keep the same ratio, 40 to 14 and 20 to 7, so they seem to lie on one flat
    // surface.
    s.ellipse(50, 60, 40, 14);
    s.stroke(5, P::kWhite, 0.8);
    s.ellipse(50, 60, 20, 7);
    s.stroke(3, P::kWhite, 0.5);
    s.dot(30, 34, 5, P::kWhite, 0.8);
    s.dot(70, 30, 4, P::kWhite, 0.7);
    s.dot(50, 24, 3.5, P::kWhite, 0.6);
}

void cloudShadow(const Sketch& s) {
    const double w = s.width();
    const double h = s.height();
    s.shadow(w / 2, h / 2, w / 2, h / 2, 0.16);
}

void roundFace(const Sketch& s, Rgb colour) {
    // The darker disc sits 4 units lower, so it shows as a thick rim beneath the face: its foot is
    // at 96, the face's at 92.
    s.ellipse(50, 52, 44, 44);
    s.fill(colour.darker(0.35));
    s.ellipse(50, 48, 44, 44);
    s.fillKeep(colour);
    s.outline(3, colour.darker(0.5));
    s.ellipse(50, 30, 30, 17);
    s.fill(P::kWhite, 0.35);
}

void fireworkButton(const Sketch& s) {
    roundFace(s, Rgb::hex(0x7a5cc9));
    s.emoji("🎆", 50, 48, 52);
}

// A switch of the light panel: a lit bulb on a warm button, or a dark bulb on a grey one.
void lightSwitch(const Sketch& s, bool on) {
    const double w = s.width();
    const double h = s.height();
    const Rgb colour = on ? P::kYellowButton : Rgb::hex(0x8c8f96);
    const double r = h * 0.32;
    // This box ends at h - 1 and the face above it at h - 5, which leaves a 4 unit dark lip below.
    s.roundedRect(1, 5, w - 2, h - 6, r);
    s.fill(colour.darker(0.35));
    s.roundedRect(1, 1, w - 2, h - 6, r);
    s.fillKeep(colour);
    s.outline(2, colour.darker(0.5));
    s.gloss(w * 0.06, h * 0.08, w * 0.88, h * 0.36, r * 0.7, 0.45);
    // Painted before the bulb, so the light lies behind it.
    if (on) s.glow(w * 0.3, h * 0.45, h * 0.42, Rgb::hex(0xfff2a0), 0.9);
    s.emoji("💡", w * 0.3, h * 0.45, h * 0.62, 0, on ? 1.0 : 0.45);
    s.label(on ? "ON" : "OFF", w * 0.68, h * 0.47, h * 0.34, P::kWhite, true, 2.5, colour.darker(0.55));
}

// The gift box: closed, its lid loosened after the first tap, and open with its gold.
void giftBox(const Sketch& s, double lidLift, double lidTurn, bool open) {
    const Rgb box = Rgb::hex(0xe0463c);
    const Rgb ribbon = P::kGold;
    s.shadow(50, 92, 36, 6);
    // The coins go before the box, whose front then covers their lower parts.
    if (open) {
        s.glow(50, 44, 40, Rgb::hex(0xfff0a0), 0.9);
        s.emoji("🪙", 38, 44, 22, -15);
        s.emoji("🪙", 60, 38, 24, 10);
        s.emoji("🪙", 50, 52, 20);
    }
    s.roundedRect(18, 50, 64, 40, 5);
    s.shade(box);
    s.roundedRect(44, 50, 12, 40, 1);
    s.shadeFlat(ribbon);
    s.isolated([&] {
        // The origin moves to the lid's middle, so the lid and bow turn together about that point.
        // With no lift the lid spans 36 to 52 and overlaps the box's top edge at 50.
        cairo_translate(s.cr(), 50, 44 - lidLift);
        cairo_rotate(s.cr(), lidTurn * std::numbers::pi / 180);
        s.roundedRect(-38, -8, 76, 16, 5);
        s.shade(box.lighter(0.1));
        s.roundedRect(-6, -8, 12, 16, 1);
        s.shadeFlat(ribbon);
        // The bow.
        s.ellipse(-11, -14, 11, 7);
        s.shade(ribbon);
        s.ellipse(11, -14, 11, 7);
        s.shade(ribbon);
        s.dot(0, -12, 5, ribbon.darker(0.15));
    });
}

}  // namespace

void SkyArt::addTo(ArtBook& book) {
    book.contain("Rocket", 0.5, rocket);
    book.contain("Splash", 1.0, splash);
    book.stretch("CloudShadow", cloudShadow);
    book.contain("ui:FireworkButton", 1.0, fireworkButton);
    book.stretch("ui:LightOn", [](const Sketch& s) { lightSwitch(s, true); });
    book.stretch("ui:LightOff", [](const Sketch& s) { lightSwitch(s, false); });
    book.contain("ui:GiftBox", 1.0, [](const Sketch& s) { giftBox(s, 0, 0, false); });
    // Negative degrees turn the lid counter-clockwise, as y points down. Here its middle rises
    // from 44 to 38; in the open box it reaches 18.
    book.contain("ui:GiftBoxLoose", 1.0, [](const Sketch& s) { giftBox(s, 6, -12, false); });
    book.contain("ui:GiftBoxOpen", 1.0, [](const Sketch& s) { giftBox(s, 26, -28, true); });
}

}  // namespace frontend
