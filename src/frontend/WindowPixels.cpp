/*
 * Changes the window's pixels directly in memory, past SDL's drawing calls. A caller first asks of
 * for the surface and has to be ready for nullptr; read brings a half-size picture into a plain
 * vector, and multiply or blend then lays it over the screen. Both passes go through eachRow,
 * which does the clipping, locking and walking, and differ only in the arithmetic they hand it.
 * The class holds no state: the vectors belong to the caller, who passes their sizes along, and
 * keep must have filled the copy that restore puts back.
 */
#include "frontend/WindowPixels.hpp"

#include <algorithm>
#include <cstring>

namespace frontend {
namespace {

// Two pixels at once, each byte widened to 16 bits for its product (one SSE register).
using Bytes = uint8_t __attribute__((vector_size(8)));
using Wide = uint16_t __attribute__((vector_size(16)));

// x / 255 for x up to 255 * 255 * 2 - 255 * 255 (within one step of SDL's rounding; fits 16 bits).
inline Wide over255(Wide x) {
    // Exact at both ends: 255 * 255 = 65025 gives 65280 >> 8 = 255, and 254 gives 0. The largest
    // sum, 65280, still fits a 16-bit lane.
    return (x + 1 + (x >> 8)) >> 8;
}

// The same formula for single pixels, so that they round just as the pairs do.
inline uint32_t over255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The two screen pixels a half-size pixel covers: its bytes twice.
inline Bytes doubled(const uint32_t& half) {
    Bytes b;
    std::memcpy(&b, &half, 4);
    std::memcpy(reinterpret_cast<uint8_t*>(&b) + 4, &half, 4);
    return b;
}

// Runs `pair` over each pair of screen pixels in `area` that one half-size pixel covers, and `single`
// over a pixel whose neighbour lies outside it: the same results as over the whole screen.
template <class Pair, class Single>
void eachRow(SDL_Surface& screen, const std::vector<uint32_t>& half, int w, int h, const SDL_Rect& area,
             Pair pair, Single single) {
    const SDL_Rect whole{0, 0, screen.w, screen.h};
    SDL_Rect cut{};
    // Cutting the area to the screen keeps each pointer below inside the surface. An empty picture
    // or an area wholly outside leaves the screen as it is.
    if (half.empty() || !SDL_IntersectRect(&area, &whole, &cut)) return;
    if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return;
    const auto halfW = static_cast<size_t>(w);
    const auto end = static_cast<size_t>(cut.x + cut.w);
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        uint8_t* to = static_cast<uint8_t*>(screen.pixels) + static_cast<size_t>(y) * screen.pitch;
        // Clamped because an odd screen can have a row more than the half-size picture covers:
        // with 5 rows over 2, row 4 would ask for row 2 and gets row 1 again.
        const uint32_t* by = half.data() + static_cast<size_t>(std::min(y / 2, h - 1)) * halfW;
        auto x = static_cast<size_t>(cut.x);
        // Pairs must begin at an even x to share one half-size pixel. An area from 3 to 8 does x 3
        // alone, then the pairs at 4 and 6.
        if (x % 2 == 1) {
            single(to + x * 4, by[std::min(x / 2, halfW - 1)]);
            ++x;
        }
        for (; x + 2 <= end && x / 2 < halfW; x += 2)
            pair(to + x * 4, by[x / 2]);
        // What is left is a last pixel without its neighbour, or columns past the picture's width,
        // which repeat its last pixel.
        for (; x < end; ++x)
            single(to + x * 4, by[std::min(x / 2, halfW - 1)]);
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
}

}  // namespace

SDL_Surface* WindowPixels::of(SDL_Renderer* renderer, int width, int height) {
    SDL_RendererInfo info{};
    // Only the software renderer draws into the window's surface, and with a texture as its target
    // the drawing would be going elsewhere.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
        SDL_GetRenderTarget(renderer) != nullptr) {
        return nullptr;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* screen = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    // The colour bytes where an ARGB8888 picture has them.
    if (screen == nullptr || screen->w != width || screen->h != height ||
        (screen->format->format != SDL_PIXELFORMAT_ARGB8888 &&
         screen->format->format != SDL_PIXELFORMAT_RGB888)) {
        return nullptr;
    }
    // SDL batches its drawing, and commands run later would paint over what a pass writes to the
    // surface.
    SDL_RenderFlush(renderer);
    return screen;
}

bool WindowPixels::read(SDL_Renderer* renderer, SDL_Texture* picture, int w, int h,
                        std::vector<uint32_t>& into) {
    into.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, picture);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, kFormat, into.data(), w * 4) == 0;
    // The former target is put back whether or not the read worked. After a failure the vector has
    // its new size but not the picture.
    SDL_SetRenderTarget(renderer, target);
    return read;
}

// A map byte of 255 keeps a colour and 0 makes it black; 200 under 128 becomes 25600 / 255 = 100.
// The two functions must agree, as a pixel's place alone decides which one handles it.
void WindowPixels::multiply(SDL_Surface& screen, const std::vector<uint32_t>& map, int w, int h,
                            const SDL_Rect& area) {
    eachRow(
        screen, map, w, h, area,
        [](uint8_t* to, const uint32_t& m) {
            Bytes d;
            std::memcpy(&d, to, sizeof d);
            const Wide x = __builtin_convertvector(d, Wide) * __builtin_convertvector(doubled(m), Wide);
            const Bytes out = __builtin_convertvector(over255(x), Bytes);
            std::memcpy(to, &out, sizeof out);
        },
        [](uint8_t* to, const uint32_t& m) {
            const auto* by = reinterpret_cast<const uint8_t*>(&m);
            for (int c = 0; c < 4; ++c)
                to[c] = static_cast<uint8_t>(over255(static_cast<uint32_t>(to[c]) * by[c]));
        });
}

void WindowPixels::blend(SDL_Surface& screen, const std::vector<uint32_t>& layer, int w, int h,
                         const SDL_Rect& area) {
    eachRow(
        screen, layer, w, h, area,
        [](uint8_t* to, const uint32_t& s) {
            const uint32_t a = s >> 24;
            if (a == 0) return;
            Bytes d;
            std::memcpy(&d, to, sizeof d);
            // Adding a number to an empty vector copies it into all eight lanes.
            const Wide alpha = Wide{} + static_cast<uint16_t>(a);
            // The weights add up to 255, so the sum never exceeds 65025 and fits 16 bits. A screen
            // byte of 100 under 200 with alpha 51 gives (20400 + 10200) / 255 = 120.
            const Wide x = __builtin_convertvector(d, Wide) * (Wide{} + static_cast<uint16_t>(255 - a)) +
                           __builtin_convertvector(doubled(s), Wide) * alpha;
            const Bytes out = __builtin_convertvector(over255(x), Bytes);
            std::memcpy(to, &out, sizeof out);
        },
        [](uint8_t* to, const uint32_t& s) {
            const uint32_t a = s >> 24;
            const auto* by = reinterpret_cast<const uint8_t*>(&s);
            for (int c = 0; c < 4; ++c)
                to[c] = static_cast<uint8_t>(over255(static_cast<uint32_t>(to[c]) * (255 - a) + by[c] * a));
        });
}

void WindowPixels::keep(SDL_Surface& screen, std::vector<uint32_t>& into) {
    if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return;
    const auto row = static_cast<size_t>(screen.w);
    into.resize(row * static_cast<size_t>(screen.h));
    for (int y = 0; y < screen.h; ++y) {
        // Rows are copied one by one because the surface's pitch may be wider than its pixels; the
        // copy is packed without gaps, as restore expects.
        std::memcpy(into.data() + static_cast<size_t>(y) * row,
                    static_cast<const uint8_t*>(screen.pixels) + static_cast<size_t>(y) * screen.pitch,
                    row * 4);
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
}

void WindowPixels::restore(SDL_Surface& screen, const std::vector<uint32_t>& kept, const SDL_Rect& area) {
    const auto row = static_cast<size_t>(screen.w);
    const SDL_Rect whole{0, 0, screen.w, screen.h};
    SDL_Rect cut{};
    // A copy of another size, or one never filled, is refused before anything is written, since
    // its rows would not line up with the screen's.
    if (kept.size() != row * static_cast<size_t>(screen.h) || !SDL_IntersectRect(&area, &whole, &cut)) return;
    if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return;
    const auto x = static_cast<size_t>(cut.x);
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        std::memcpy(static_cast<uint8_t*>(screen.pixels) + static_cast<size_t>(y) * screen.pitch + x * 4,
                    kept.data() + static_cast<size_t>(y) * row + x, static_cast<size_t>(cut.w) * 4);
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
}

}  // namespace frontend
