#include "frontend/LightPass.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/CairoCanvas.hpp"
#include "frontend/ColourByte.hpp"

namespace frontend {
namespace {

constexpr int kGlowSize = 128;

TexturePtr makeGlow(SDL_Renderer* renderer) {
    CairoCanvas canvas(kGlowSize, kGlowSize);
    cairo_t* cr = canvas.context();
    const double c = kGlowSize / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    TexturePtr glow = canvas.toTexture(renderer);
    if (glow) SDL_SetTextureBlendMode(glow.get(), SDL_BLENDMODE_ADD);
    return glow;
}

// Two pixels at once, each byte widened to 16 bits for its product (one SSE register).
using Bytes = uint8_t __attribute__((vector_size(8)));
using Wide = uint16_t __attribute__((vector_size(16)));

// Each byte of the `pixels` pixels of `to` multiplied by the byte of `by` that lights it, over 255
// (within one step of SDL's multiplying copy; 255 * 255 + 1 + 254 fits in 16 bits). `by` has half as
// many pixels: each lights two of `to`.
void multiplyDoubled(uint8_t* to, const uint8_t* by, size_t pixels, size_t mapPixels) {
    size_t x = 0;
    for (; x + 2 <= pixels && x / 2 < mapPixels; x += 2) {
        Bytes d;
        Bytes m;
        std::memcpy(&d, to + x * 4, sizeof d);
        std::memcpy(&m, by + x / 2 * 4, 4);
        std::memcpy(reinterpret_cast<uint8_t*>(&m) + 4, by + x / 2 * 4, 4);
        const Wide p = __builtin_convertvector(d, Wide) * __builtin_convertvector(m, Wide);
        const Bytes out = __builtin_convertvector((p + 1 + (p >> 8)) >> 8, Bytes);
        std::memcpy(to + x * 4, &out, sizeof out);
    }
    // An odd last column takes the map's last pixel.
    for (; x < pixels; ++x) {
        const uint8_t* m = by + (std::min(x / 2, mapPixels - 1)) * 4;
        for (size_t c = 0; c < 4; ++c) {
            const uint32_t p = static_cast<uint32_t>(to[x * 4 + c]) * m[c];
            to[x * 4 + c] = static_cast<uint8_t>((p + 1 + (p >> 8)) >> 8);
        }
    }
}

bool fourBytesAPixel(const SDL_Surface& surface) {
    return surface.format->BytesPerPixel == 4 && SDL_ISPIXELFORMAT_PACKED(surface.format->format) &&
           SDL_PIXELLAYOUT(surface.format->format) == SDL_PACKEDLAYOUT_8888;
}

}  // namespace

LightPass::LightPass(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool LightPass::needed(const engine::DrawList& list) {
    const engine::Color& c = list.ambientColor;
    return list.ambient < 0.999F || c.r < 0.999F || c.g < 0.999F || c.b < 0.999F;
}

bool LightPass::prepare(int width, int height) {
    if (!map_ || width != width_ || height != height_) {
        mapWidth_ = std::max(1, width / 2);
        mapHeight_ = std::max(1, height / 2);
        map_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, mapWidth_,
                                     mapHeight_));
        if (map_) SDL_SetTextureBlendMode(map_.get(), SDL_BLENDMODE_MOD);
        width_ = width;
        height_ = height;
        made_.ambient = -1.0F;
    }
    if (!glow_) glow_ = makeGlow(renderer_);
    return map_ != nullptr && glow_ != nullptr;
}

void LightPass::apply(const engine::DrawList& list, int width, int height) {
    if (!needed(list) || !prepare(width, height)) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    makeMap(list);
    SDL_Surface* screen = windowPixels();
    if (screen == nullptr || !multiplyOnto(*screen)) SDL_RenderCopy(renderer_, map_.get(), nullptr, nullptr);
    addHalos(list, 1.0F - std::clamp(list.ambient, 0.0F, 1.0F));
}

void LightPass::makeMap(const engine::DrawList& list) {
    if (made_.of(list)) return;
    made_.take(list);
    mapFormat_ = 0;
    // The world may be drawn into a layer rather than the screen; the light goes back onto it.
    SDL_Texture* world = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, map_.get());
    const float a = std::clamp(list.ambient, 0.0F, 1.0F);
    const engine::Color& dark = list.ambientDark;
    const engine::Color& lit = list.ambientColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colourByte(dark.r + (lit.r - dark.r) * a),
                           colourByte(dark.g + (lit.g - dark.g) * a),
                           colourByte(dark.b + (lit.b - dark.b) * a), 255);
    SDL_RenderClear(renderer_);
    const float sx = static_cast<float>(mapWidth_) / static_cast<float>(width_);
    const float sy = static_cast<float>(mapHeight_) / static_cast<float>(height_);
    for (const engine::DrawLight& light : list.lights) {
        const float i = std::max(0.0F, light.intensity);
        SDL_SetTextureColorMod(glow_.get(), colourByte(light.color.r * i), colourByte(light.color.g * i),
                               colourByte(light.color.b * i));
        const SDL_FRect at{(light.screen.x - light.radius) * sx, (light.screen.y - light.radius) * sy,
                           light.radius * 2 * sx, light.radius * 2 * sy};
        SDL_RenderCopyF(renderer_, glow_.get(), nullptr, &at);
    }
    SDL_SetRenderTarget(renderer_, world);
}

SDL_Surface* LightPass::windowPixels() const {
    if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* screen = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (screen == nullptr || screen->w != width_ || screen->h != height_ || !fourBytesAPixel(*screen))
        return nullptr;
    return screen;
}

bool LightPass::readMap(uint32_t format) {
    if (mapFormat_ == format) return true;
    // Read once each time the map is made, in the window's byte order, so the bytes pair up.
    mapPixels_.resize(static_cast<size_t>(mapWidth_) * static_cast<size_t>(mapHeight_));
    SDL_Texture* world = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, map_.get());
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, format, mapPixels_.data(), mapWidth_ * 4) == 0;
    SDL_SetRenderTarget(renderer_, world);
    mapFormat_ = read ? format : 0;
    return read;
}

bool LightPass::multiplyOnto(SDL_Surface& screen) {
    if (!readMap(screen.format->format)) return false;
    // What the world drew is in the window's pixels once SDL has run the copies it holds back.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return false;
    const auto* map = reinterpret_cast<const uint8_t*>(mapPixels_.data());
    const auto mapRow = static_cast<size_t>(mapWidth_);
    for (int y = 0; y < height_; ++y) {
        // Each pixel of the map lights two by two of the screen's.
        const auto mapY = static_cast<size_t>(std::min(y / 2, mapHeight_ - 1));
        multiplyDoubled(static_cast<uint8_t*>(screen.pixels) + static_cast<size_t>(y) * screen.pitch,
                        map + mapY * mapRow * 4, static_cast<size_t>(width_), mapRow);
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
    return true;
}

void LightPass::addHalos(const engine::DrawList& list, float darkness) {
    // In the dark a lamp also glows in the air around it; in daylight nobody sees it.
    if (darkness <= 0.0F) return;
    for (const engine::DrawLight& light : list.lights) {
        const float i = std::clamp(light.intensity * darkness * kHaloStrength, 0.0F, 1.0F);
        if (i <= 0.0F) continue;
        SDL_SetTextureColorMod(glow_.get(), colourByte(light.color.r * i), colourByte(light.color.g * i),
                               colourByte(light.color.b * i));
        const float r = light.radius * kHaloSize;
        const SDL_FRect at{light.screen.x - r, light.screen.y - r, r * 2, r * 2};
        SDL_RenderCopyF(renderer_, glow_.get(), nullptr, &at);
    }
}

}  // namespace frontend
