#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/ArtBook.hpp"
#include "frontend/EmojiGlyphs.hpp"
#include "frontend/LruCache.hpp"
#include "frontend/SdlPtr.hpp"

namespace engine {
class Log;
}

namespace frontend {

class FontLibrary;

// A picture ready to draw. The texture stays valid until the catalogue makes another one.
struct ArtTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // A contained picture keeps its shape (this width over height) inside whatever box it is shown in.
    bool contain = true;
    double aspect = 1.0;
};

// Every sprite name turned into a texture, painted here on first use at about the size it is shown
// (sizes go in steps of a quarter octave so zooming does not paint again every frame) and kept while
// it is used. A name no art family knows gets a visible placeholder and one line in the log.
class ArtCatalogue {
public:
    // With `exactSizes` (for SDL's software renderer, whose scaled copies are slow) each picture is
    // also kept at the exact pixel size it is shown at, so a steady frame copies without scaling.
    ArtCatalogue(SDL_Renderer* renderer, engine::Log& log, FontLibrary& fonts, bool exactSizes = false);

    // The picture of `name` for a box of about width x height screen pixels. `unitPixels` is how many
    // screen pixels one unit of the box's own space spans (a canvas or a world unit); stretchable art
    // sizes its details by it. Left at 0 it is taken as a hundredth of the box's shorter side.
    [[nodiscard]] ArtTexture texture(std::string_view name, float width, float height, float unitPixels = 0.0F);
    // A white box with rounded corners (radius in pixels), to be tinted.
    [[nodiscard]] ArtTexture roundedBox(float width, float height, float radius);

    [[nodiscard]] bool knows(std::string_view name) const { return book_.find(name) != nullptr; }
    [[nodiscard]] std::vector<std::string> names() const { return book_.names(); }
    // The width over height of a contained picture, 0 for one that stretches.
    [[nodiscard]] double aspect(std::string_view name) const;
    [[nodiscard]] size_t texturesPainted() const { return painted_; }

    // Texture sides are whole steps of 2^(1/4) from 8 to 2048 pixels.
    [[nodiscard]] static int sizeStep(float pixels);
    // The unit of stretchable art, in the pixels of its texture, for a box shown at width x height.
    [[nodiscard]] static double paintedUnit(float width, float height, float unitPixels, int paintedW, int paintedH);

private:
    [[nodiscard]] const ArtEntry& entryFor(std::string_view name);
    [[nodiscard]] ArtTexture paint(const std::string& key, const ArtEntry& entry, int width, int height,
                                   double unit = 1.0);
    [[nodiscard]] ArtTexture resized(const std::string& key, float width, float height);
    [[nodiscard]] ArtTexture keep(const std::string& key, SurfacePtr pixels);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    FontLibrary& fonts_;
    EmojiGlyphs emoji_;
    ArtBook book_;
    ArtEntry placeholder_;
    std::set<std::string, std::less<>> reported_;
    struct Cached {
        SurfacePtr pixels;
        TexturePtr texture;
        ArtTexture view;
    };
    LruCache<std::string, Cached> cache_;
    bool exactSizes_;
    size_t painted_ = 0;
};

}  // namespace frontend
