/*
 * Paints an emoji once through Pango at the font's strike size, cuts away the transparent margins
 * and keeps the picture in a map under its text. A later call with the same text gets the kept
 * surface back. The map owns the surfaces, so a caller must not destroy the pointer it gets or use
 * it after this object is gone.
 */
#include "frontend/EmojiGlyphs.hpp"

#include <algorithm>
#include <cstdint>

#include "frontend/FontLibrary.hpp"

namespace frontend {
namespace {

// The size of the emoji font's one bitmap strike (136x128 pixels a glyph), so it is drawn unscaled.
constexpr int kEmojiPixels = 109;

// The laid-out line is taller and wider than the glyph; art places the glyph itself, so the empty
// margins go.
CairoSurfacePtr cropToContent(cairo_surface_t* full) {
    const int w = cairo_image_surface_get_width(full);
    const int h = cairo_image_surface_get_height(full);
    const int stride = cairo_image_surface_get_stride(full);
    const unsigned char* data = cairo_image_surface_get_data(full);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // ARGB32 has its alpha in the top byte; a pixel fainter than 8 of 255 counts as
            // margin.
            if ((row[x] >> 24) < 8) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // No pixel counted, so x1 is still -1 and the sizes below would be wrong.
    if (x1 < x0) return nullptr;
    CairoSurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0 + 1, y1 - y0 + 1));
    CairoPtr cr(cairo_create(out.get()));
    cairo_set_source_surface(cr.get(), full, -x0, -y0);
    cairo_paint(cr.get());
    return out;
}

}  // namespace

cairo_surface_t* EmojiGlyphs::glyph(std::string_view utf8) {
    if (const auto it = glyphs_.find(utf8); it != glyphs_.end()) return it->second.get();
    CairoSurfacePtr picture;
    if (const LayoutPtr layout = fonts_.layout(utf8, FontFace::Emoji, kEmojiPixels, false)) {
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
        const CairoSurfacePtr full(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, logical.width),
                                                              std::max(1, logical.height)));
        const CairoPtr cr(cairo_create(full.get()));
        cairo_move_to(cr.get(), -logical.x, -logical.y);
        pango_cairo_show_layout(cr.get(), layout.get());
        // Cairo must finish its drawing before cropToContent() reads the pixels directly.
        cairo_surface_flush(full.get());
        picture = cropToContent(full.get());
    }
    // Taken before the move empties `picture`. A null is stored too, so a text that gave no
    // picture is not tried again.
    cairo_surface_t* raw = picture.get();
    glyphs_.emplace(std::string(utf8), std::move(picture));
    return raw;
}

}  // namespace frontend
