/*
 * Works out a half-size picture of the light on the screen, which the caller multiplies over the
 * frame. A size must be set first; painting then fills an area with the ambient colour and adds to
 * it the glow of each light that reaches it. Because the fill comes first and every light is
 * considered again, an area can be repainted alone, or twice, with the same result. Glow strengths
 * come from a table made once, which spares a square root per pixel.
 */
#include "frontend/LightMap.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/ColourByte.hpp"

namespace frontend {
namespace {

// The glow at distance t of its radius: 1 at the middle, 0.45 at half way, 0 at the rim, straight in
// between (as a radial gradient with those three stops).
float glowAt(float t) {
    if (t >= 1.0F) return 0.0F;
    return t < 0.5F ? 1.0F - 1.1F * t : 0.9F * (1.0F - t);
}

uint32_t packed(const SDL_Color& c) {
    return 0xFF000000U | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

}  // namespace

void LightMap::resize(int width, int height) {
    width_ = std::max(1, width / 2);
    height_ = std::max(1, height / 2);
    // The scales come from the rounded size, not a flat half: a width of 1281 gives 640 map pixels
    // and a scale just under 0.5, so the screen's right edge still falls on the map's.
    scaleX_ = static_cast<float>(width_) / static_cast<float>(std::max(1, width));
    scaleY_ = static_cast<float>(height_) / static_cast<float>(std::max(1, height));
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    if (profileMade_) return;
    for (int i = 0; i <= kProfileSteps; ++i) {
        // Entry i belongs to the squared distance i / 1024, hence the root. Entry 256 is half the
        // radius, where the glow is 0.45, stored as 29491 of 65535.
        const float t = std::sqrt(static_cast<float>(i) / kProfileSteps);
        profile_[static_cast<size_t>(i)] = static_cast<uint16_t>(std::lround(glowAt(t) * 65535.0F));
    }
    profileMade_ = true;
}

// Rounded outwards, with the right and bottom edges exclusive. It may reach past the map, so
// callers cut it to size.
SDL_Rect LightMap::glowOf(const engine::DrawLight& light) const {
    const int x0 = static_cast<int>(std::floor((light.screen.x - light.radius) * scaleX_));
    const int y0 = static_cast<int>(std::floor((light.screen.y - light.radius) * scaleY_));
    const int x1 = static_cast<int>(std::ceil((light.screen.x + light.radius) * scaleX_)) + 1;
    const int y1 = static_cast<int>(std::ceil((light.screen.y + light.radius) * scaleY_)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

void LightMap::paint(const engine::DrawList& list, const SDL_Rect* part) {
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_Rect area = whole;
    // A part wholly off the map leaves nothing to paint.
    if (part != nullptr && !SDL_IntersectRect(part, &whole, &area)) return;
    const float a = std::clamp(list.ambient, 0.0F, 1.0F);
    const engine::Color& dark = list.ambientDark;
    const engine::Color& lit = list.ambientColor;
    const uint32_t ambient =
        packed({colourByte(dark.r + (lit.r - dark.r) * a), colourByte(dark.g + (lit.g - dark.g) * a),
                colourByte(dark.b + (lit.b - dark.b) * a), 255});
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
        std::fill(row + area.x, row + area.x + area.w, ambient);
    }
    for (const engine::DrawLight& light : list.lights) {
        const SDL_Rect glow = glowOf(light);
        SDL_Rect cut{};
        // A radius of 0 must not get through, as addGlow divides by its square.
        if (light.intensity > 0.0F && light.radius > 0.0F && SDL_IntersectRect(&glow, &area, &cut))
            addGlow(light, cut);
    }
}

// The part must already lie within the map, since the pixels are written without a bounds check.
void LightMap::addGlow(const engine::DrawLight& light, const SDL_Rect& part) {
    const float i = light.intensity;
    // Its colour at the middle, in the map's byte order.
    const uint32_t colour[3] = {static_cast<uint32_t>(colourByte(light.color.b * i)),
                                static_cast<uint32_t>(colourByte(light.color.g * i)),
                                static_cast<uint32_t>(colourByte(light.color.r * i))};
    const float cx = light.screen.x * scaleX_;
    const float cy = light.screen.y * scaleY_;
    const float rx = light.radius * scaleX_;
    const float ry = light.radius * scaleY_;
    // Scales squared distances so that the rim lands on 1024, which makes their sum a direct index
    // into the table.
    const float kx = static_cast<float>(kProfileSteps) / (rx * rx);
    const float ky = static_cast<float>(kProfileSteps) / (ry * ry);
    for (int y = part.y; y < part.y + part.h; ++y) {
        // Measured from the pixel's centre.
        const float dy = static_cast<float>(y) + 0.5F - cy;
        const float fy = dy * dy * ky;
        // The row passes above or below the glow, so none of its pixels can be reached.
        if (fy >= kProfileSteps) continue;
        auto* row =
            reinterpret_cast<uint8_t*>(pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_));
        for (int x = part.x; x < part.x + part.w; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - cx;
            const float f = dx * dx * kx + fy;
            if (f >= kProfileSteps) continue;
            const uint32_t strength = profile_[static_cast<size_t>(f)];
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            // Only the three colour bytes change; alpha stays opaque. The product is rounded back
            // from 16 bits: colour 200 at strength 29491 adds 90. Overlapping glows stop at 255
            // instead of wrapping round to dark.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(
                    std::min<uint32_t>(255, p[c] + ((colour[c] * strength + 32767) >> 16)));
        }
    }
}

}  // namespace frontend
