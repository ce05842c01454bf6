#pragma once

#include "engine/render/DrawList.hpp"
#include "frontend/ArtCatalogue.hpp"

namespace frontend {

class QuadBlitter;

// Draws a particle emitter as a field of particles worked out from its settings and its play time
// alone: particle i is born at i / rate at a place, heading and size drawn from a hash of i. So the
// same moment always shows the same particles, and a screenshot repeats exactly.
class ParticlePainter {
  public:
    explicit ParticlePainter(ArtCatalogue& art) : art_(art) {}

    void draw(const engine::DrawItem& item, const QuadBlitter& blitter);
    // Paints the particles' picture ahead of their first frame.
    void prepare(const engine::DrawItem& item) { static_cast<void>(picture(item)); }

    static constexpr int kMaxParticles = 600;

  private:
    [[nodiscard]] float aspectOf(const engine::DrawItem& item) const;
    [[nodiscard]] ArtTexture picture(const engine::DrawItem& item);

    ArtCatalogue& art_;
};

}  // namespace frontend
