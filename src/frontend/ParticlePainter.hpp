#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/QuadBlitter.hpp"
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

    void draw(const engine::DrawItem& item, const QuadBlitter& blitter);
    // Paints the particles' picture ahead of their first frame.
    void prepare(const engine::DrawItem& item) { static_cast<void>(picture(item)); }

    // The field laid for `item` would be the one laid last: the same emitter seen the same way, within
    // a refresh of the moment it was made, and read back for the window.
    [[nodiscard]] bool fieldHolds(const engine::DrawItem& item);
    // Counts the fields made, so that a copy of what one left on the screen knows which it shows.
    [[nodiscard]] uint64_t fieldsMade() const { return fieldsMade_; }

    static constexpr int kMaxParticles = 600;

    // Particles at least this many pixels across, of a picture of one colour, are drawn as a field.
    static constexpr float kFieldFrom = 96.0F;
    static constexpr int kFieldScale = 4;
    // How long a field is laid again before it is drawn anew.
    static constexpr double kFieldRefresh = 1.0 / 20.0;
    // The steps of fade small particles' pictures are made at, on SDL's software renderer.
    static constexpr float kFadeSteps = 16.0F;

  private:
    using Visit = std::function<void(const ScreenQuad& quad, float alpha)>;

    [[nodiscard]] float aspectOf(const engine::DrawItem& item) const;
    [[nodiscard]] ArtTexture picture(const engine::DrawItem& item);
    // Each living particle's quad on the screen and its alpha, oldest first.
    void eachParticle(const engine::DrawItem& item, const Visit& visit) const;
    void drawField(const engine::DrawItem& item, const ArtTexture& art);
    void makeField(const engine::DrawItem& item, const ArtTexture& art);
    void drawAtSteps(const engine::DrawItem& item, const QuadBlitter& blitter);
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
    // What the field holds: which emitter, at which moment, seen through which map.
    const engine::ParticleEmitter* fieldOf_ = nullptr;
    double fieldTime_ = 0.0;
    engine::Affine2 fieldToScreen_;
    // The field at half the screen's size as read back for the window (see WindowPixels), and whether
    // the field is read, or stretched into `whole_`, since it was made.
    std::vector<uint32_t> halfPixels_;
    bool halfRead_ = false;
    bool wholeMade_ = false;
    uint64_t fieldsMade_ = 0;
};

}  // namespace frontend
