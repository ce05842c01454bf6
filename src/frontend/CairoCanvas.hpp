#pragma once

#include "frontend/SdlPtr.hpp"

namespace frontend {

// A cairo picture being painted, and the bridges between cairo's premultiplied pixels and SDL's
// straight ones (SDL's software renderer cannot blend premultiplied textures).
class CairoCanvas {
public:
    CairoCanvas(int width, int height);

    [[nodiscard]] cairo_t* context() const { return context_.get(); }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // The picture as a straight-alpha ARGB8888 surface.
    [[nodiscard]] SurfacePtr toSurface() const;
    [[nodiscard]] TexturePtr toTexture(SDL_Renderer* renderer) const;

    // An SDL surface (any format) as a premultiplied cairo image, for painting it into art.
    [[nodiscard]] static CairoSurfacePtr fromSurface(SDL_Surface* surface);

private:
    int width_;
    int height_;
    CairoSurfacePtr surface_;
    CairoPtr context_;
};

}  // namespace frontend
