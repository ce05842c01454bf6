#include "frontend/TextPainter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "frontend/ArtCatalogue.hpp"
#include "frontend/CairoCanvas.hpp"
#include "frontend/ColourByte.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/QuadBlitter.hpp"

namespace frontend {
namespace {

using engine::TextAlign;

// Alpha is left out: draw() applies it to the texture, so a text that fades keeps using one
// painting.
uint32_t packed(const engine::Color& c) {
    return uint32_t{colourByte(c.r)} << 16 | uint32_t{colourByte(c.g)} << 8 | colourByte(c.b);
}

// 0 left, 1 centre, 2 right; and 0 top, 1 middle, 2 bottom.
int column(TextAlign a) {
    // Needs TextAlign to be numbered row by row from the top left: 5 is column 2 of row 1.
    return static_cast<int>(a) % 3;
}
int row(TextAlign a) {
    return static_cast<int>(a) / 3;
}

// Where a box of width x height sits in the item's box (local units, y up).
engine::Rect placeIn(const engine::Rect& box, float width, float height, int column, int row) {
    float x = box.x + (box.width - width) * 0.5F;
    if (column == 0) x = box.x;
    if (column == 2) x = box.xMax() - width;
    float y = box.y + (box.height - height) * 0.5F;
    if (row == 0) y = box.yMax() - height;
    if (row == 2) y = box.y;
    return {x, y, width, height};
}

// An area given from the corner of the text's box `text` (y down, pixels), in the item's units (y up).
engine::Rect fromCorner(const engine::Rect& text, const TextLayout::Area& a, engine::Vec2 pixel) {
    const float width = static_cast<float>(a.width) * pixel.x;
    const float height = static_cast<float>(a.height) * pixel.y;
    // With the text's top at 100, pixels of 0.5 units and an area starting at -4 and 20 high, the
    // top is 102 and the bottom 92.
    const float top = text.yMax() - static_cast<float>(a.top) * pixel.y;
    return {text.x + static_cast<float>(a.left) * pixel.x, top - height, width, height};
}

// Letters taller than this are not painted larger: a picture of them would be larger than the screen.
constexpr int kLargestPixels = 512;

// An outline a fourteenth of the letters' size, as the game's outlined counters have.
int outlineFor(int pixels) {
    return std::max(1, pixels / 14);
}

}  // namespace

std::optional<TextPainter::Request> TextPainter::requestOf(const engine::DrawItem& item) {
    const engine::Vec2 scale = item.toScreen.axisScale();
    if (item.text.empty() || scale.x <= 0.0F || scale.y <= 0.0F || item.color.a <= 0.0F) return std::nullopt;
    Request request;
    const float pixels = item.fontSize * scale.y;
    // Written as a negation so that a size that is not a number is refused too.
    if (!(pixels >= 2.0F)) return std::nullopt;
    request.pixels = static_cast<int>(std::lround(std::min(pixels, static_cast<float>(kLargestPixels))));
    // Rounded down so that the text cannot take part of a pixel the box lacks, and kept at 1 or
    // more because TextLayout reads 0 as no bound.
    request.boxWidth = std::max(1, static_cast<int>(std::floor(item.local.width * scale.x)));
    request.boxHeight = std::max(1, static_cast<int>(std::floor(item.local.height * scale.y)));
    request.outline = item.outline ? outlineFor(request.pixels) : 0;
    return request;
}

TextLayout::Block TextPainter::blockOf(const engine::DrawItem& item, const Request& request) {
    TextLayout::Block block;
    // The block views the item's words, so it is for use only while they live.
    block.text = item.text;
    block.pixels = request.pixels;
    block.bold = item.bold;
    block.wrap = item.wrap;
    block.boxWidth = request.boxWidth;
    block.boxHeight = request.boxHeight;
    block.outline = request.outline;
    block.column = column(item.align);
    block.row = row(item.align);
    block.direction = item.direction;
    return block;
}

TextPainter::Shape TextPainter::shapeOf(const TextLayout& laid) {
    return {laid.width(), laid.height(), laid.ink(), laid.picture(), laid.column()};
}

TextPainter::Placed TextPainter::place(const engine::DrawItem& item, const Shape& shape, engine::Vec2 pixel) {
    // The column comes from the shape, where it is already mirrored for a right-to-left text; rows
    // are not mirrored, so the item's own is used.
    const engine::Rect text =
        placeIn(item.local, static_cast<float>(shape.width) * pixel.x,
                static_cast<float>(shape.height) * pixel.y, shape.column, row(item.align));
    return {text, fromCorner(text, shape.ink, pixel), fromCorner(text, shape.picture, pixel)};
}

template <class Text>
size_t TextPainter::KeyHash::operator()(const Key<Text>& k) const {
    // Both kinds of key hash their words as a view, so a lookup key lands on the same hash as the
    // kept key it equals.
    size_t h = std::hash<std::string_view>{}(std::string_view(k.text));
    const Request& r = k.request;
    for (const uint32_t v :
         {static_cast<uint32_t>(r.pixels), static_cast<uint32_t>(r.boxWidth),
          static_cast<uint32_t>(r.boxHeight), static_cast<uint32_t>(r.outline),
          static_cast<uint32_t>(k.align), static_cast<uint32_t>(k.direction),
          static_cast<uint32_t>(k.bold) | static_cast<uint32_t>(k.wrap) << 1, k.colour, k.outlineColour}) {
        // Multiplying before each step makes the order count, so a box of 10 by 20 and one of 20
        // by 10 mix differently.
        h = h * 1000003U ^ v;
    }
    return h;
}

// Whatever changes the look of a painting has to be compared here, or one text would be shown with
// another's picture. A field that is hashed must be compared as well, since equal keys need equal
// hashes.
template <class A, class B>
bool TextPainter::KeyEqual::operator()(const Key<A>& a, const Key<B>& b) const {
    const Request& x = a.request;
    const Request& y = b.request;
    return std::string_view(a.text) == std::string_view(b.text) && x.pixels == y.pixels &&
           x.boxWidth == y.boxWidth && x.boxHeight == y.boxHeight && x.outline == y.outline &&
           a.align == b.align && a.direction == b.direction && a.bold == b.bold && a.wrap == b.wrap &&
           a.colour == b.colour && a.outlineColour == b.outlineColour;
}

TextPainter::LookupKey TextPainter::keyOf(const engine::DrawItem& item, const Request& request) {
    return {item.text, request,   static_cast<int>(item.align), static_cast<int>(item.direction),
            item.bold, item.wrap, packed(item.color),           packed(item.outlineColor)};
}

// Packs the size into one number: pixels in bits 0 to 11, outline in 12 to 19, bold in bit 20, box
// width from 24 and box height from 40. The words and colours are not part of it, so different
// texts of one size count as the same request.
uint64_t TextPainter::sizeOf(const Request& request, bool bold) {
    const auto field = [](int v, int bits) {
        // Clamping keeps a large value from spilling into the next field.
        return static_cast<uint64_t>(std::clamp(v, 0, (1 << bits) - 1));
    };
    return field(request.pixels, 12) | field(request.outline, 8) << 12 |
           static_cast<uint64_t>(bold ? 1 : 0) << 20 | field(request.boxWidth, 16) << 24 |
           field(request.boxHeight, 16) << 40;
}

TextPainter::Shown TextPainter::shown(const engine::DrawItem& item, const Request& request) {
    // A painting at the exact size is used whether or not the size is steady, and the request is
    // then not noted in steady_.
    if (Rendered* hit = cache_.find(keyOf(item, request))) return {hit, 1.0F};
    if (steady_.steady(sizeOf(request, item.bold))) return {rendered(item, request), 1.0F};
    // Size and box both at steps, so the frames of a growing title share a few paintings.
    Request stepped = request;
    stepped.pixels = ArtCatalogue::sizeStep(static_cast<float>(request.pixels));
    const float scale = static_cast<float>(request.pixels) / static_cast<float>(stepped.pixels);
    stepped.boxWidth = ArtCatalogue::sizeStep(static_cast<float>(request.boxWidth) / scale);
    stepped.boxHeight = ArtCatalogue::sizeStep(static_cast<float>(request.boxHeight) / scale);
    stepped.outline = request.outline > 0 ? outlineFor(stepped.pixels) : 0;
    return {rendered(item, stepped), scale};
}

// Returns a painting that the cache owns, or null when there is no font or no texture. A failure
// is not kept, so the next call tries again.
const TextPainter::Rendered* TextPainter::rendered(const engine::DrawItem& item, const Request& request) {
    const LookupKey key = keyOf(item, request);
    // shown() has looked up only the size asked for; a stepped request may have been painted in an
    // earlier frame.
    if (Rendered* hit = cache_.find(key)) return hit;
    const TextLayout laid(fonts_, blockOf(item, request));
    if (!laid.valid()) return nullptr;
    const TextLayout::Area p = laid.picture();
    CairoCanvas canvas(p.width, p.height);
    // Ink may reach left of or above the text's box, where the picture's corner is negative; this
    // shift brings it onto the canvas.
    cairo_translate(canvas.context(), -p.left, -p.top);
    laid.paint(canvas.context(), Rgb::hex(key.colour), Rgb::hex(key.outlineColour));
    Rendered made{canvas.toTexture(renderer_), shapeOf(laid)};
    if (!made.texture) return nullptr;
    // Four bytes a pixel is the cost counted against kBudget: a picture of 200 by 50 costs 40000.
    const size_t bytes = static_cast<size_t>(canvas.width()) * static_cast<size_t>(canvas.height()) * 4;
    // The kept key copies the words, as the entry can outlive the item that the lookup key views.
    KeptKey kept{item.text, key.request, key.align,  key.direction,
                 key.bold,  key.wrap,    key.colour, key.outlineColour};
    return &cache_.insert(kept, std::move(made), bytes);
}

void TextPainter::prepare(const engine::DrawItem& item) {
    if (const auto request = requestOf(item)) static_cast<void>(shown(item, *request));
}

void TextPainter::draw(const engine::DrawItem& item, const QuadBlitter& blitter) {
    const auto request = requestOf(item);
    if (!request) return;
    const Shown s = shown(item, *request);
    const Rendered* text = s.text;
    if (text == nullptr) return;
    const engine::Vec2 scale = item.toScreen.axisScale();
    const Placed placed = place(item, text->shape, {s.scale / scale.x, s.scale / scale.y});
    ScreenQuad quad = ScreenQuad::of(item.toScreen, placed.picture);
    const TextLayout::Area& p = text->shape.picture;
    if (quad.angle == 0.0 && s.scale == 1.0F) {
        // Whole pixels keep the glyphs as sharp as they were painted.
        quad.rect.x = std::round(quad.rect.x);
        quad.rect.y = std::round(quad.rect.y);
        quad.rect.w = static_cast<float>(p.width);
        quad.rect.h = static_cast<float>(p.height);
    }
    // Items with the same key share a texture, so the alpha is set before each blit.
    SDL_SetTextureAlphaMod(text->texture.get(), colourByte(item.color.a));
    blitter.blit(text->texture.get(), SDL_Rect{0, 0, p.width, p.height}, quad, false, false);
}

std::optional<TextPainter::Placement> TextPainter::measure(FontLibrary& fonts, const engine::DrawItem& item) {
    const auto request = requestOf(item);
    if (!request) return std::nullopt;
    const TextLayout laid(fonts, blockOf(item, *request));
    if (!laid.valid()) return std::nullopt;
    const engine::Vec2 scale = item.toScreen.axisScale();
    const Placed placed = place(item, shapeOf(laid), {1.0F / scale.x, 1.0F / scale.y});
    const auto onScreen = [&item](const engine::Rect& local) {
        // Only the rectangle is taken; the quad's angle is not reported.
        const SDL_FRect r = ScreenQuad::of(item.toScreen, local).rect;
        return engine::Rect{r.x, r.y, r.w, r.h};
    };
    Placement m;
    m.box = onScreen(item.local);
    m.text = onScreen(placed.text);
    m.ink = onScreen(placed.ink);
    // This is the size after the cap at kLargestPixels, while the layout's own size below may be
    // smaller still.
    m.askedPixels = request->pixels;
    m.pixels = laid.pixels();
    m.lines = laid.lines();
    m.missingGlyphs = laid.missingGlyphs();
    m.fits = laid.fits();
    m.rightToLeft = laid.rightToLeft();
    return m;
}

}  // namespace frontend
