#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/LightPass.hpp"
#include "frontend/ParticlePainter.hpp"
#include "frontend/QuadBlitter.hpp"
#include "frontend/SdlPtr.hpp"
#include "frontend/TextPainter.hpp"

namespace engine {
class Log;
}

namespace frontend {

// Draws one frame's draw list: the background, the world's items in order under the scene's light,
// then the user interface on top, unlit.
//
// A frame is a sequence of steps: the background, each world item, the light, each interface item.
// The leading steps that did not change since the last frame are kept in a layer the size of the
// screen, so a frame where only a few things move near the top (a pulsing button over a still farm)
// copies the layer and draws just the rest. When the step after the layer is a mist laid again as it
// was (see ParticlePainter), the window's pixels as the layer and that mist left them are kept too, and
// a frame in which only the rain's drops fall puts them back instead of blending the mist anew.
class FrameRenderer {
  public:
    FrameRenderer(SDL_Renderer* renderer, engine::Log& log);

    // Draws into the renderer's output (the caller presents it). `last` is the list this renderer
    // drew the time before, when the caller still has it: the steps both share come from the layer.
    void draw(const engine::DrawList& list, const engine::DrawList* last = nullptr);
    // Paints the pictures and texts of `list` that are not ready yet, until `seconds` have passed;
    // true when all of them are. From then on `list` stands for the last list drawn.
    [[nodiscard]] bool prepare(const engine::DrawList& list, double seconds);
    // What draw() does to the layer, without drawing the frame: the steps `list` shares with `last`
    // go into it. A list prepared, then this with the next one, and the first frame shown copies
    // nearly all of itself from the layer.
    void updateLayer(const engine::DrawList& list, const engine::DrawList* last);

    [[nodiscard]] ArtCatalogue& art() { return art_; }
    [[nodiscard]] const TextPainter& texts() const { return text_; }
    [[nodiscard]] bool software() const { return software_; }
    // The last frame drew something from a stand-in while its size settles: drawn again unchanged, it
    // comes out as it should.
    [[nodiscard]] bool provisional() const { return art_.standIns() || text_.standIns(); }
    // The steps of the last frame that came from the layer.
    [[nodiscard]] size_t stepsFromLayer() const { return fromLayer_; }

    // The first step at which two lists differ; their step count when they are the same.
    [[nodiscard]] static size_t firstDifference(const engine::DrawList& a, const engine::DrawList& b);
    [[nodiscard]] static size_t stepCount(const engine::DrawList& list) {
        return list.world.size() + list.overlay.size() + 2;
    }

  private:
    // A picture as it will be copied; pictures painted turned, or only in part, come with their own
    // upright quad.
    struct Picture {
        ArtTexture art;
        ScreenQuad quad;
        bool ownQuad = false;
    };

    void drawSteps(const engine::DrawList& list, size_t from, size_t to);
    void clear(const engine::DrawList& list);
    void drawItem(const engine::DrawItem& item);
    void prepareItem(const engine::DrawItem& item);
    void drawPicture(const engine::DrawItem& item);
    [[nodiscard]] Picture pictureOf(const engine::DrawItem& item, const engine::Rect& local);
    [[nodiscard]] Picture partOnScreen(const engine::DrawItem& item, const ScreenQuad& quad,
                                       float unitPixels);
    void drawBox(const engine::DrawItem& item, const engine::Rect& local, const engine::Color& colour);
    // The box a picture is shown in: pressed buttons sink, things keep their shape.
    [[nodiscard]] engine::Rect pictureBox(const engine::DrawItem& item) const;
    [[nodiscard]] bool layerReady();
    // Puts the layer on the screen, with the mist after it when that step can be kept; returns the
    // first step still to draw.
    [[nodiscard]] size_t copyLayer(const engine::DrawList& list);
    [[nodiscard]] size_t layMist(const engine::DrawItem& mist, SDL_Surface& screen);

    SDL_Renderer* renderer_;
    bool software_;
    FontLibrary fonts_;
    ArtCatalogue art_;
    TextPainter text_;
    ParticlePainter particles_;
    LightPass light_;
    QuadBlitter blitter_;
    TexturePtr white_;
    int width_ = 0;
    int height_ = 0;

    TexturePtr layer_;
    int layerWidth_ = 0;
    int layerHeight_ = 0;
    // The layer holds this many leading steps of the last frame drawn (none when 0).
    size_t layerSteps_ = 0;
    size_t fromLayer_ = 0;
    // Counts the times the layer was drawn into.
    uint64_t layerMade_ = 0;

    // The window's pixels after the layer and the mist laid on it, and which layer and field they show.
    struct KeptOf {
        uint64_t layer = 0;
        uint64_t field = 0;
        bool operator==(const KeptOf&) const = default;
    };
    std::vector<uint32_t> kept_;
    KeptOf keptOf_;
};

}  // namespace frontend
