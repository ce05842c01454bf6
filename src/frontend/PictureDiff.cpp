/*
 * Two pictures are converted to plain 24-bit RGB and measured pixel by pixel, so their own formats
 * may differ and transparency plays no part. compareFiles loads both pictures from disk and leaves
 * the measuring to compare.
 */
#include "frontend/PictureDiff.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "frontend/SdlPtr.hpp"

namespace frontend {

PictureDifference PictureDiff::compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    PictureDifference d;
    // A missing surface or unequal sizes leave the counts at zero with sameSize false, so sameSize
    // has to be read before the counts mean anything.
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) return d;
    d.sameSize = true;
    const SurfacePtr ca(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGB24, 0));
    const SurfacePtr cb(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGB24, 0));
    if (!ca || !cb) return {};
    for (int y = 0; y < ca->h; ++y) {
        // Rows are found through the pitch, since SDL may pad a row beyond its three bytes per
        // pixel.
        const auto* ra = static_cast<const uint8_t*>(ca->pixels) + static_cast<ptrdiff_t>(y) * ca->pitch;
        const auto* rb = static_cast<const uint8_t*>(cb->pixels) + static_cast<ptrdiff_t>(y) * cb->pitch;
        for (int x = 0; x < ca->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(ra[x * 3 + c] - rb[x * 3 + c]));
            d.largestDelta = std::max(d.largestDelta, worst);
            // A pixel counts once by its worst channel: with tolerance 3, a channel off by 3
            // passes and one off by 4 counts.
            if (worst > tolerance) ++d.differentPixels;
        }
    }
    d.differentShare = static_cast<double>(d.differentPixels) / (static_cast<double>(ca->w) * ca->h);
    return d;
}

std::optional<std::string> PictureDiff::compareFiles(const std::filesystem::path& a,
                                                     const std::filesystem::path& b, int tolerance,
                                                     PictureDifference& out) {
    const SurfacePtr pa(IMG_Load(a.string().c_str()));
    if (!pa) return "cannot read " + a.string() + ": " + IMG_GetError();
    const SurfacePtr pb(IMG_Load(b.string().c_str()));
    if (!pb) return "cannot read " + b.string() + ": " + IMG_GetError();
    // The result is written only when both files load; with an error text it keeps its old value.
    out = compare(pa.get(), pb.get(), tolerance);
    return std::nullopt;
}

}  // namespace frontend
