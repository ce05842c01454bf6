#include "frontend/ArtCatalogue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
#include "frontend/Sketch.hpp"
#include "frontend/SkyArt.hpp"
#include "frontend/UiArt.hpp"

namespace frontend {
namespace {

// About 160 MB of textures: every picture of a busy farm at two zoom levels, and then some.
constexpr size_t kTextureBudget = size_t{160} << 20;
constexpr double kDesignHeight = 100.0;
constexpr double kDesignLine = 2.6;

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

// A picture with no transparent pixel is copied without blending, which SDL's software renderer
// scales far faster.
bool opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

}  // namespace

ArtCatalogue::ArtCatalogue(SDL_Renderer* renderer, engine::Log& log, FontLibrary& fonts, bool exactSizes)
    : renderer_(renderer), log_(log), fonts_(fonts), emoji_(fonts), cache_(kTextureBudget), exactSizes_(exactSizes) {
    CropArt::addTo(book_);
    FruitArt::addTo(book_);
    AnimalArt::addTo(book_);
    GoodsArt::addTo(book_);
    BuildingArt::addTo(book_);
    MachineArt::addTo(book_);
    GroundArt::addTo(book_);
    NatureArt::addTo(book_);
    DecorationArt::addTo(book_);
    EffectArt::addTo(book_);
    UiArt::addTo(book_);
    SkyArt::addTo(book_);
}

int ArtCatalogue::sizeStep(float pixels) {
    const double p = std::clamp(static_cast<double>(pixels), 8.0, 2048.0);
    const double steps = std::ceil(std::log2(p / 8.0) * 4.0 - 1e-9);
    return static_cast<int>(std::lround(8.0 * std::exp2(steps / 4.0)));
}

double ArtCatalogue::aspect(std::string_view name) const {
    const ArtEntry* e = book_.find(name);
    if (e == nullptr) return 1.0;
    return e->fit == ArtEntry::Fit::Contain ? e->aspect : 0.0;
}

const ArtEntry& ArtCatalogue::entryFor(std::string_view name) {
    if (const ArtEntry* e = book_.find(name)) return *e;
    if (reported_.insert(std::string(name)).second) {
        log_.warning("no art for the sprite \"" + std::string(name) + "\"; it is drawn as a placeholder");
    }
    placeholder_.paint = [initial = std::string(name)](const Sketch& s) { paintPlaceholder(s, initial); };
    return placeholder_;
}

ArtTexture ArtCatalogue::texture(std::string_view name, float width, float height, float unitPixels) {
    const bool known = knows(name);
    const ArtEntry* entry = known ? book_.find(name) : nullptr;
    const bool contain = entry == nullptr || entry->fit == ArtEntry::Fit::Contain;
    const double aspect = entry != nullptr && contain ? entry->aspect : 1.0;
    int w = 0;
    int h = 0;
    double unit = 1.0;
    std::string key(name);
    if (contain) {
        // The picture's height when it is fitted into the box.
        const double shown = std::min(static_cast<double>(height), width / aspect);
        const int side = sizeStep(static_cast<float>(std::max(shown, shown * aspect)));
        w = aspect >= 1 ? side : std::max(1, static_cast<int>(std::lround(side * aspect)));
        h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(side / aspect))) : side;
    } else {
        w = sizeStep(width);
        h = sizeStep(height);
        unit = paintedUnit(width, height, unitPixels, w, h);
        // Sixteenths of a pixel: a zoom within one size step keeps the same picture.
        key += '~' + std::to_string(std::lround(unit * 16.0));
    }
    key += '#' + std::to_string(w) + 'x' + std::to_string(h);
    if (Cached* hit = cache_.find(key)) {
        if (!exactSizes_) return hit->view;
    } else {
        const ArtTexture painted = paint(key, entryFor(name), w, h, unit);
        if (!exactSizes_) return painted;
    }
    if (contain) {
        // The size the picture is shown at inside the box.
        const double shownH = std::min(static_cast<double>(height), width / aspect);
        return resized(key, static_cast<float>(shownH * aspect), static_cast<float>(shownH));
    }
    return resized(key, width, height);
}

double ArtCatalogue::paintedUnit(float width, float height, float unitPixels, int paintedW, int paintedH) {
    const double w = std::max(1.0F, width);
    const double h = std::max(1.0F, height);
    const double shown = unitPixels > 0.0F ? unitPixels : std::min(w, h) / 100.0;
    // The texture is painted a little larger than the box and shrunk to it, and so is its unit.
    return shown * std::sqrt((paintedW / w) * (paintedH / h));
}

ArtTexture ArtCatalogue::resized(const std::string& key, float width, float height) {
    Cached* master = cache_.find(key);
    if (master == nullptr || !master->pixels) return master != nullptr ? master->view : ArtTexture{};
    const int w = std::max(1, static_cast<int>(std::lround(width)));
    const int h = std::max(1, static_cast<int>(std::lround(height)));
    // Large pictures (the ground) are scaled as they are drawn: a copy of each would cost more than it saves.
    if ((w == master->view.width && h == master->view.height) || w * h > 640 * 640) return master->view;
    const std::string exact = key + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (Cached* hit = cache_.find(exact)) return hit->view;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled || SDL_SoftStretchLinear(master->pixels.get(), nullptr, scaled.get(), nullptr) != 0) return master->view;
    const ArtTexture like = master->view;
    ArtTexture view = keep(exact, std::move(scaled));
    view.contain = like.contain;
    view.aspect = like.aspect;
    return view;
}

ArtTexture ArtCatalogue::keep(const std::string& key, SurfacePtr pixels) {
    Cached made;
    made.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (made.texture) {
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made.texture.get(), opaque(pixels.get()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    made.view = ArtTexture{made.texture.get(), pixels->w, pixels->h, true, 1.0};
    const size_t bytes = static_cast<size_t>(pixels->w) * static_cast<size_t>(pixels->h) * 4 * (exactSizes_ ? 2 : 1);
    if (exactSizes_) made.pixels = std::move(pixels);
    return cache_.insert(key, std::move(made), bytes).view;
}

ArtTexture ArtCatalogue::roundedBox(float width, float height, float radius) {
    const int w = sizeStep(width);
    const int h = sizeStep(height);
    // The corner keeps its pixel radius after the step's scaling.
    const double r = std::round(radius * static_cast<float>(w) / std::max(width, 1.0F));
    const std::string key = "#box" + std::to_string(static_cast<int>(r)) + '#' + std::to_string(w) + 'x' + std::to_string(h);
    if (Cached* hit = cache_.find(key)) return hit->view;
    ArtEntry box{ArtEntry::Fit::Stretch, 1.0, [r](const Sketch& s) {
                     s.roundedRect(0, 0, s.width(), s.height(), r);
                     s.fill(Palette::kWhite);
                 }};
    return paint(key, box, w, h);
}

ArtTexture ArtCatalogue::paint(const std::string& key, const ArtEntry& entry, int width, int height, double unit) {
    CairoCanvas canvas(width, height);
    cairo_t* cr = canvas.context();
    const bool contain = entry.fit == ArtEntry::Fit::Contain;
    double line = std::clamp(std::min(width, height) * 0.025, 1.2, 4.0);
    double w = width;
    double h = height;
    if (contain) {
        cairo_scale(cr, width / (kDesignHeight * entry.aspect), height / kDesignHeight);
        w = kDesignHeight * entry.aspect;
        h = kDesignHeight;
        line = kDesignLine;
    }
    const Sketch sketch(cr, w, h, line, emoji_, fonts_, unit);
    entry.paint(sketch);
    ++painted_;
    SurfacePtr pixels = canvas.toSurface();
    if (!pixels) return {};
    ArtTexture view = keep(key, std::move(pixels));
    view.contain = contain;
    view.aspect = entry.aspect;
    if (Cached* kept = cache_.find(key)) kept->view = view;
    return view;
}

}  // namespace frontend
