/*
 * Holds a cairo image with its drawing context and turns the painted pixels from cairo's
 * premultiplied alpha into the straight alpha SDL blends. There are two ways out: straighten()
 * rewrites the pixels in place, while toSurface() converts into a new SDL surface and leaves the
 * canvas as it was, with toTexture() built on top of it. Both flush cairo first and share one
 * conversion per pixel. Painting must be over before straighten(), which may run only once, as a
 * second run would divide by alpha again.
 */
#include "frontend/CairoCanvas.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace frontend {
namespace {

// Divides each channel by alpha, with a / 2 added to round to nearest: alpha 128 and a stored 64
// give (16320 + 64) / 128 = 128. Alpha 0 returns early because it cannot divide, and the cap at
// 255 keeps a channel larger than its alpha from spilling into the next one.
uint32_t unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    const auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) |
           channel(p & 0xFF);
}

// Within a step of rounding in every channel.
bool sameColour(uint32_t a, uint32_t b) {
    // Alpha is left out on purpose: 200 and 202 in a channel still match, 200 and 203 do not.
    for (const int shift : {0, 8, 16}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > 2 || d < -2) return false;
    }
    return true;
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      context_(cairo_create(surface_.get())) {}

CairoCanvas::CairoCanvas(void* pixels, int width, int height, int stride)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    // The clear covers whole rows, padding included. Cairo then paints straight into this memory
    // without copying it, so it must outlive the canvas.
    std::memset(pixels, 0, static_cast<size_t>(stride) * static_cast<size_t>(height_));
    surface_.reset(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                       CAIRO_FORMAT_ARGB32, width_, height_, stride));
    context_.reset(cairo_create(surface_.get()));
}

bool CairoCanvas::usable(int width, int stride) {
    return cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) == stride;
}

CairoCanvas::Straight CairoCanvas::straighten() {
    cairo_surface_flush(surface_.get());
    auto* data = cairo_image_surface_get_data(surface_.get());
    const int rowBytes = stride();
    Straight found;
    bool seen = false;
    uint32_t colour = 0;
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * rowBytes);
        for (int x = 0; x < width_; ++x) {
            const uint32_t alpha = row[x] >> 24;
            found.opaque = found.opaque && alpha == 0xFF;
            row[x] = unpremultiply(row[x]);
            // The faintest pixels lose their colour to rounding; they do not count.
            if (alpha < 16) continue;
            const uint32_t rgb = row[x] & 0xFFFFFFU;
            // The first pixel that counts becomes the reference for all later ones, so small
            // differences cannot add up along a gradient.
            if (!seen) colour = rgb;
            seen = true;
            found.oneColour = found.oneColour && sameColour(rgb, colour);
        }
    }
    // The pixels were changed without cairo's drawing calls, so it has to be told.
    cairo_surface_mark_dirty(surface_.get());
    found.oneColour = found.oneColour && seen && !found.opaque;
    found.colour = {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                    static_cast<Uint8>(colour), 255};
    return found;
}

const void* CairoCanvas::pixels() const {
    return cairo_image_surface_get_data(surface_.get());
}

int CairoCanvas::stride() const {
    return cairo_image_surface_get_stride(surface_.get());
}

SurfacePtr CairoCanvas::toSurface() const {
    cairo_surface_flush(surface_.get());
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return out;
    const unsigned char* src = cairo_image_surface_get_data(surface_.get());
    const int srcStride = cairo_image_surface_get_stride(surface_.get());
    auto* dst = static_cast<unsigned char*>(out->pixels);
    for (int y = 0; y < height_; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * srcStride);
        // SDL's pitch may differ from cairo's stride, so each row is located separately in both
        // images.
        auto* to = reinterpret_cast<uint32_t*>(dst + static_cast<ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < width_; ++x)
            to[x] = unpremultiply(from[x]);
    }
    return out;
}

TexturePtr CairoCanvas::toTexture(SDL_Renderer* renderer) const {
    const SurfacePtr surface = toSurface();
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Art is painted near the size it is shown and then scaled a little: smoothly.
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace frontend
