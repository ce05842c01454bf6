/*
 * Works out where an emitter's particles stand at a given play time and lays them on an SDL
 * renderer. Single particles go from spots, which keeps what workOut found for an emitter until
 * the item's moment or view differs, through drawSpot to the blitter. Large one-colour particles
 * in software go from draw to drawField instead, which reuses a small texture that makeField
 * fills. settingsOf, workOut and asField read the emitter without testing it, so shows has to be
 * asked first. nextFrame belongs between frames: it drops the moments not asked for since its last
 * call.
 */
#include "frontend/ParticlePainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/render/ParticleEmitter.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/ColourByte.hpp"
#include "frontend/Digest.hpp"
#include "frontend/QuadBlitter.hpp"
#include "frontend/WindowPixels.hpp"

namespace frontend {
namespace {

// Five numbers in [0, 1) for particle i, always the same.
struct Draws {
    float u[5];
};

// The index alone seeds the mixing, so no generator state is carried between particles or frames,
// and workOut can start at any index without running through the earlier ones.
Draws drawsFor(int64_t i) {
    Draws d{};
    uint64_t x = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL;
    for (float& u : d.u) {
        x += 0x9E3779B97F4A7C15ULL;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The top 24 bits are kept because a float holds any 24-bit whole number exactly. The
        // largest, 16777215, over 16777216 still stays below 1; more bits could round up to 1.
        u = static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
    }
    return d;
}

// Particles fade in quickly and out slowly.
float fade(float life) {
    // Expects life in [0, 1): 0.05 gives 0.5 on the way in, 0.85 gives 0.5 on the way out. A life
    // outside that range would give a negative alpha, which workOut prevents by skipping such
    // particles.
    if (life < 0.1F) return life / 0.1F;
    if (life > 0.7F) return (1.0F - life) / 0.3F;
    return 1.0F;
}

// Digests the emitter's fields that workOut reads, and the sprite, whose shape sets the particles'
// width. A new setting used in workOut must be added here too, or spots would go on returning
// places worked out from the old value.
uint64_t settingsOf(const engine::DrawItem& item) {
    const engine::ParticleEmitter& e = *item.emitter;
    Digest d;
    d.add(std::string_view(item.sprite)).add(e.ratePerSecond).add(e.lifetime).add(e.speed).add(e.size);
    d.add(e.area.x).add(e.area.y).add(e.direction.x).add(e.direction.y).add(e.spreadDegrees);
    return d.add(e.gravity).add(e.emitSeconds).value();
}

// A particle's picture on SDL's software renderer: the nearest of sizes an eighth of an octave apart
// (copied at its own size, several times faster than scaled), about the particle's centre.
ParticlePainter::Spot placed(ParticlePainter::Spot spot, float aspect) {
    const ScreenQuad& quad = spot.quad;
    // A height of 30 has a log2 of about 4.91; times 8 that rounds to 39, and 2^(39/8) gives about
    // 29.3. Below one pixel the step is 0, which pictureAtStep answers with no picture; this also
    // keeps log2 away from zero.
    const float h = quad.rect.h < 1.0F ? 0.0F : std::exp2(std::round(std::log2(quad.rect.h) * 8.0F) / 8.0F);
    spot.stepHeight = h;
    // Whole pixels about the centre, a pixel more each way for the rounding of either picture.
    const float halfW = std::max(quad.rect.w, h * aspect) * 0.5F + 1.0F;
    const float halfH = std::max(quad.rect.h, h) * 0.5F + 1.0F;
    const float cx = quad.rect.x + quad.rect.w * 0.5F;
    const float cy = quad.rect.y + quad.rect.h * 0.5F;
    // Floor on the near side and ceil on the far side round outwards: a centre of 50 with a half
    // width of 11.3 spans 38.7 to 61.3 and becomes 38 to 62, so 24 wide. drawWithin and draw skip
    // particles by these bounds, so they must not be too small.
    const int x0 = static_cast<int>(std::floor(cx - halfW));
    const int y0 = static_cast<int>(std::floor(cy - halfH));
    spot.bounds = {x0, y0, static_cast<int>(std::ceil(cx + halfW)) - x0,
                   static_cast<int>(std::ceil(cy + halfH)) - y0};
    return spot;
}

}  // namespace

float ParticlePainter::aspectOf(const engine::DrawItem& item) const {
    // A picture of another shape than a square (a raindrop's streak) keeps its shape, `size` tall.
    const double shape = item.sprite.empty() ? 0.0 : art_.aspect(item.sprite);
    // Without a sprite, or when the catalogue gives no positive aspect, the particle is square.
    return shape > 0.0 ? static_cast<float>(shape) : 1.0F;
}

// The plain picture at the emitter's base size, before the variation of single particles. Without
// a sprite it is a box whose corner radius is half its side, so a disc. Callers test the texture
// for null before using it.
ArtTexture ParticlePainter::picture(const engine::DrawItem& item) {
    const engine::ParticleEmitter* e = item.emitter;
    if (e == nullptr) return {};
    const float pixels = e->size * item.toScreen.axisScale().y;
    return item.sprite.empty() ? art_.roundedBox(pixels, pixels, pixels * 0.5F)
                               : art_.texture(item.sprite, pixels * aspectOf(item), pixels);
}

// Compares exactly, since any difference moves or fades the particles. Alpha counts because it is
// multiplied into the spots; red, green and blue are left out because they are applied when
// drawing.
bool ParticlePainter::Moment::of(const engine::DrawItem& item, uint64_t itemSettings) const {
    return emitter == item.emitter && settings == itemSettings && time == item.particleTime &&
           toScreen == item.toScreen && local == item.local && alpha == item.color.a;
}

// The reference points into moments_, so it holds until a call for a new emitter adds a slot or
// nextFrame erases one. Finish with it before asking for another item's spots.
const std::vector<ParticlePainter::Spot>& ParticlePainter::spots(const engine::DrawItem& item) {
    static const std::vector<Spot> none;
    if (!shows(item)) return none;
    const uint64_t settings = settingsOf(item);
    Moment* slot = nullptr;
    for (Moment& m : moments_) {
        if (m.emitter == item.emitter) slot = &m;
    }
    if (slot == nullptr) slot = &moments_.emplace_back();
    // Marked even when the kept spots are returned unchanged, as nextFrame would otherwise drop a
    // moment still in use, such as that of a paused time.
    slot->used = true;
    if (slot->of(item, settings)) return slot->spots;
    *slot = {item.emitter, settings, item.particleTime,     item.toScreen, item.local,
             item.color.a, true,     std::move(slot->spots)};
    // The assignment above moved the slot's old vector back into it, so workOut clears and refills
    // storage that is already allocated.
    workOut(item, slot->spots);
    return slot->spots;
}

void ParticlePainter::nextFrame() {
    // Erasing has to come before the flags are cleared; the other way round, every moment would
    // look unused and be dropped.
    std::erase_if(moments_, [](const Moment& m) { return !m.used; });
    for (Moment& m : moments_)
        m.used = false;
}

bool ParticlePainter::shows(const engine::DrawItem& item) const {
    const engine::ParticleEmitter* e = item.emitter;
    // The tests for a positive rate and lifetime also guard workOut, which divides by both.
    return e != nullptr && item.particlesPlaying && e->ratePerSecond > 0.0F && e->lifetime > 0.0F;
}

int64_t ParticlePainter::fieldRefresh(const engine::DrawItem& item) {
    // With a refresh of a tenth of a second, a time of 2.57 falls in refresh 25, as do the other
    // moments from about 2.5 up to 2.6.
    return static_cast<int64_t>(std::floor(item.particleTime / kFieldRefresh));
}

// Finds the range of indices alive now and computes each from its index and age, with nothing
// stepped from the frame before. Requires shows(item).
void ParticlePainter::workOut(const engine::DrawItem& item, std::vector<Spot>& into) const {
    into.clear();
    const engine::ParticleEmitter* e = item.emitter;
    const double now = item.particleTime;
    const double rate = e->ratePerSecond;
    // Births stop at emitSeconds while time runs on, so the last particles live out their lives.
    // Zero or less means the emitter never stops.
    const double births = e->emitSeconds > 0.0F ? std::min<double>(now, e->emitSeconds) : now;
    const int64_t last = static_cast<int64_t>(std::floor(births * rate));
    // The index after the newest one that has reached its full lifetime. At rate 10, lifetime 2
    // and time 5.03, last is 50 and first is floor(30.3) + 1 = 31, so 20 particles live.
    const int64_t first =
        std::max<int64_t>(0, static_cast<int64_t>(std::floor((now - e->lifetime) * rate)) + 1);
    // Over the limit the oldest are left out, since the loop counts back from last. Once emission
    // has ended and all have died the count is negative: with last 10 and first 16 it is -5, and
    // the loop starts at 16, past its end.
    const int64_t count = std::min<int64_t>(last - first + 1, kMaxParticles);
    const float aspect = aspectOf(item);
    const float len = std::hypot(e->direction.x, e->direction.y);
    const engine::Vec2 heading =
        len > 0 ? engine::Vec2{e->direction.x / len, e->direction.y / len} : engine::Vec2{0, 1};
    for (int64_t i = last - count + 1; i <= last; ++i) {
        const Draws d = drawsFor(i);
        const float age = static_cast<float>(now - static_cast<double>(i) / rate);
        const float life = age / e->lifetime;
        // Rounding can put a particle at either end of the range just outside its life, where fade
        // would go negative.
        if (life < 0.0F || life >= 1.0F) continue;
        // spreadDegrees is the whole angle: the draw less a half gives -0.5 to 0.5, so 30 degrees
        // turns a particle at most 15 to either side of the heading.
        const float turn = (d.u[2] - 0.5F) * e->spreadDegrees * std::numbers::pi_v<float> / 180.0F;
        const engine::Vec2 dir{heading.x * std::cos(turn) - heading.y * std::sin(turn),
                               heading.x * std::sin(turn) + heading.y * std::cos(turn)};
        // Speeds vary from 0.75 to 1.25 times the setting. Distance is speed times age and gravity
        // adds its own term below, so the place follows from the age alone.
        const float travelled = e->speed * (0.75F + 0.5F * d.u[3]) * age;
        const engine::Vec2 at{
            item.local.x + item.local.width * d.u[0] + dir.x * travelled,
            item.local.y + item.local.height * d.u[1] + dir.y * travelled - 0.5F * e->gravity * age * age};
        // Starts at 0.7 to 1.3 times the set size and loses up to 40% over its life: size 10, a
        // draw of 0.5 and half a life give 10 * 1.0 * 0.8 = 8.
        const float size = e->size * (0.7F + 0.6F * d.u[4]) * (1.0F - 0.4F * life);
        Spot spot;
        spot.quad = ScreenQuad::of(item.toScreen,
                                   {at.x - size * aspect * 0.5F, at.y - size * 0.5F, size * aspect, size});
        spot.alpha = item.color.a * fade(life);
        into.push_back(placed(spot, aspect));
    }
}

// The field is laid over the whole area without regard to the item's own clip, so a clipped item
// is drawn particle by particle. Size is judged by the emitter's setting: 2 units at a scale of 50
// make 100 pixels, enough for a field.
bool ParticlePainter::asField(const engine::DrawItem& item, const ArtTexture& art) const {
    return software_ && art.oneColour && item.emitter->size * item.toScreen.axisScale().y >= kFieldFrom &&
           !item.clip;
}

bool ParticlePainter::fresh(const engine::DrawItem& item) const {
    return fieldOf_ == item.emitter && fieldRefresh(item) == fieldRefresh_ && fieldToScreen_ == item.toScreen;
}

// The picture has to be fetched first, as whether it is of one colour is known from the picture
// itself.
bool ParticlePainter::drawsAsField(const engine::DrawItem& item) {
    if (!shows(item)) return false;
    const ArtTexture art = picture(item);
    return art.texture != nullptr && asField(item, art);
}

bool ParticlePainter::fieldHolds(const engine::DrawItem& item) {
    // halfRead_ is set only when drawField has read the field back for the window, so a field laid
    // through whole_ is never reported as held. The cheap tests come before the catalogue is
    // asked.
    return halfRead_ && shows(item) && fresh(item) && drawsAsField(item);
}

void ParticlePainter::draw(const engine::DrawItem& item, QuadBlitter& blitter) {
    if (!shows(item)) return;
    const ArtTexture art = picture(item);
    if (art.texture == nullptr) return;
    // SDL keeps the colour on the texture between draws, so it is set anew here. makeField relies
    // on it as well: it sets only the alpha.
    SDL_SetTextureColorMod(art.texture, colourByte(item.color.r), colourByte(item.color.g),
                           colourByte(item.color.b));
    if (asField(item, art)) {
        drawField(item, art, blitter.area());
        return;
    }
    const Shading shading = shadingOf(item);
    for (const Spot& spot : spots(item)) {
        if (blitter.touches(spot.bounds)) drawSpot(item, spot, shading, art, blitter);
    }
}

void ParticlePainter::prepare(const engine::DrawItem& item) {
    // Asked for before the tests, so the plain picture is requested even where the steps below are
    // not needed: the renderer that scales and the field both draw from it.
    const ArtTexture art = picture(item);
    if (!software_ || !shows(item) || art.texture == nullptr || asField(item, art)) return;
    const Shading shading = shadingOf(item);
    for (const Spot& spot : spots(item))
        static_cast<void>(pictureAtStep(item, spot, shading));
}

// An item alpha of 0.8 gives steps of 0.05. The floor of 1e-6 keeps the step above zero, because
// pictureAtStep divides by it.
ParticlePainter::Shading ParticlePainter::shadingOf(const engine::DrawItem& item) const {
    // The tint and the fade made into the picture, at one of a few steps of fade, drawn by SDL's plain
    // copy: a step is less than a drop's alpha changes from one frame to the next.
    return {SDL_Color{colourByte(item.color.r), colourByte(item.color.g), colourByte(item.color.b), 255},
            std::max(item.color.a, 1e-6F) / kFadeSteps, aspectOf(item)};
}

ArtTexture ParticlePainter::pictureAtStep(const engine::DrawItem& item, const Spot& spot,
                                          const Shading& shading) {
    const float h = spot.stepHeight;
    const float w = h * shading.aspect;
    const SDL_Color& tint = shading.tint;
    // Rounds to the nearest step so that particles of almost equal fade share one picture: alpha
    // 0.43 at steps of 0.05 is 8.6, rounded to 9, so 0.45.
    const SDL_Color shade{tint.r, tint.g, tint.b,
                          colourByte(std::round(spot.alpha / shading.step) * shading.step)};
    if (h <= 0.0F || shade.a == 0) return {};
    ArtTexture art = item.sprite.empty() ? ArtTexture{} : art_.tinted(item.sprite, w, h, shade);
    if (art.texture != nullptr) return art;
    // Reached for a disc, or when no tinted picture came back. This picture has no tint in it, so
    // the tint and the particle's own unrounded alpha are set on the texture instead.
    art = item.sprite.empty() ? art_.roundedBox(h, h, h * 0.5F) : art_.texture(item.sprite, w, h);
    if (art.texture == nullptr) return {};
    SDL_SetTextureColorMod(art.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(art.texture, colourByte(spot.alpha));
    return art;
}

void ParticlePainter::drawWithin(const engine::DrawItem& item, QuadBlitter& blitter, ScreenDamage& damage,
                                 const std::optional<SDL_Rect>& clip) {
    if (!shows(item)) return;
    const ArtTexture art = picture(item);
    if (art.texture == nullptr) return;
    SDL_SetTextureColorMod(art.texture, colourByte(item.color.r), colourByte(item.color.g),
                           colourByte(item.color.b));
    const Shading shading = shadingOf(item);
    const SDL_Rect whole = blitter.area();
    const std::vector<SDL_Rect>& parts = damage.rects();
    for (const Spot& spot : spots(item)) {
        // A particle wholly inside the damage needs no cutting and is drawn once with the
        // blitter's full area.
        if (damage.covers(spot.bounds)) {
            drawSpot(item, spot, shading, art, blitter);
            continue;
        }
        damage.touching(spot.bounds, touched_);
        for (const uint32_t part : touched_) {
            // Cut to the damaged part, because a translucent particle blended again onto pixels
            // that still show it would come out denser there.
            blitter.setArea(parts[part], clip);
            drawSpot(item, spot, shading, art, blitter);
        }
        // The next particle may be drawn whole, so the area must be put back, or it would be cut
        // to the last part visited here.
        if (!touched_.empty()) blitter.setArea(whole, std::nullopt);
    }
}

void ParticlePainter::drawSpot(const engine::DrawItem& item, const Spot& spot, const Shading& shading,
                               const ArtTexture& plain, const QuadBlitter& blitter) {
    if (!software_) {
        SDL_SetTextureAlphaMod(plain.texture, colourByte(spot.alpha));
        blitter.blit(plain.texture, SDL_Rect{0, 0, plain.width, plain.height}, spot.quad, false, false);
        return;
    }
    // SDL's software renderer copies a picture at its own size several times faster than scaled: each
    // particle takes the picture made at the nearest of sizes an eighth of an octave apart.
    const ArtTexture art = pictureAtStep(item, spot, shading);
    if (art.texture == nullptr) return;
    const float h = spot.stepHeight;
    const float w = h * shading.aspect;
    // Only the rectangle is replaced, about the same centre; the rest of the quad stays as worked
    // out.
    ScreenQuad at = spot.quad;
    const float cx = at.rect.x + at.rect.w * 0.5F;
    const float cy = at.rect.y + at.rect.h * 0.5F;
    // A picture at hand of another size (while its own is made) is shown at the size asked for,
    // within the particle's place.
    const bool exact = std::abs(static_cast<float>(art.width) - w) < 1.0F &&
                       std::abs(static_cast<float>(art.height) - h) < 1.0F;
    // For a wanted width of 29.3, a picture 29 wide counts as exact and is shown 29 wide,
    // unscaled. One 40 wide is scaled down to 29.3.
    const float shownW = exact ? static_cast<float>(art.width) : w;
    const float shownH = exact ? static_cast<float>(art.height) : h;
    at.rect = {cx - shownW * 0.5F, cy - shownH * 0.5F, shownW, shownH};
    blitter.blit(art.texture, SDL_Rect{0, 0, art.width, art.height}, at, false, false);
}

size_t ParticlePainter::keptBytes() const {
    const auto pixels = [](int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; };
    size_t bytes = halfPixels_.size() * 4;
    if (field_) bytes += pixels(fieldWidth_, fieldHeight_);
    if (half_) bytes += pixels(halfWidth_, halfHeight_);
    if (whole_) bytes += pixels(halfWidth_ * 2, halfHeight_ * 2);
    return bytes;
}

// Makes the textures again when the halved output size changes: 1280 by 720 gives a half of 640 by
// 360 and a field of 320 by 180. The minimum of 1 keeps a tiny window from asking for an empty
// texture.
bool ParticlePainter::fieldReady(int width, int height) {
    const int halfW = std::max(1, width / 2);
    const int halfH = std::max(1, height / 2);
    if (field_ && half_ && halfWidth_ == halfW && halfHeight_ == halfH) return true;
    fieldWidth_ = std::max(1, width / kFieldScale);
    fieldHeight_ = std::max(1, height / kFieldScale);
    halfWidth_ = halfW;
    halfHeight_ = halfH;
    field_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fieldWidth_,
                                   fieldHeight_));
    half_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, halfW, halfH));
    // The whole screen's copy only where the window's pixels cannot take the field (see drawField).
    whole_.reset();
    // The new textures hold nothing yet; forgetting the emitter makes fresh fail, so drawField
    // fills them.
    fieldOf_ = nullptr;
    if (!field_ || !half_) return false;
    // Scaled up without blending (a plain stretch), then blended unscaled: SDL's two quick copies.
    SDL_SetTextureBlendMode(field_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(field_.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(half_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(half_.get(), SDL_ScaleModeNearest);
    return true;
}

// fieldReady comes before fresh because it may discard the field. The clip is set after makeField,
// which switches render targets.
void ParticlePainter::drawField(const engine::DrawItem& item, const ArtTexture& art, const SDL_Rect& area) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (!fieldReady(width, height)) return;
    if (!fresh(item)) makeField(item, art);
    SDL_RenderSetClipRect(renderer_, &area);
    if (SDL_Surface* screen = WindowPixels::of(renderer_, width, height)) {
        // Read once each time the field is made.
        if (!halfRead_)
            halfRead_ = WindowPixels::read(renderer_, half_.get(), halfWidth_, halfHeight_, halfPixels_);
        // If the window's pixels cannot be had or the read fails, control falls through to the
        // texture copy below, and the read is tried again at the next draw.
        if (halfRead_) {
            WindowPixels::blend(*screen, halfPixels_, halfWidth_, halfHeight_, area);
            return;
        }
    }
    if (!whole_) {
        whole_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!whole_) return;
        SDL_SetTextureBlendMode(whole_.get(), SDL_BLENDMODE_BLEND);
        wholeMade_ = false;
    }
    if (!wholeMade_) {
        // The target is remembered and put back, since drawing may be going to a texture rather
        // than the window.
        SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, whole_.get());
        SDL_RenderCopy(renderer_, half_.get(), nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, screen);
        SDL_RenderSetClipRect(renderer_, &area);
        wholeMade_ = true;
    }
    // whole_ is of the output's size, so this is an unscaled blend, limited by the clip.
    SDL_RenderCopy(renderer_, whole_.get(), nullptr, nullptr);
}

void ParticlePainter::makeField(const engine::DrawItem& item, const ArtTexture& art) {
    fieldOf_ = item.emitter;
    fieldRefresh_ = fieldRefresh(item);
    fieldToScreen_ = item.toScreen;
    // Both copies derive from the old field, so drawField must read or stretch again.
    halfRead_ = false;
    wholeMade_ = false;
    ++fieldsMade_;
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, field_.get());
    // The field starts as the particles' colour, wholly clear: blending particles of that one colour
    // onto it leaves the colour as it is and gathers their alpha as blending onto the screen would.
    const SDL_Color tone{static_cast<Uint8>(art.colour.r * colourByte(item.color.r) / 255),
                         static_cast<Uint8>(art.colour.g * colourByte(item.color.g) / 255),
                         static_cast<Uint8>(art.colour.b * colourByte(item.color.b) / 255), 0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, tone.r, tone.g, tone.b, 0);
    SDL_RenderClear(renderer_);
    fieldBlitter_.setArea(fieldWidth_, fieldHeight_, std::nullopt);
    const SDL_Rect source{0, 0, art.width, art.height};
    constexpr float kShrink = 1.0F / static_cast<float>(kFieldScale);
    // The field of a refresh shows the refresh's first moment, whichever frame makes it.
    engine::DrawItem first = item;
    first.particleTime = static_cast<double>(fieldRefresh_) * kFieldRefresh;
    // Worked out into a list of its own rather than through spots, which would replace the moment
    // kept for the item's real time.
    workOut(first, fieldSpots_);
    for (const Spot& spot : fieldSpots_) {
        ScreenQuad small = spot.quad;
        small.rect = {small.rect.x * kShrink, small.rect.y * kShrink, small.rect.w * kShrink,
                      small.rect.h * kShrink};
        SDL_SetTextureAlphaMod(art.texture, colourByte(spot.alpha));
        fieldBlitter_.blit(art.texture, source, small, false, false);
    }
    // Smooth to half the screen's size, then doubled as it is laid (here or by WindowPixels): a third of
    // the cost of one smooth stretch, and two-pixel steps no one sees in a mist.
    SDL_SetRenderTarget(renderer_, half_.get());
    // The field's blend mode is none, so this overwrites the half texture, alpha included, and no
    // clear is needed.
    SDL_RenderCopy(renderer_, field_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, screen);
}

}  // namespace frontend
