#pragma once

#include "frontend/SdlPtr.hpp"

namespace frontend {

// A cairo picture being painted, and the bridges between cairo's premultiplied pixels and SDL's
// straight ones (SDL's software renderer cannot blend premultiplied textures).
class CairoCanvas {
  public:
    CairoCanvas(int width, int height);
    // A canvas over pixels that are not its own (a texture's, locked), cleared first. `stride` must be
    // cairo's for the width (usable() says whether it is).
    CairoCanvas(void* pixels, int width, int height, int stride);
    [[nodiscard]] static bool usable(int width, int stride);

    [[nodiscard]] cairo_t* context() const { return context_.get(); }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // What straighten() found out about the picture.
    struct Straight {
        bool opaque = true;  // every pixel
        // Every pixel that shows has this one colour, only its alpha changes (a glow, a mist).
        bool oneColour = true;
        SDL_Color colour{0, 0, 0, 255};
    };
    // Turns the painted pixels into straight alpha where they are, ready for a texture. Nothing is
    // painted on the canvas afterwards.
    Straight straighten();
    // The pixels, ARGB8888, `stride` bytes a row.
    [[nodiscard]] const void* pixels() const;
    [[nodiscard]] int stride() const;

    // The picture as a straight-alpha ARGB8888 surface.
    [[nodiscard]] SurfacePtr toSurface() const;
    [[nodiscard]] TexturePtr toTexture(SDL_Renderer* renderer) const;

  private:
    int width_;
    int height_;
    CairoSurfacePtr surface_;
    CairoPtr context_;
};

}  // namespace frontend
