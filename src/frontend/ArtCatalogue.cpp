/*
 * Turns named pictures into SDL textures, painting them with cairo on demand and keeping them in a
 * cache with a byte budget. A request finds its entry, builds a Key from everything that changes
 * the pixels, and paints when the cache has no match. Ordinary pictures are painted at stepped
 * sizes, the masters, so that small size changes reuse them; with exactSizes_ set, copies at the
 * shown size and tinted copies are derived from them. The views handed out point at textures the
 * cache owns.
 */
#include "frontend/ArtCatalogue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "engine/services/Log.hpp"
#include "frontend/AnimalArt.hpp"
#include "frontend/BuildingArt.hpp"
#include "frontend/CairoCanvas.hpp"
#include "frontend/CropArt.hpp"
#include "frontend/DecorationArt.hpp"
#include "frontend/EffectArt.hpp"
#include "frontend/FruitArt.hpp"
#include "frontend/GoodsArt.hpp"
#include "frontend/GroundArt.hpp"
#include "frontend/MachineArt.hpp"
#include "frontend/NatureArt.hpp"
#include "frontend/PenArt.hpp"
#include "frontend/Sketch.hpp"
#include "frontend/SkyArt.hpp"
#include "frontend/UiArt.hpp"

namespace frontend {
namespace {

constexpr double kDesignHeight = 100.0;
constexpr double kDesignLine = 2.6;
// Larger exact copies (the lobby's backdrop, the meadow at a close zoom) would cost more memory than
// the scaling they save.
constexpr int kLargestExactCopy = 640 * 640;

// Shows the first byte of the name as its initial. An empty name, or one that ends at its colon,
// shows a question mark.
void paintPlaceholder(const Sketch& s, std::string_view name) {
    s.roundedRect(6, 6, 88, 88, 16);
    s.fillKeep(Rgb::hex(0xd9d4cc));
    s.outline(4, Rgb::hex(0x8a8378));
    // "icon:Wheat" shows its W, not the family's i.
    const size_t colon = name.find(':');
    const std::string_view own = colon == std::string_view::npos ? name : name.substr(colon + 1);
    const std::string initial = own.empty() ? std::string("?") : std::string(1, own.front());
    s.label(initial, 50, 50, 52, Rgb::hex(0x6d665c));
}

// Four bytes for each ARGB pixel. The sides are widened before multiplying so that the product is
// not formed in int.
size_t bytesOf(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// The side of the box a picture of w x h takes once turned by `radians`.
int turnedSide(double along, double across, double radians, bool sine) {
    // With `sine` false this is the width of the bounding box, with it true the height. A 100 x 50
    // picture turned by 30 degrees needs 86.6 + 25, rounded up to 112, by 50 + 43.3, rounded up to
    // 94.
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    return std::max(1, static_cast<int>(std::ceil(sine ? along * s + across * c : along * c + across * s)));
}

}  // namespace

size_t ArtCatalogue::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.entry);
    for (const int v :
         {k.width, k.height, k.unit, k.shownWidth, k.shownHeight, k.turn, k.mirror, k.partX, k.partY}) {
        // Multiplying before each value is mixed in makes the order count, so a 20 x 30 picture
        // and a 30 x 20 one do not simply cancel to the same hash.
        h = h * 1000003U ^ static_cast<size_t>(v);
    }
    return h * 1000003U ^ k.tint;
}

// box_ has no painter: its address serves as the key for rounded boxes, which bring their own.
ArtCatalogue::ArtCatalogue(SDL_Renderer* renderer, engine::Log& log, FontLibrary& fonts, bool exactSizes,
                           size_t budget)
    : renderer_(renderer),
      log_(log),
      fonts_(fonts),
      emoji_(fonts),
      box_{ArtEntry::Fit::Stretch, 1.0, {}},
      cache_(budget),
      exactSizes_(exactSizes) {
    // The order of registration counts: a later family replaces a picture of the same name, and an
    // alias takes effect only if its target is already in the book. The animal painters keep a
    // pointer to book_, so it must stay at this address while they are in use.
    CropArt::addTo(book_);
    FruitArt::addTo(book_);
    AnimalArt::addTo(book_);
    GoodsArt::addTo(book_);
    BuildingArt::addTo(book_);
    PenArt::addTo(book_);
    MachineArt::addTo(book_);
    GroundArt::addTo(book_);
    NatureArt::addTo(book_);
    DecorationArt::addTo(book_);
    EffectArt::addTo(book_);
    UiArt::addTo(book_);
    SkyArt::addTo(book_);
}

// Sizes go up in quarter steps of a doubling from 8 to 2048: 8, 10, 11, 13, 16 and so on. For 100
// pixels, log2(12.5) * 4 is 14.6, rounded up to 15, which gives 108. The tiny subtraction keeps a
// size that is already a step from being pushed to the next by rounding error.
int ArtCatalogue::sizeStep(float pixels) {
    const double p = std::clamp(static_cast<double>(pixels), 8.0, 2048.0);
    const double steps = std::ceil(std::log2(p / 8.0) * 4.0 - 1e-9);
    return static_cast<int>(std::lround(8.0 * std::exp2(steps / 4.0)));
}

double ArtCatalogue::aspect(std::string_view name) const {
    const ArtEntry* e = book_.find(name);
    if (e == nullptr) return 1.0;
    // Zero marks a stretched picture, which has no shape of its own. An unknown name gets 1, the
    // shape of its placeholder.
    return e->fit == ArtEntry::Fit::Contain ? e->aspect : 0.0;
}

// A missing picture gets a placeholder that is kept, so the warning is logged once for each name
// and later requests find the same entry, whose address is part of the cache keys.
const ArtEntry& ArtCatalogue::entryFor(std::string_view name) {
    if (const ArtEntry* e = book_.find(name)) return *e;
    if (const auto it = placeholders_.find(name); it != placeholders_.end()) return it->second;
    log_.warning("no art for the sprite \"" + std::string(name) + "\"; it is drawn as a placeholder");
    ArtEntry placeholder{ArtEntry::Fit::Contain, 1.0,
                         [initial = std::string(name)](const Sketch& s) { paintPlaceholder(s, initial); }};
    return placeholders_.emplace(std::string(name), std::move(placeholder)).first->second;
}

// Also sets `unit`, which stays 1 for contained pictures because their whole drawing is scaled.
ArtCatalogue::Key ArtCatalogue::masterKey(const ArtEntry& entry, float width, float height, float unitPixels,
                                          double& unit) const {
    Key key;
    key.entry = &entry;
    unit = 1.0;
    if (entry.fit == ArtEntry::Fit::Contain) {
        // The picture's height when it is fitted into the box.
        const double shown = std::min(static_cast<double>(height), width / entry.aspect);
        // The longer side is stepped and the other follows from the aspect, so the shape is kept.
        // With aspect 2 in a 300 x 100 box the picture shows 200 x 100; 200 steps to 215, and the
        // key is 215 x 108.
        const int side = sizeStep(static_cast<float>(std::max(shown, shown * entry.aspect)));
        key.width =
            entry.aspect >= 1 ? side : std::max(1, static_cast<int>(std::lround(side * entry.aspect)));
        key.height =
            entry.aspect >= 1 ? std::max(1, static_cast<int>(std::lround(side / entry.aspect))) : side;
        return key;
    }
    key.width = sizeStep(width);
    key.height = sizeStep(height);
    unit = paintedUnit(width, height, unitPixels, key.width, key.height);
    // Sixteenths of a pixel: a zoom within one size step keeps the same picture.
    key.unit = static_cast<int>(std::lround(unit * 16.0));
    return key;
}

// Without exact sizes the master is returned and the renderer scales it. With them, the lookup
// goes from the exact copy to the master, painting that if it is gone, and then to resized().
ArtTexture ArtCatalogue::texture(std::string_view name, float width, float height, float unitPixels) {
    const ArtEntry& entry = entryFor(name);
    double unit = 1.0;
    const Key master = masterKey(entry, width, height, unitPixels, unit);
    int shownW = 0;
    int shownH = 0;
    if (exactSizes_) {
        shownSize(entry, width, height, shownW, shownH);
        // The copy at the size shown is looked up first: the picture it was made from is needed only to
        // make another, and may be let go meanwhile.
        Key exact = master;
        exact.shownWidth = shownW;
        exact.shownHeight = shownH;
        if (Cached* hit = cache_.find(exact)) return hit->view;
    }
    ArtTexture view;
    if (Cached* hit = cache_.find(master)) {
        view = hit->view;
    } else {
        view = paint(master, entry, unit);
    }
    // A failed painting comes back with no texture, and there is nothing to scale from.
    if (!exactSizes_ || view.texture == nullptr) return view;
    return resized(master, shownW, shownH);
}

// Whole pixels as the picture will appear, at least 1 x 1 so that a texture can be made even for a
// vanishing box.
void ArtCatalogue::shownSize(const ArtEntry& entry, float width, float height, int& w, int& h) {
    if (entry.fit == ArtEntry::Fit::Contain) {
        // The size the picture is shown at inside the box.
        const double shown = std::min(static_cast<double>(height), width / entry.aspect);
        w = static_cast<int>(std::lround(shown * entry.aspect));
        h = static_cast<int>(std::lround(shown));
    } else {
        w = static_cast<int>(std::lround(width));
        h = static_cast<int>(std::lround(height));
    }
    w = std::max(1, w);
    h = std::max(1, h);
}

double ArtCatalogue::paintedUnit(float width, float height, float unitPixels, int paintedW, int paintedH) {
    const double w = std::max(1.0F, width);
    const double h = std::max(1.0F, height);
    // Without a given unit, a hundredth of the box's shorter side serves.
    const double shown = unitPixels > 0.0F ? unitPixels : std::min(w, h) / 100.0;
    // The texture is painted a little larger than the box and shrunk to it, and so is its unit.
    return shown * std::sqrt((paintedW / w) * (paintedH / h));
}

// Scales a master to the size shown. If a copy is too large, not yet steady or cannot be made, the
// master's view is returned instead, so the caller still has a picture to draw.
ArtTexture ArtCatalogue::resized(const Key& masterKey, int width, int height) {
    Cached* master = cache_.find(masterKey);
    if (master == nullptr) return {};
    const int w = std::max(1, width);
    const int h = std::max(1, height);
    // Held by value, since inserting the copy at the end can make the cache let the master go.
    const ArtTexture like = master->view;
    if ((w == like.width && h == like.height) || w * h > kLargestExactCopy) return like;
    Key key = masterKey;
    key.shownWidth = w;
    key.shownHeight = h;
    if (Cached* hit = cache_.find(key)) return hit->view;
    // Until steady_ accepts this size, the master is shown and no copy is made or cached.
    if (!steady_.steady(key)) return like;
    Cached made;
    made.texture = makeTexture(w, h);
    made.opaque = master->opaque;
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    if (!made.texture || SDL_LockTexture(master->texture.get(), nullptr, &from, &fromPitch) != 0) return like;
    // The first lock is already held here, so this way out has to release it.
    if (SDL_LockTexture(made.texture.get(), nullptr, &to, &toPitch) != 0) {
        SDL_UnlockTexture(master->texture.get());
        return like;
    }
    // Both textures' own pixels, seen as surfaces: the copy is scaled straight from one into the other.
    const SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(from, like.width, like.height, 32, fromPitch,
                                                               SDL_PIXELFORMAT_ARGB8888));
    const SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormatFrom(to, w, h, 32, toPitch, SDL_PIXELFORMAT_ARGB8888));
    // The surfaces only wrap the locked pixels and do not own them. SDL_SoftStretchLinear returns
    // 0 on success.
    const bool scaled =
        source && target && SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr) == 0;
    // Both locks are released before the result is looked at, so a failed scaling does not leave
    // the master locked.
    SDL_UnlockTexture(made.texture.get());
    SDL_UnlockTexture(master->texture.get());
    if (!scaled) return like;
    SDL_SetTextureBlendMode(made.texture.get(), made.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The view holds the bare pointer, which stays the same when ownership moves into the cache.
    made.view = ArtTexture{made.texture.get(), w, h, like.contain, like.aspect, like.oneColour, like.colour};
    return cache_.insert(key, std::move(made), bytesOf(w, h)).view;
}

// Makes a tinted copy only with exact sizes; otherwise, or on failure, the view is empty and the
// caller has to draw the tint another way.
ArtTexture ArtCatalogue::tinted(std::string_view name, float width, float height, SDL_Color tint) {
    const ArtTexture plain = texture(name, width, height);
    if (!exactSizes_ || plain.texture == nullptr) return {};
    double unit = 1.0;
    Key key = masterKey(entryFor(name), width, height, 0.0F, unit);
    // The size really obtained is used, because texture() may have given back the master in place
    // of an exact copy.
    key.shownWidth = plain.width;
    key.shownHeight = plain.height;
    // Never 0, which is the key of a picture not tinted.
    key.tint = static_cast<uint32_t>(tint.a) << 24 | static_cast<uint32_t>(tint.r) << 16 |
               static_cast<uint32_t>(tint.g) << 8 | tint.b | 1U << 31;
    if (Cached* hit = cache_.find(key)) return hit->view;
    Cached made;
    made.texture = makeTexture(plain.width, plain.height);
    if (!made.texture || !tintCopy(plain, made.texture.get(), tint)) return {};
    // Blending is on even if the plain picture is opaque, as the tint's alpha can make the copy
    // see-through.
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    made.view = plain;
    made.view.texture = made.texture.get();
    return cache_.insert(key, std::move(made), bytesOf(plain.width, plain.height)).view;
}

// Works byte by byte: an ARGB8888 pixel lies in memory as blue, green, red, alpha on a
// little-endian machine, which is the order of the factors. The textures must be equal in size and
// both lockable.
bool ArtCatalogue::tintCopy(const ArtTexture& plain, SDL_Texture* into, SDL_Color tint) {
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    if (SDL_LockTexture(plain.texture, nullptr, &from, &fromPitch) != 0) return false;
    if (SDL_LockTexture(into, nullptr, &to, &toPitch) != 0) {
        SDL_UnlockTexture(plain.texture);
        return false;
    }
    // As SDL's tinted copy multiplies each colour and the alpha.
    const uint32_t by[4] = {tint.b, tint.g, tint.r, tint.a};
    for (int y = 0; y < plain.height; ++y) {
        // The two pitches can differ, and either can exceed four bytes per pixel, so each row's
        // start is worked out from its own texture's pitch.
        const auto* in = static_cast<const uint8_t*>(from) + static_cast<ptrdiff_t>(y) * fromPitch;
        auto* out = static_cast<uint8_t*>(to) + static_cast<ptrdiff_t>(y) * toPitch;
        // A byte of 200 under a factor of 128 becomes 25600 / 255 = 100, rounded down; 255 leaves
        // it unchanged.
        for (int x = 0; x < plain.width * 4; ++x)
            out[x] = static_cast<uint8_t>(in[x] * by[x % 4] / 255);
    }
    SDL_UnlockTexture(into);
    SDL_UnlockTexture(plain.texture);
    return true;
}

// Paints a rotated or mirrored picture at its exact size, on a canvas just large enough for the
// turned box. The angle is folded to within half a turn, so 350 and -10 degrees share one cached
// picture.
ArtTexture ArtCatalogue::turned(std::string_view name, float width, float height, float unitPixels,
                                double degrees, bool flipX, bool flipY) {
    const ArtEntry& entry = entryFor(name);
    Key key;
    key.entry = &entry;
    key.width = std::max(1, static_cast<int>(std::lround(width)));
    key.height = std::max(1, static_cast<int>(std::lround(height)));
    const double unit = entry.fit == ArtEntry::Fit::Stretch
                            ? paintedUnit(width, height, unitPixels, key.width, key.height)
                            : 1.0;
    key.unit = static_cast<int>(std::lround(unit * 16.0));
    // Tenths of a degree: finer than a pixel at the edge of any picture shown.
    key.turn = static_cast<int>(std::lround(std::remainder(degrees, 360.0) * 10.0));
    key.mirror = (flipX ? 1 : 0) | (flipY ? 2 : 0);
    if (Cached* hit = cache_.find(key)) return hit->view;
    // An empty view tells the caller that no turned picture is ready yet.
    if (!steady_.steady(key)) return {};
    // Taken from the rounded angle in the key, not from `degrees`, so the cached pixels do not
    // depend on which nearby angle asked first.
    const double radians = key.turn / 10.0 * std::numbers::pi / 180.0;
    const int boundsW = turnedSide(key.width, key.height, radians, false);
    const int boundsH = turnedSide(key.width, key.height, radians, true);
    return painted(key, entry, boundsW, boundsH, [&](CairoCanvas& canvas) {
        cairo_t* cr = canvas.context();
        // Read from the last call back: the picture's middle is moved to the origin, mirrored,
        // turned, and placed in the middle of the canvas. Mirroring therefore happens in the
        // picture's own axes, before the turn.
        cairo_translate(cr, canvas.width() / 2.0, canvas.height() / 2.0);
        cairo_rotate(cr, radians);
        cairo_scale(cr, flipX ? -1 : 1, flipY ? -1 : 1);
        cairo_translate(cr, -key.width / 2.0, -key.height / 2.0);
        paintArt(canvas, entry, key.width, key.height, unit);
    });
}

// Paints a window of the picture as it would look at width x height, for when the whole would be
// larger than needed. The window's size goes in the key's shown fields and its corner in the part
// fields, so each window is cached by itself.
ArtTexture ArtCatalogue::part(std::string_view name, int width, int height, float unitPixels,
                              const SDL_Rect& part) {
    const ArtEntry& entry = entryFor(name);
    Key key;
    key.entry = &entry;
    key.width = std::max(1, width);
    key.height = std::max(1, height);
    const double unit = entry.fit == ArtEntry::Fit::Stretch
                            ? paintedUnit(static_cast<float>(width), static_cast<float>(height), unitPixels,
                                          key.width, key.height)
                            : 1.0;
    key.unit = static_cast<int>(std::lround(unit * 16.0));
    key.shownWidth = std::max(1, part.w);
    key.shownHeight = std::max(1, part.h);
    key.partX = part.x;
    key.partY = part.y;
    if (Cached* hit = cache_.find(key)) return hit->view;
    return painted(key, entry, key.shownWidth, key.shownHeight, [&](CairoCanvas& canvas) {
        // Shifts the picture so that its pixel (part.x, part.y) falls on the canvas's corner; what
        // lies outside the window is cut off by the canvas.
        cairo_translate(canvas.context(), -part.x, -part.y);
        paintArt(canvas, entry, key.width, key.height, unit);
    });
}

TexturePtr ArtCatalogue::makeTexture(int width, int height) const {
    // Streaming textures on the software renderer, so exact copies can be scaled from their pixels.
    const int access = exactSizes_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    // Null when SDL cannot make the texture, so callers test the result before using it.
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// The shared end of the painting paths: makes the texture, runs `paint` on a canvas, and caches
// the result under `key`. A failure returns an empty view and caches nothing, so the next request
// tries again.
ArtTexture ArtCatalogue::painted(const Key& key, const ArtEntry& entry, int width, int height,
                                 const std::function<void(CairoCanvas&)>& paint) {
    Cached made;
    made.texture = makeTexture(width, height);
    if (!made.texture) return {};
    CairoCanvas::Straight straight;
    void* pixels = nullptr;
    int pitch = 0;
    if (exactSizes_ && SDL_LockTexture(made.texture.get(), nullptr, &pixels, &pitch) == 0) {
        // Painted straight into the texture's own pixels: no second copy of the picture, even for a while.
        if (CairoCanvas::usable(width, pitch)) {
            CairoCanvas canvas(pixels, width, height, pitch);
            paint(canvas);
            // Cairo keeps colours multiplied by their alpha, while SDL's blend mode expects them
            // unmultiplied, so the pixels are converted before use.
            straight = canvas.straighten();
        }
        SDL_UnlockTexture(made.texture.get());
        // Checked again after unlocking: with a row length cairo cannot use, nothing was painted
        // and the texture is dropped.
        if (!CairoCanvas::usable(width, pitch)) return {};
    } else {
        CairoCanvas canvas(width, height);
        paint(canvas);
        straight = canvas.straighten();
        if (SDL_UpdateTexture(made.texture.get(), nullptr, canvas.pixels(), canvas.stride()) != 0) return {};
    }
    // A picture with no transparent pixel is copied without blending, which SDL's software renderer
    // scales far faster.
    made.opaque = straight.opaque;
    SDL_SetTextureBlendMode(made.texture.get(), made.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    made.view = ArtTexture{
        made.texture.get(), width,          height, entry.fit == ArtEntry::Fit::Contain, entry.aspect,
        straight.oneColour, straight.colour};
    return cache_.insert(key, std::move(made), bytesOf(width, height)).view;
}

// The radius is scaled by the same factor as the width: a 100-pixel box is painted 108 wide, so a
// radius of 12 becomes 12.96, rounded to 13, and shrinks back to about 12 on screen.
ArtTexture ArtCatalogue::roundedBox(float width, float height, float radius) {
    Key key;
    key.entry = &box_;
    key.width = sizeStep(width);
    key.height = sizeStep(height);
    // The corner keeps its pixel radius after the step's scaling.
    const double r = std::round(radius * static_cast<float>(key.width) / std::max(width, 1.0F));
    key.unit = static_cast<int>(r);
    if (Cached* hit = cache_.find(key)) return hit->view;
    // This entry lives only for the call and carries the radius to the painter. The key points at
    // box_ instead, because a local's address would mean nothing to a later lookup.
    const ArtEntry box{ArtEntry::Fit::Stretch, 1.0, [r](const Sketch& s) {
                           s.roundedRect(0, 0, s.width(), s.height(), r);
                           s.fill(Palette::kWhite);
                       }};
    return paint(key, box, 1.0);
}

void ArtCatalogue::paintArt(CairoCanvas& canvas, const ArtEntry& entry, int width, int height, double unit) {
    cairo_t* cr = canvas.context();
    // Stretched pictures get a line of a fortieth of their shorter side, within limits: 1.2 up to
    // 48 pixels, 2.5 at 100, and 4 from 160 on.
    double line = std::clamp(std::min(width, height) * 0.025, 1.2, 4.0);
    double w = width;
    double h = height;
    if (entry.fit == ArtEntry::Fit::Contain) {
        // A contained picture is drawn in units of a box 100 tall, so its line width is a fixed
        // number of units and grows with the picture.
        cairo_scale(cr, width / (kDesignHeight * entry.aspect), height / kDesignHeight);
        w = kDesignHeight * entry.aspect;
        h = kDesignHeight;
        line = kDesignLine;
    }
    const Sketch sketch(cr, w, h, line, emoji_, fonts_, unit);
    entry.paint(sketch);
    ++painted_;
}

ArtTexture ArtCatalogue::paint(const Key& key, const ArtEntry& entry, double unit) {
    return painted(key, entry, key.width, key.height,
                   [&](CairoCanvas& canvas) { paintArt(canvas, entry, key.width, key.height, unit); });
}

}  // namespace frontend
