/*
 * Darkens a finished picture by multiplying the light map over it, then adds a faint halo around
 * each light. The map is kept between frames together with a record of the list it was made from,
 * so a frame repaints all of it, just the places where lights changed, or nothing. The
 * multiplication is done straight on the window's pixels when they can be had, and otherwise
 * through a texture that is uploaded only when used.
 */
#include "frontend/LightPass.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/CairoCanvas.hpp"
#include "frontend/ColourByte.hpp"
#include "frontend/WindowPixels.hpp"

namespace frontend {
namespace {

constexpr int kGlowSize = 128;

// White, so that one texture can be tinted and stretched for every light. Its stops match the
// falloff used in the map, and adding it can only brighten what lies below.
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

// Full, white ambient light would multiply the picture by one, so the whole pass can be skipped.
bool LightPass::needed(const engine::DrawList& list) {
    const engine::Color& c = list.ambientColor;
    return list.ambient < 0.999F || c.r < 0.999F || c.g < 0.999F || c.b < 0.999F;
}

bool LightPass::prepare(int width, int height) {
    if (width != width_ || height != height_ || map_.pixels().empty()) {
        map_.resize(width, height);
        texture_.reset();
        width_ = width;
        height_ = height;
        // No ambient level from 0 to 1 equals -1, so the next makeMap paints the newly sized map
        // whole.
        made_.ambient = -1.0F;
    }
    if (!glow_) glow_ = makeGlow(renderer_);
    // Without the glow texture, apply does nothing at all, the darkening included.
    return glow_ != nullptr;
}

void LightPass::apply(const engine::DrawList& list, int width, int height) {
    apply(list, width, height, SDL_Rect{0, 0, width, height});
}

void LightPass::apply(const engine::DrawList& list, int width, int height, const SDL_Rect& area) {
    if (!needed(list) || !prepare(width, height)) return;
    makeMap(list);
    // The map is stretched over the whole target below, and the clip is what holds that copy and
    // the halos to the area.
    SDL_RenderSetClipRect(renderer_, &area);
    if (SDL_Surface* screen = WindowPixels::of(renderer_, width_, height_)) {
        WindowPixels::multiply(*screen, map_.pixels(), map_.width(), map_.height(), area);
    } else if (SDL_Texture* texture = uploaded()) {
        // Into a layer, or on another renderer: SDL's multiplying copy of the map, stretched.
        SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    }
    // Halos go on after the multiplication, which would otherwise darken them too.
    addHalos(list, 1.0F - std::clamp(list.ambient, 0.0F, 1.0F));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Rect LightPass::placeOf(const engine::DrawLight& light) {
    // Its glow in the map and its halo, out to the map's pixels of two by two.
    constexpr int kMargin = 4;
    const int x0 = static_cast<int>(std::floor(light.screen.x - light.radius)) - kMargin;
    const int y0 = static_cast<int>(std::floor(light.screen.y - light.radius)) - kMargin;
    const int x1 = static_cast<int>(std::ceil(light.screen.x + light.radius)) + kMargin;
    const int y1 = static_cast<int>(std::ceil(light.screen.y + light.radius)) + kMargin;
    // Clearing the lowest bit rounds down to an even number, negative ones included. For x 100.5
    // and radius 20 the edges are 76 and 125, which becomes 126, so the width is 50.
    return {x0 & ~1, y0 & ~1, ((x1 + 1) & ~1) - (x0 & ~1), ((y1 + 1) & ~1) - (y0 & ~1)};
}

void LightPass::makeMap(const engine::DrawList& list) {
    if (made_.of(list)) return;
    if (lightsMoved(list)) {
        // Only the lights changed (a rocket's glow rises, a burst's flash fades): the map is made again
        // where they were and are.
        for (const SDL_Rect& part : moved_)
            map_.paint(list, &part);
    } else {
        map_.paint(list, nullptr);
    }
    // Recorded only now, because lightsMoved needs the old lights to find the places they have
    // left.
    made_.take(list);
    textureMade_ = false;
}

// Fills moved_ with the places to repaint and tells whether doing so is enough. A change of
// ambient light alters every pixel, so it calls for the whole map.
bool LightPass::lightsMoved(const engine::DrawList& list) {
    if (made_.ambient != list.ambient || !(made_.ambientColor == list.ambientColor) ||
        !(made_.ambientDark == list.ambientDark)) {
        return false;
    }
    moved_.clear();
    // Lights are compared by position in the list, which means nothing once one was added or
    // removed. Going from 3 lights to 4 therefore marks all 7 places, old and new.
    const bool pairs = made_.lights.size() == list.lights.size();
    for (size_t i = 0; i < std::max(made_.lights.size(), list.lights.size()); ++i) {
        if (pairs && made_.lights[i] == list.lights[i]) continue;
        if (i < made_.lights.size()) moved_.push_back(map_.glowOf(made_.lights[i]));
        if (i < list.lights.size()) moved_.push_back(map_.glowOf(list.lights[i]));
    }
    // Past half the map, it is made whole.
    size_t area = 0;
    // Overlaps count twice, as they would be painted twice. On a map of 640 by 360 the parts must
    // total less than 115200 pixels.
    for (const SDL_Rect& part : moved_)
        area += static_cast<size_t>(part.w) * static_cast<size_t>(part.h);
    return area * 2 < static_cast<size_t>(map_.width()) * static_cast<size_t>(map_.height());
}

SDL_Texture* LightPass::uploaded() {
    if (!texture_) {
        texture_.reset(SDL_CreateTexture(renderer_, WindowPixels::kFormat, SDL_TEXTUREACCESS_STATIC,
                                         map_.width(), map_.height()));
        if (!texture_) return nullptr;
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_MOD);
        textureMade_ = false;
    }
    if (!textureMade_) {
        // The flag is set only if the upload succeeds, so a failed one is tried again at the next
        // call.
        textureMade_ =
            SDL_UpdateTexture(texture_.get(), nullptr, map_.pixels().data(), map_.width() * 4) == 0;
    }
    return texture_.get();
}

void LightPass::addHalos(const engine::DrawList& list, float darkness) {
    // In the dark a lamp also glows in the air around it; in daylight nobody sees it.
    if (darkness <= 0.0F) return;
    // Halos grow with the darkness: at ambient 0.75 they have a quarter of their full strength,
    // before the limit of 1.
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
