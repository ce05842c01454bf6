/*
 * Turns a text item into a texture and blits it into the item's box. The item's size on the screen
 * gives a layout, the layout and the words give a key, and the cache is asked for that key before
 * anything is rendered. A text missing from the cache is rendered at its own size once that size
 * has proved steady, and otherwise at a nearby step of sizes and scaled when drawn. Opacity stays
 * out of the key and is applied at the blit, so a fading text keeps one texture.
 */
#include "frontend/TextPainter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "frontend/ArtCatalogue.hpp"
#include "frontend/ColourByte.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/QuadBlitter.hpp"

namespace frontend {
namespace {

using engine::TextAlign;

SDL_Color opaque(const engine::Color& c) {
    return {colourByte(c.r), colourByte(c.g), colourByte(c.b), 255};
}

uint32_t packed(SDL_Color c) {
    return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

// 0 left, 1 centre, 2 right; and 0 top, 1 middle, 2 bottom.
int column(TextAlign a) {
    return static_cast<int>(a) % 3;
}
int row(TextAlign a) {
    return static_cast<int>(a) / 3;
}

int wrappedAlign(TextAlign a) {
    switch (column(a)) {
        case 0:
            return TTF_WRAPPED_ALIGN_LEFT;
        case 2:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

SurfacePtr renderWith(TTF_Font* font, const engine::DrawItem& item, SDL_Color colour, int wrapWidth) {
    // The alignment is a setting of the font and not of the call, so it is set anew for each
    // rendering; another item may have left its own.
    TTF_SetFontWrappedAlign(font, wrappedAlign(item.align));
    if (item.wrap || item.text.find('\n') != std::string::npos) {
        // A wrap width of 0 breaks lines only at the newlines in the text.
        return SurfacePtr(
            TTF_RenderUTF8_Blended_Wrapped(font, item.text.c_str(), colour, item.wrap ? wrapWidth : 0));
    }
    return SurfacePtr(TTF_RenderUTF8_Blended(font, item.text.c_str(), colour));
}

// Where the text's own box sits in the item's box (local units, y up).
engine::Rect placeText(const engine::Rect& box, float width, float height, TextAlign align) {
    // Centred unless the alignment says otherwise. With y up, the top is the larger value: a text
    // 20 high in a box from 0 to 100 sits at 80 for top, 40 for middle and 0 for bottom.
    float x = box.x + (box.width - width) * 0.5F;
    if (column(align) == 0) x = box.x;
    if (column(align) == 2) x = box.xMax() - width;
    float y = box.y + (box.height - height) * 0.5F;
    if (row(align) == 0) y = box.yMax() - height;
    if (row(align) == 2) y = box.y;
    return {x, y, width, height};
}

}  // namespace

// Draws the text twice when it has an outline: a larger version in the outline colour, then the
// plain one on top. If the outlined version can't be made, the plain text is returned rather than
// nothing.
SurfacePtr TextPainter::renderSurface(const engine::DrawItem& item, const Layout& layout) {
    const FontFace face = item.bold ? FontFace::Bold : FontFace::Regular;
    TTF_Font* font = fonts_.font(face, layout.pixels);
    if (font == nullptr) return nullptr;
    SurfacePtr front = renderWith(font, item, opaque(item.color), layout.wrapWidth);
    if (!front || layout.outline == 0) return front;
    TTF_Font* outlined = fonts_.font(face, layout.pixels, layout.outline);
    if (outlined == nullptr) return front;
    SurfacePtr back =
        renderWith(outlined, item, opaque(item.outlineColor), layout.wrapWidth + 2 * layout.outline);
    if (!back) return front;
    // The outlined glyphs are the plain ones grown by the outline on every side.
    SDL_Rect at{layout.outline, layout.outline, front->w, front->h};
    SDL_SetSurfaceBlendMode(front.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(front.get(), nullptr, back.get(), &at);
    return back;
}

template <class Text>
size_t TextPainter::KeyHash::operator()(const Key<Text>& k) const {
    // Hashed as a view so that a kept key and a lookup key with the same words give the same hash,
    // without which a lookup by view would miss the kept entry.
    size_t h = std::hash<std::string_view>{}(std::string_view(k.text));
    for (const uint32_t v :
         {static_cast<uint32_t>(k.pixels), static_cast<uint32_t>(k.wrapWidth),
          static_cast<uint32_t>(k.outline), static_cast<uint32_t>(k.align),
          static_cast<uint32_t>(k.bold) | static_cast<uint32_t>(k.wrap) << 1, k.colour, k.outlineColour}) {
        h = h * 1000003U ^ v;
    }
    return h;
}

template <class A, class B>
bool TextPainter::KeyEqual::operator()(const Key<A>& a, const Key<B>& b) const {
    return std::string_view(a.text) == std::string_view(b.text) && a.pixels == b.pixels &&
           a.wrapWidth == b.wrapWidth && a.outline == b.outline && a.align == b.align && a.bold == b.bold &&
           a.wrap == b.wrap && a.colour == b.colour && a.outlineColour == b.outlineColour;
}

// The key only borrows the item's words, so it must not outlive the item.
TextPainter::LookupKey TextPainter::keyOf(const engine::DrawItem& item, const Layout& layout) {
    return {item.text,
            layout.pixels,
            layout.wrapWidth,
            layout.outline,
            static_cast<int>(item.align),
            item.bold,
            item.wrap,
            packed(opaque(item.color)),
            packed(opaque(item.outlineColor))};
}

TextPainter::Shown TextPainter::shown(const engine::DrawItem& item, const Layout& layout) {
    const LookupKey key = keyOf(item, layout);
    if (Rendered* hit = cache_.find(key)) return {hit, 1.0F};
    // Pixels take the low 12 bits, the outline the next 12, bold bit 24 and the wrap width the top
    // half. The words and colours are left out, so a counter with a new number still counts as
    // steady.
    const uint64_t size = static_cast<uint64_t>(layout.pixels) | static_cast<uint64_t>(layout.outline) << 12 |
                          static_cast<uint64_t>(item.bold ? 1 : 0) << 24 |
                          static_cast<uint64_t>(layout.wrapWidth) << 32;
    if (steady_.steady(size)) return {rendered(item, layout), 1.0F};
    // Size and wrap width both at steps, so the frames of a growing title share a few renderings.
    Layout stepped = layout;
    stepped.pixels = ArtCatalogue::sizeStep(static_cast<float>(layout.pixels));
    const float scale = static_cast<float>(layout.pixels) / static_cast<float>(stepped.pixels);
    // The wrap width grows with the text so that lines break at about the same words. Were 33
    // pixels stepped to 36, a width of 330 would become 360.
    stepped.wrapWidth = ArtCatalogue::sizeStep(static_cast<float>(layout.wrapWidth) / scale);
    stepped.outline = layout.outline > 0 ? std::max(1, stepped.pixels / 14) : 0;
    return {rendered(item, stepped), scale};
}

// Looks in the cache again because a stepped layout has a key of its own. A failed rendering gives
// nullptr and is not kept, so the next request tries again.
const TextPainter::Rendered* TextPainter::rendered(const engine::DrawItem& item, const Layout& layout) {
    const LookupKey key = keyOf(item, layout);
    if (Rendered* hit = cache_.find(key)) return hit;
    const SurfacePtr surface = renderSurface(item, layout);
    if (!surface) return nullptr;
    Rendered made{TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface.get())), surface->w, surface->h};
    if (!made.texture) return nullptr;
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
    const size_t bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
    KeptKey kept{item.text, key.pixels, key.wrapWidth, key.outline,      key.align,
                 key.bold,  key.wrap,   key.colour,    key.outlineColour};
    return &cache_.insert(kept, std::move(made), bytes);
}

// Gives no layout for a text that would not be seen: no scale, no opacity or under 2 pixels high.
// This also keeps draw() from dividing by a zero scale. A font size of 20 at scale 1.5 gives 30
// pixels and an outline of 30 / 14 = 2.
std::optional<TextPainter::Layout> TextPainter::layoutOf(const engine::DrawItem& item) {
    const engine::Vec2 scale = item.toScreen.axisScale();
    if (scale.x <= 0.0F || scale.y <= 0.0F || item.color.a <= 0.0F) return std::nullopt;
    Layout layout;
    layout.pixels = static_cast<int>(std::lround(item.fontSize * scale.y));
    if (layout.pixels < 2) return std::nullopt;
    // At least 1, since 0 would turn wrapping off.
    layout.wrapWidth = std::max(1, static_cast<int>(std::floor(item.local.width * scale.x)));
    layout.outline = item.outline ? std::max(1, layout.pixels / 14) : 0;
    return layout;
}

void TextPainter::prepare(const engine::DrawItem& item) {
    if (const auto layout = layoutOf(item)) static_cast<void>(shown(item, *layout));
}

void TextPainter::draw(const engine::DrawItem& item, const QuadBlitter& blitter) {
    const auto layout = layoutOf(item);
    if (!layout) return;
    const Shown s = shown(item, *layout);
    const Rendered* text = s.text;
    if (text == nullptr) return;
    const engine::Vec2 scale = item.toScreen.axisScale();
    // Back from pixels to the item's local units, in which its box is given: 90 pixels at scale
    // 1.5 are 60 units.
    const float width = static_cast<float>(text->width) * s.scale / scale.x;
    const float height = static_cast<float>(text->height) * s.scale / scale.y;
    ScreenQuad quad = ScreenQuad::of(item.toScreen, placeText(item.local, width, height, item.align));
    if (quad.angle == 0.0 && s.scale == 1.0F) {
        // Whole pixels keep the glyphs as sharp as they were rendered.
        quad.rect.x = std::round(quad.rect.x);
        quad.rect.y = std::round(quad.rect.y);
        quad.rect.w = static_cast<float>(text->width);
        quad.rect.h = static_cast<float>(text->height);
    }
    // Set before each blit, as items that differ only in opacity share the texture.
    SDL_SetTextureAlphaMod(text->texture.get(), colourByte(item.color.a));
    blitter.blit(text->texture.get(), SDL_Rect{0, 0, text->width, text->height}, quad, false, false);
}

}  // namespace frontend
