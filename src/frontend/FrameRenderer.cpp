#include "frontend/FrameRenderer.hpp"

#include "frontend/ColourByte.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {


bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TexturePtr makeWhite(SDL_Renderer* renderer) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixel) return nullptr;
    SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFFU);
    TexturePtr white(SDL_CreateTextureFromSurface(renderer, pixel.get()));
    if (white) SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_BLEND);
    return white;
}

// The largest box of the given shape that fits in `box`, centred.
engine::Rect fitted(const engine::Rect& box, double aspect) {
    if (aspect <= 0.0 || box.height <= 0.0F) return box;
    const auto a = static_cast<float>(aspect);
    if (box.width / box.height > a) {
        const float w = box.height * a;
        return {box.x + (box.width - w) * 0.5F, box.y, w, box.height};
    }
    const float h = box.width / a;
    return {box.x, box.y + (box.height - h) * 0.5F, box.width, h};
}

engine::Rect shrunk(const engine::Rect& box, float factor) {
    const float w = box.width * factor;
    const float h = box.height * factor;
    return {box.x + (box.width - w) * 0.5F, box.y + (box.height - h) * 0.5F, w, h};
}

std::optional<SDL_Rect> clipOf(const engine::DrawItem& item) {
    if (!item.clip) return std::nullopt;
    const engine::Rect& c = *item.clip;
    const int x0 = static_cast<int>(std::floor(c.x));
    const int y0 = static_cast<int>(std::floor(c.y));
    const int x1 = static_cast<int>(std::ceil(c.xMax()));
    const int y1 = static_cast<int>(std::ceil(c.yMax()));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, engine::Log& log)
    : renderer_(renderer),
      fonts_(log),
      art_(renderer, log, fonts_, isSoftware(renderer)),
      text_(renderer, fonts_),
      particles_(art_),
      light_(renderer),
      blitter_(renderer, isSoftware(renderer)),
      white_(makeWhite(renderer)) {}

void FrameRenderer::draw(const engine::DrawList& list) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colourByte(list.background.r), colourByte(list.background.g), colourByte(list.background.b), 255);
    SDL_RenderClear(renderer_);
    for (const engine::DrawItem& item : list.world) drawItem(item);
    light_.apply(list, width_, height_);
    for (const engine::DrawItem& item : list.overlay) drawItem(item);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::drawItem(const engine::DrawItem& item) {
    if (item.color.a <= 0.0F && item.kind != engine::DrawItem::Kind::Particles) return;
    blitter_.setArea(width_, height_, clipOf(item));
    switch (item.kind) {
        case engine::DrawItem::Kind::Text: text_.draw(item, blitter_); break;
        case engine::DrawItem::Kind::Particles: particles_.draw(item, blitter_); break;
        case engine::DrawItem::Kind::Sprite:
        case engine::DrawItem::Kind::Image: drawPicture(item); break;
    }
}

void FrameRenderer::drawPicture(const engine::DrawItem& item) {
    engine::Rect local = item.local;
    engine::Color colour = item.color;
    if (item.pressed) {
        // A held button sinks a little and darkens, as under a finger.
        local = shrunk(local, 0.94F);
        colour = {colour.r * 0.85F, colour.g * 0.85F, colour.b * 0.85F, colour.a};
    }
    if (item.sprite.empty()) {
        drawBox(item, local, colour);
        return;
    }
    // Pictures of things always keep their shape (so preserveAspect holds for them whatever it says);
    // stretchable art (grounds, panels, bars) is painted to the box's own shape instead.
    const double aspect = art_.aspect(item.sprite);
    if (aspect > 0.0) local = fitted(local, aspect);
    const engine::Vec2 scale = item.toScreen.axisScale();
    const ArtTexture art = art_.texture(item.sprite, local.width * scale.x, local.height * scale.y, scale.y);
    if (art.texture == nullptr) return;
    SDL_Rect source{0, 0, art.width, art.height};
    if (item.filled) {
        const float amount = std::clamp(item.fillAmount, 0.0F, 1.0F);
        if (amount <= 0.0F) return;
        source.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(art.width) * amount)));
        local.width *= static_cast<float>(source.w) / static_cast<float>(art.width);
    }
    SDL_SetTextureColorMod(art.texture, colourByte(colour.r), colourByte(colour.g), colourByte(colour.b));
    SDL_SetTextureAlphaMod(art.texture, colourByte(colour.a));
    blitter_.blit(art.texture, source, ScreenQuad::of(item.toScreen, local), item.flipX, item.flipY);
}

void FrameRenderer::drawBox(const engine::DrawItem& item, const engine::Rect& local, const engine::Color& colour) {
    engine::Rect box = local;
    if (item.filled) box.width *= std::clamp(item.fillAmount, 0.0F, 1.0F);
    const ScreenQuad quad = ScreenQuad::of(item.toScreen, box);
    const SDL_Color c{colourByte(colour.r), colourByte(colour.g), colourByte(colour.b), colourByte(colour.a)};
    if (item.cornerRadius <= 0.0F) {
        blitter_.fill(quad, c, white_.get());
        return;
    }
    const float radius = item.cornerRadius * item.toScreen.axisScale().y;
    const ArtTexture rounded = art_.roundedBox(quad.rect.w, quad.rect.h, radius);
    if (rounded.texture == nullptr) return;
    SDL_SetTextureColorMod(rounded.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(rounded.texture, c.a);
    blitter_.blit(rounded.texture, SDL_Rect{0, 0, rounded.width, rounded.height}, quad, false, false);
}

}  // namespace frontend
