#include "frontend/LightPass.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/CairoCanvas.hpp"
#include "frontend/ColourByte.hpp"
#include "frontend/WindowPixels.hpp"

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

}  // namespace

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
    apply(list, width, height, SDL_Rect{0, 0, width, height});
}

void LightPass::apply(const engine::DrawList& list, int width, int height, const SDL_Rect& area) {
    if (!needed(list) || !prepare(width, height)) return;
    makeMap(list);
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_Surface* screen = WindowPixels::of(renderer_, width_, height_);
    if (screen != nullptr && readMap()) {
        WindowPixels::multiply(*screen, mapPixels_, mapWidth_, mapHeight_, area);
    } else {
        SDL_RenderCopy(renderer_, map_.get(), nullptr, nullptr);
    }
    addHalos(list, 1.0F - std::clamp(list.ambient, 0.0F, 1.0F));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void LightPass::makeMap(const engine::DrawList& list) {
    if (made_.of(list)) return;
    made_.take(list);
    mapRead_ = false;
    // The world may be drawn into a layer rather than the screen; the light goes back onto it.
    SDL_Texture* world = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, map_.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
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

bool LightPass::readMap() {
    // Once each time the map is made.
    if (!mapRead_) mapRead_ = WindowPixels::read(renderer_, map_.get(), mapWidth_, mapHeight_, mapPixels_);
    return mapRead_;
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
