#include "frontend/ParticlePainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/render/ParticleEmitter.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/ColourByte.hpp"
#include "frontend/QuadBlitter.hpp"

namespace frontend {
namespace {

// Five numbers in [0, 1) for particle i, always the same.
struct Draws {
    float u[5];
};

Draws drawsFor(int64_t i) {
    Draws d{};
    uint64_t x = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL;
    for (float& u : d.u) {
        x += 0x9E3779B97F4A7C15ULL;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        u = static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
    }
    return d;
}

// Particles fade in quickly and out slowly.
float fade(float life) {
    if (life < 0.1F) return life / 0.1F;
    if (life > 0.7F) return (1.0F - life) / 0.3F;
    return 1.0F;
}

}  // namespace

float ParticlePainter::aspectOf(const engine::DrawItem& item) const {
    // A picture of another shape than a square (a raindrop's streak) keeps its shape, `size` tall.
    const double shape = item.sprite.empty() ? 0.0 : art_.aspect(item.sprite);
    return shape > 0.0 ? static_cast<float>(shape) : 1.0F;
}

ArtTexture ParticlePainter::picture(const engine::DrawItem& item) {
    const engine::ParticleEmitter* e = item.emitter;
    if (e == nullptr) return {};
    const float pixels = e->size * item.toScreen.axisScale().y;
    return item.sprite.empty() ? art_.roundedBox(pixels, pixels, pixels * 0.5F)
                               : art_.texture(item.sprite, pixels * aspectOf(item), pixels);
}

void ParticlePainter::draw(const engine::DrawItem& item, const QuadBlitter& blitter) {
    const engine::ParticleEmitter* e = item.emitter;
    if (e == nullptr || !item.particlesPlaying || e->ratePerSecond <= 0.0F || e->lifetime <= 0.0F) return;
    const double now = item.particleTime;
    const double rate = e->ratePerSecond;
    const double births = e->emitSeconds > 0.0F ? std::min<double>(now, e->emitSeconds) : now;
    const int64_t last = static_cast<int64_t>(std::floor(births * rate));
    const int64_t first =
        std::max<int64_t>(0, static_cast<int64_t>(std::floor((now - e->lifetime) * rate)) + 1);
    const int64_t count = std::min<int64_t>(last - first + 1, kMaxParticles);
    if (count <= 0) return;

    const float aspect = aspectOf(item);
    const ArtTexture art = picture(item);
    if (art.texture == nullptr) return;
    const SDL_Rect source{0, 0, art.width, art.height};
    const float len = std::hypot(e->direction.x, e->direction.y);
    const engine::Vec2 heading =
        len > 0 ? engine::Vec2{e->direction.x / len, e->direction.y / len} : engine::Vec2{0, 1};
    SDL_SetTextureColorMod(art.texture, colourByte(item.color.r), colourByte(item.color.g),
                           colourByte(item.color.b));

    for (int64_t i = last - count + 1; i <= last; ++i) {
        const Draws d = drawsFor(i);
        const float age = static_cast<float>(now - static_cast<double>(i) / rate);
        const float life = age / e->lifetime;
        if (life < 0.0F || life >= 1.0F) continue;
        const float turn = (d.u[2] - 0.5F) * e->spreadDegrees * std::numbers::pi_v<float> / 180.0F;
        const engine::Vec2 dir{heading.x * std::cos(turn) - heading.y * std::sin(turn),
                               heading.x * std::sin(turn) + heading.y * std::cos(turn)};
        const float travelled = e->speed * (0.75F + 0.5F * d.u[3]) * age;
        const engine::Vec2 at{
            item.local.x + item.local.width * d.u[0] + dir.x * travelled,
            item.local.y + item.local.height * d.u[1] + dir.y * travelled - 0.5F * e->gravity * age * age};
        const float size = e->size * (0.7F + 0.6F * d.u[4]) * (1.0F - 0.4F * life);
        const ScreenQuad quad = ScreenQuad::of(
            item.toScreen, {at.x - size * aspect * 0.5F, at.y - size * 0.5F, size * aspect, size});
        SDL_SetTextureAlphaMod(art.texture, colourByte(item.color.a * fade(life)));
        blitter.blit(art.texture, source, quad, false, false);
    }
}

}  // namespace frontend
