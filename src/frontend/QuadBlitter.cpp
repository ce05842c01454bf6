/*
 * Textures and single-colour boxes are drawn onto screen quads, and quads that miss the current
 * area are skipped. setArea has to run first, because the area starts empty and nothing is visible
 * in it; it also sets the renderer's clip to match. Upright pictures go through blitUpright, which
 * on the software renderer trims source and target to the area, while turned or vertically flipped
 * ones go to SDL whole.
 */
#include "frontend/QuadBlitter.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

void QuadBlitter::setArea(int width, int height, const std::optional<SDL_Rect>& clip) {
    area_ = {0, 0, width, height};
    if (clip) {
        SDL_Rect cut{};
        // A clip wholly outside the output leaves an empty area, so visible then rejects every
        // quad.
        if (!SDL_IntersectRect(&area_, &*clip, &cut)) cut = {0, 0, 0, 0};
        area_ = cut;
        SDL_RenderSetClipRect(renderer_, &area_);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void QuadBlitter::setArea(const SDL_Rect& part, const std::optional<SDL_Rect>& clip) {
    area_ = part;
    SDL_Rect cut{};
    if (clip && !SDL_IntersectRect(&part, &*clip, &cut)) cut = {0, 0, 0, 0};
    if (clip) area_ = cut;
    // The renderer's clip is set even when no clip was passed, since the part may be smaller than
    // the output.
    SDL_RenderSetClipRect(renderer_, &area_);
}

bool QuadBlitter::visible(const ScreenQuad& quad) const {
    if (quad.rect.w <= 0.0F || quad.rect.h <= 0.0F) return false;
    const SDL_Rect b = quad.bounds();
    return SDL_HasIntersection(&b, &area_) == SDL_TRUE;
}

void QuadBlitter::blit(SDL_Texture* texture, const SDL_Rect& source, const ScreenQuad& quad, bool flipX,
                       bool flipY) const {
    if (texture == nullptr || !visible(quad)) return;
    // The quad's own flip and the caller's cancel out when both are set.
    const bool fx = quad.flipX != flipX;
    const bool fy = quad.flipY != flipY;
    if (quad.angle == 0.0 && !fy) {
        blitUpright(texture, source, quad.rect, fx);
        return;
    }
    int f = SDL_FLIP_NONE;
    if (fx) f |= SDL_FLIP_HORIZONTAL;
    if (fy) f |= SDL_FLIP_VERTICAL;
    // A turned picture has soft, partly transparent edges even when the picture itself is opaque;
    // copied unblended they would show as dark seams (on the software renderer, black ones).
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    // The blend mode belongs to the texture and outlasts this call, so it is switched for the one
    // copy and put back afterwards for later upright copies.
    if (mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture, &source, &quad.rect, quad.angle, nullptr,
                      static_cast<SDL_RendererFlip>(f));
    if (mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

void QuadBlitter::blitUpright(SDL_Texture* texture, SDL_Rect source, SDL_FRect dest, bool flipX) const {
    const float ax0 = static_cast<float>(area_.x);
    const float ay0 = static_cast<float>(area_.y);
    const float ax1 = static_cast<float>(area_.x + area_.w);
    const float ay1 = static_cast<float>(area_.y + area_.h);
    // A target within a pixel of the source size in both directions snaps to it: a picture 64 wide
    // aimed at x 10.4 with width 64.3 lands at x 10 with width 64.
    if (software_ && std::abs(dest.w - static_cast<float>(source.w)) < 1.0F &&
        std::abs(dest.h - static_cast<float>(source.h)) < 1.0F) {
        // A picture made at the size it is shown: whole pixels, so SDL copies it without scaling.
        dest = {std::round(dest.x), std::round(dest.y), static_cast<float>(source.w),
                static_cast<float>(source.h)};
    }
    const bool overhangs = dest.x < ax0 || dest.y < ay0 || dest.x + dest.w > ax1 || dest.y + dest.h > ay1;
    if (software_ && overhangs) {
        // Keep the part of the source that lands inside the area; whole texels, so the cut is exact
        // to within a texel.
        const float sx = static_cast<float>(source.w) / dest.w;
        const float sy = static_cast<float>(source.h) / dest.h;
        const float left = std::max(0.0F, ax0 - dest.x);
        const float right = std::max(0.0F, dest.x + dest.w - ax1);
        const float top = std::max(0.0F, ay0 - dest.y);
        const float bottom = std::max(0.0F, dest.y + dest.h - ay1);
        // A flipped picture shows its source's left columns on the right, so the cuts swap sides.
        // Rounding down keeps texels that still show in part: a source 100 wide, drawn unflipped
        // 200 wide from x -31 into an area starting at 0, has 31 * 0.5 = 15.5 texels outside and
        // loses 15.
        const int cutL = static_cast<int>(std::floor((flipX ? right : left) * sx));
        const int cutR = static_cast<int>(std::floor((flipX ? left : right) * sx));
        const int cutT = static_cast<int>(std::floor(top * sy));
        const int cutB = static_cast<int>(std::floor(bottom * sy));
        const SDL_Rect cut{source.x + cutL, source.y + cutT, source.w - cutL - cutR, source.h - cutT - cutB};
        if (cut.w <= 0 || cut.h <= 0) return;
        // The target shrinks by what the cut texels covered, which keeps the scale: those 15
        // texels are 30 pixels, so x goes from -31 to -1 and the width from 200 to 170.
        const float destL = static_cast<float>(flipX ? cutR : cutL) / sx;
        const float destR = static_cast<float>(flipX ? cutL : cutR) / sx;
        dest = {dest.x + destL, dest.y + static_cast<float>(cutT) / sy, dest.w - destL - destR,
                dest.h - static_cast<float>(cutT + cutB) / sy};
        source = cut;
    }
    if (flipX) {
        SDL_RenderCopyExF(renderer_, texture, &source, &dest, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopyF(renderer_, texture, &source, &dest);
    }
}

void QuadBlitter::fill(const ScreenQuad& quad, SDL_Color colour, SDL_Texture* white) const {
    if (!visible(quad) || colour.a == 0) return;
    // A single colour looks the same flipped, so only the angle decides the path.
    if (quad.angle == 0.0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &quad.rect);
        return;
    }
    // SDL's rectangle fill cannot turn, so a turned box is the white texture tinted and stretched;
    // without that texture it is not drawn.
    if (white == nullptr) return;
    // The tint and alpha stay on the texture afterwards, so each turned fill sets both again.
    SDL_SetTextureColorMod(white, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(white, colour.a);
    const SDL_Rect all{0, 0, 1, 1};
    SDL_RenderCopyExF(renderer_, white, &all, &quad.rect, quad.angle, nullptr, SDL_FLIP_NONE);
}

}  // namespace frontend
