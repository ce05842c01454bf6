#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace frontend {

// The pixels of the window SDL's software renderer draws to, for the few whole-screen passes the game
// does faster than SDL's generic blending copies (the night's light, the rain's mist). Each works from
// a picture of half the screen's size, read back once when it is made; a pixel of it covers two by two
// of the window's.
class WindowPixels {
  public:
    // The window's pixels when `renderer` is SDL's software renderer drawing to its window (not to a
    // texture) at width x height in a format the passes know, else nullptr. What SDL holds back is
    // drawn first, so the pixels show everything drawn so far.
    [[nodiscard]] static SDL_Surface* of(SDL_Renderer* renderer, int width, int height);
    // The format half-size pictures are read back in, to pair with the window's bytes.
    static constexpr uint32_t kFormat = SDL_PIXELFORMAT_ARGB8888;
    // Reads the render target `picture` (w x h) back into `into`; false when SDL cannot.
    [[nodiscard]] static bool read(SDL_Renderer* renderer, SDL_Texture* picture, int w, int h,
                                   std::vector<uint32_t>& into);

    // Each colour of the screen within `area` multiplied by the half-size `map`'s (w x h).
    static void multiply(SDL_Surface& screen, const std::vector<uint32_t>& map, int w, int h,
                         const SDL_Rect& area);
    // The half-size `layer` (w x h, with its alpha) blended over the screen within `area`.
    static void blend(SDL_Surface& screen, const std::vector<uint32_t>& layer, int w, int h,
                      const SDL_Rect& area);

    // The screen's pixels copied into `into`, and those of `area` put back from a copy of the same
    // screen.
    static void keep(SDL_Surface& screen, std::vector<uint32_t>& into);
    static void restore(SDL_Surface& screen, const std::vector<uint32_t>& kept, const SDL_Rect& area);
};

}  // namespace frontend
