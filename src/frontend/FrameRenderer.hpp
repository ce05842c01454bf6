#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/FrameFootprints.hpp"
#include "frontend/LightPass.hpp"
#include "frontend/ParticlePainter.hpp"
#include "frontend/QuadBlitter.hpp"
#include "frontend/ScreenDamage.hpp"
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
//
// Drawing to its window on SDL's software renderer, whose pixels stay as they were drawn, a frame may
// draw only the places where it differs from the last one (see FrameFootprints): each is put back from
// the layer (or the kept mist) and the steps above it drawn again within it alone. Things that move
// less than a pixel change nothing, so slow motion is drawn at the rate its pixels change.
class FrameRenderer {
  public:
    enum class Drawn {
        Nothing,  // every pixel would be as it is: nothing was drawn
        Part,     // only partDrawn() was drawn again
        Whole,
    };

    FrameRenderer(SDL_Renderer* renderer, engine::Log& log);

    // Draws into the renderer's output (the caller presents it). `last` is the list this renderer
    // drew the time before, when the caller still has it: the steps both share come from the layer.
    // Unless `whole` is asked for, a frame on the window may draw only what changed since `last`.
    Drawn draw(const engine::DrawList& list, const engine::DrawList* last = nullptr, bool whole = true);
    // The rectangles a Part frame drew, which are all that need presenting.
    [[nodiscard]] const std::vector<SDL_Rect>& partDrawn() { return damage_.rects(); }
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
    // The memory the copies of the screen take (the layer, the kept mist, the light map, the mist's
    // field), in bytes.
    [[nodiscard]] size_t screenCopyBytes() const;
    // The share of the screen the last frame drew (1 for a whole frame, 0 for none).
    [[nodiscard]] double shareDrawn() const { return shareDrawn_; }
    // The steps of the last frame that came from the layer.
    [[nodiscard]] size_t stepsFromLayer() const { return fromLayer_; }

    // The first step at which two lists differ; their step count when they are the same.
    [[nodiscard]] static size_t firstDifference(const engine::DrawList& a, const engine::DrawList& b);
    [[nodiscard]] static size_t stepCount(const engine::DrawList& list) {
        return list.world.size() + list.overlay.size() + 2;
    }
    // A frame that changed over more than this share of the screen is drawn whole.
    static constexpr double kMostOfAPart = 0.6;

  private:
    // A picture as it will be copied; pictures painted turned, or only in part, come with their own
    // upright quad.
    struct Picture {
        ArtTexture art;
        ScreenQuad quad;
        bool ownQuad = false;
    };

    void drawSteps(const engine::DrawList& list, size_t from, size_t to);
    // Draws steps [from, to) within the damage alone.
    void drawDamaged(const engine::DrawList& list, size_t from, size_t to);
    // Draws one step, within `part` of the screen alone when it is given.
    void drawStep(const engine::DrawList& list, size_t step, const SDL_Rect* part);
    // Draws a step as `draw` does, noting whether it drew a stand-in.
    template <class Draw>
    void noted(const engine::DrawList& list, size_t step, const Draw& draw);
    // The item of a step; none for the background and the light.
    [[nodiscard]] static const engine::DrawItem* itemOf(const engine::DrawList& list, size_t step);
    void clear(const engine::DrawList& list, const SDL_Rect* part);
    void drawItem(const engine::DrawItem& item, const SDL_Rect* part = nullptr);
    // The steps `list` shares with `last`, the list drawn before it.
    [[nodiscard]] size_t sameSteps(const engine::DrawList& list, const engine::DrawList* last) const;
    // Draws the layer's steps that stayed, when there are more of them than it holds.
    void growLayer(const engine::DrawList& list, size_t same);
    [[nodiscard]] bool mayDrawPart();
    // Draws only the damaged places; `first` is the first step that changed.
    void drawPart(const engine::DrawList& list, size_t first);
    // The layer's steps drawn again within the damaged places, where some of them changed.
    void repairLayer(const engine::DrawList& list);
    // The window's pixels as the layer and the mist after it left them are kept, for the mist of now.
    [[nodiscard]] bool mistKept(const engine::DrawList& list);
    [[nodiscard]] bool keptHolds(const engine::DrawItem& mist);
    void measure(const engine::DrawList& list, FrameFootprints& into);
    void footprintOf(const engine::DrawItem& item, FrameFootprints& into);
    void lightFootprint(const engine::DrawList& list, FrameFootprints& into);
    void particleFootprint(const engine::DrawItem& item, FrameFootprints& into);
    void addParticleFootprint(const engine::DrawItem& item, FrameFootprints& into);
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
    double shareDrawn_ = 0.0;
    // The first step drawn as a field (see ParticlePainter), when there is one.
    size_t firstField_ = SIZE_MAX;
    // Counts the times the layer was drawn into (or mended).
    uint64_t layerMade_ = 0;

    // The window's pixels after the layer and the mist laid on it, and which layer and field they show.
    struct KeptOf {
        uint64_t layer = 0;
        uint64_t field = 0;
        bool operator==(const KeptOf&) const = default;
    };
    std::vector<uint32_t> kept_;
    KeptOf keptOf_;

    // The footprints of the frame being drawn and of the one drawn before (none after a prepare), and
    // what differs between them.
    FrameFootprints now_;
    FrameFootprints before_;
    ScreenDamage damage_;
    std::vector<uint32_t> touched_;
    std::vector<uint64_t> looks_;
};

}  // namespace frontend
