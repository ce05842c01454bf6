#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/ArtBook.hpp"
#include "frontend/EmojiGlyphs.hpp"
#include "frontend/LruCache.hpp"
#include "frontend/SdlPtr.hpp"
#include "frontend/SteadyRequests.hpp"

namespace engine {
class Log;
}

namespace frontend {

class CairoCanvas;
class FontLibrary;

// A picture ready to draw. The texture stays valid until the catalogue makes another one.
struct ArtTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // A contained picture keeps its shape (this width over height) inside whatever box it is shown in.
    bool contain = true;
    double aspect = 1.0;
    // A picture of one colour whose alpha alone changes (a glow, a puff of mist), and that colour.
    bool oneColour = false;
    SDL_Color colour{255, 255, 255, 255};
};

// Every sprite name turned into a texture, painted here on first use at about the size it is shown
// (sizes go in steps of a quarter octave so zooming does not paint again every frame) and kept while
// it is used, within a budget of memory. A name no art family knows gets a visible placeholder and
// one line in the log. Each picture is kept once: as its texture, with no copy of its pixels beside.
class ArtCatalogue {
  public:
    // The pictures a full farm on a 1280x720 window shows, at the sizes shown, take about 10 MB (the
    // pictures they were made from are let go first); a frame that needs more (a larger window) keeps
    // all of its pictures anyway, and only what it does not show goes.
    static constexpr size_t kDefaultBudget = size_t{18} << 20;

    // With `exactSizes` (for SDL's software renderer, whose scaled and turned copies are slow) each
    // picture is also kept at the exact pixel size it is shown at, so a steady frame copies without
    // scaling, and turned pictures are painted turned.
    ArtCatalogue(SDL_Renderer* renderer, engine::Log& log, FontLibrary& fonts, bool exactSizes = false,
                 size_t budget = kDefaultBudget);

    // The picture of `name` for a box of about width x height screen pixels. `unitPixels` is how many
    // screen pixels one unit of the box's own space spans (a canvas or a world unit); stretchable art
    // sizes its details by it. Left at 0 it is taken as a hundredth of the box's shorter side.
    [[nodiscard]] ArtTexture texture(std::string_view name, float width, float height,
                                     float unitPixels = 0.0F);
    // The picture painted at exactly width x height, turned by `degrees` (clockwise on the screen) about
    // its centre after the mirroring asked for: the texture holds the whole turned picture, its bounds.
    // No texture while the turn or the size changes from frame to frame: the caller turns a plain
    // picture itself meanwhile.
    [[nodiscard]] ArtTexture turned(std::string_view name, float width, float height, float unitPixels,
                                    double degrees, bool flipX, bool flipY);
    // The part `part` (in the picture's own pixels) of the picture painted at exactly width x height:
    // for a picture larger than the screen, only what the screen shows of it is painted.
    [[nodiscard]] ArtTexture part(std::string_view name, int width, int height, float unitPixels,
                                  const SDL_Rect& part);
    // The exact copy texture() gives, with its colours and alpha multiplied by `tint` once, so that it is
    // drawn by a plain copy rather than a tinted one; no texture until that copy is at hand.
    [[nodiscard]] ArtTexture tinted(std::string_view name, float width, float height, SDL_Color tint);
    // A white box with rounded corners (radius in pixels), to be tinted.
    [[nodiscard]] ArtTexture roundedBox(float width, float height, float radius);

    [[nodiscard]] bool knows(std::string_view name) const { return book_.find(name) != nullptr; }
    [[nodiscard]] std::vector<std::string> names() const { return book_.names(); }
    [[nodiscard]] std::string_view original(std::string_view name) const { return book_.original(name); }
    // The width over height of a contained picture, 0 for one that stretches.
    [[nodiscard]] double aspect(std::string_view name) const;
    [[nodiscard]] size_t texturesPainted() const { return painted_; }
    // The memory the kept pictures take, in bytes.
    [[nodiscard]] size_t keptBytes() const { return cache_.totalCost(); }
    // A new frame: the pictures the last one showed may be let go again.
    void nextFrame() {
        cache_.nextRound();
        steady_.nextFrame();
    }
    // While a scene is prepared, exact and turned pictures are made at once (see SteadyRequests).
    void settle(bool on) { steady_.settle(on); }
    // Some picture of this frame was drawn from one at hand (see SteadyRequests).
    [[nodiscard]] bool standIns() const { return steady_.standIns(); }
    [[nodiscard]] size_t standInCount() const { return steady_.standInCount(); }

    // Texture sides are whole steps of 2^(1/4) from 8 to 2048 pixels.
    [[nodiscard]] static int sizeStep(float pixels);
    // The unit of stretchable art, in the pixels of its texture, for a box shown at width x height.
    [[nodiscard]] static double paintedUnit(float width, float height, float unitPixels, int paintedW,
                                            int paintedH);

  private:
    // A picture in the cache: its art, its painted size, the unit of stretchable art (sixteenths of a
    // pixel), and for copies the exact size shown, the turn (tenths of a degree, and mirroring) or the
    // part painted.
    struct Key {
        const ArtEntry* entry = nullptr;
        int width = 0;
        int height = 0;
        int unit = 0;
        int shownWidth = 0;
        int shownHeight = 0;
        int turn = 0;
        int mirror = 0;
        int partX = 0;
        int partY = 0;
        uint32_t tint = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Cached {
        TexturePtr texture;
        ArtTexture view;
        bool opaque = false;
    };

    [[nodiscard]] const ArtEntry& entryFor(std::string_view name);
    [[nodiscard]] Key masterKey(const ArtEntry& entry, float width, float height, float unitPixels,
                                double& unit) const;
    void paintArt(CairoCanvas& canvas, const ArtEntry& entry, int width, int height, double unit);
    [[nodiscard]] ArtTexture paint(const Key& key, const ArtEntry& entry, double unit);
    [[nodiscard]] ArtTexture resized(const Key& master, int width, int height);
    // The exact size a picture is shown at in a box of width x height.
    static void shownSize(const ArtEntry& entry, float width, float height, int& w, int& h);
    // A new picture of width x height, painted by `paint`, kept under `key`.
    [[nodiscard]] ArtTexture painted(const Key& key, const ArtEntry& entry, int width, int height,
                                     const std::function<void(CairoCanvas&)>& paint);
    [[nodiscard]] TexturePtr makeTexture(int width, int height) const;
    [[nodiscard]] static bool tintCopy(const ArtTexture& plain, SDL_Texture* into, SDL_Color tint);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    FontLibrary& fonts_;
    EmojiGlyphs emoji_;
    ArtBook book_;
    // One placeholder a name no art family knows, each reported once.
    std::map<std::string, ArtEntry, std::less<>> placeholders_;
    ArtEntry box_;
    LruCache<Key, Cached, KeyHash> cache_;
    SteadyRequests<Key, KeyHash> steady_;
    bool exactSizes_;
    size_t painted_ = 0;
};

}  // namespace frontend
