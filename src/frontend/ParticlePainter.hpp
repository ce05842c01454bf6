#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/QuadBlitter.hpp"
#include "frontend/ScreenDamage.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

// Draws a particle emitter as a field of particles worked out from its settings and its play time
// alone: particle i is born at i / rate at a place, heading and size drawn from a hash of i. So the
// same moment always shows the same particles, and a screenshot repeats exactly.
//
// On SDL's software renderer a field of large soft particles of one colour (the rain's mist) is drawn
// at a quarter of the screen's resolution into a texture of its own, stretched to the screen's size,
// then laid over the screen once: the same picture, for a sixteenth of the blending. Drawing to its
// window, WindowPixels lays it.
class ParticlePainter {
  public:
    ParticlePainter(SDL_Renderer* renderer, ArtCatalogue& art, bool software)
        : renderer_(renderer), art_(art), software_(software), fieldBlitter_(renderer, software) {}

    // One particle as it is drawn: its quad, its alpha, and on SDL's software renderer the height of
    // the picture it is copied from (see drawAtSteps); the pixels it may touch.
    struct Spot {
        ScreenQuad quad;
        float alpha = 0.0F;
        float stepHeight = 0.0F;
        SDL_Rect bounds{};
    };

    // Draws the particles within the blitter's area.
    void draw(const engine::DrawItem& item, QuadBlitter& blitter);
    // Draws the particles within `damage` alone (the item cut to `clip`): each wholly within it at
    // once, one across its edge within each part it touches. Particles of one item are of one colour,
    // so the order they are blended in does not change the picture.
    void drawWithin(const engine::DrawItem& item, QuadBlitter& blitter, ScreenDamage& damage,
                    const std::optional<SDL_Rect>& clip);
    // Paints the particles' pictures ahead of their first frame.
    void prepare(const engine::DrawItem& item);
    // A new frame: what the emitters gone since the last one showed is let go.
    void nextFrame();

    // Whether anything of `item` shows, and whether it is drawn as one field over the screen, which
    // changes once a refresh (see fieldRefresh) rather than with every particle.
    [[nodiscard]] bool shows(const engine::DrawItem& item) const;
    [[nodiscard]] bool drawsAsField(const engine::DrawItem& item);
    // The refresh of the field a moment of `item` shows: every moment of it shows the same field.
    [[nodiscard]] static int64_t fieldRefresh(const engine::DrawItem& item);
    // The particles of `item` at its moment, oldest first, worked out once for each moment.
    [[nodiscard]] const std::vector<Spot>& spots(const engine::DrawItem& item);

    // The field laid for `item` would be the one laid last: the same emitter seen the same way, at the
    // same refresh, and read back for the window.
    [[nodiscard]] bool fieldHolds(const engine::DrawItem& item);
    // Counts the fields made, so that a copy of what one left on the screen knows which it shows.
    [[nodiscard]] uint64_t fieldsMade() const { return fieldsMade_; }
    // The memory a field's pictures take, in bytes.
    [[nodiscard]] size_t keptBytes() const;

    static constexpr int kMaxParticles = 600;

    // Particles at least this many pixels across, of a picture of one colour, are drawn as a field.
    static constexpr float kFieldFrom = 96.0F;
    static constexpr int kFieldScale = 4;
    // How long a field is laid again before it is drawn anew: the rain's mist drifts about 30 pixels a
    // second, so a refresh moves it by about one of the field's own pixels, which its softness hides.
    static constexpr double kFieldRefresh = 1.0 / 10.0;
    // The steps of fade small particles' pictures are made at, on SDL's software renderer.
    static constexpr float kFadeSteps = 16.0F;

  private:
    // The particles of one emitter at one moment, seen one way.
    struct Moment {
        const engine::ParticleEmitter* emitter = nullptr;
        uint64_t settings = 0;
        double time = 0.0;
        engine::Affine2 toScreen;
        engine::Rect local;
        float alpha = 0.0F;
        bool used = false;
        std::vector<Spot> spots;

        [[nodiscard]] bool of(const engine::DrawItem& item, uint64_t itemSettings) const;
    };

    // How the particles of an item are shaded: their tint, the steps of their fade, their shape.
    struct Shading {
        SDL_Color tint;
        float step = 1.0F;
        float aspect = 1.0F;
    };

    [[nodiscard]] float aspectOf(const engine::DrawItem& item) const;
    [[nodiscard]] Shading shadingOf(const engine::DrawItem& item) const;
    // The picture a particle is copied from on SDL's software renderer, its tint and fade in it.
    [[nodiscard]] ArtTexture pictureAtStep(const engine::DrawItem& item, const Spot& spot,
                                           const Shading& shading);
    [[nodiscard]] ArtTexture picture(const engine::DrawItem& item);
    // Each living particle of the item, oldest first, into `into`.
    void workOut(const engine::DrawItem& item, std::vector<Spot>& into) const;
    void drawField(const engine::DrawItem& item, const ArtTexture& art, const SDL_Rect& area);
    void makeField(const engine::DrawItem& item, const ArtTexture& art);
    // Draws one particle (on SDL's software renderer, from the picture at its step).
    void drawSpot(const engine::DrawItem& item, const Spot& spot, const Shading& shading,
                  const ArtTexture& art, const QuadBlitter& blitter);
    [[nodiscard]] bool fieldReady(int width, int height);
    [[nodiscard]] bool asField(const engine::DrawItem& item, const ArtTexture& art) const;
    [[nodiscard]] bool fresh(const engine::DrawItem& item) const;

    SDL_Renderer* renderer_;
    ArtCatalogue& art_;
    bool software_;
    QuadBlitter fieldBlitter_;
    TexturePtr field_;
    TexturePtr half_;
    TexturePtr whole_;
    int fieldWidth_ = 0;
    int fieldHeight_ = 0;
    int halfWidth_ = 0;
    int halfHeight_ = 0;
    // What the field holds: which emitter, at which refresh, seen through which map.
    const engine::ParticleEmitter* fieldOf_ = nullptr;
    int64_t fieldRefresh_ = 0;
    engine::Affine2 fieldToScreen_;
    // The field at half the screen's size as read back for the window (see WindowPixels), and whether
    // the field is read, or stretched into `whole_`, since it was made.
    std::vector<uint32_t> halfPixels_;
    bool halfRead_ = false;
    bool wholeMade_ = false;
    uint64_t fieldsMade_ = 0;
    std::vector<Moment> moments_;
    std::vector<Spot> fieldSpots_;
    std::vector<uint32_t> touched_;
};

}  // namespace frontend
