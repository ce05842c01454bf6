#pragma once

#include <string>

#include "engine/render/DrawList.hpp"
#include "frontend/LruCache.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

class FontLibrary;
class QuadBlitter;

// Draws text items: DejaVu Sans at the item's size on the screen, wrapped to its box, placed by its
// alignment, with an optional outline. Each rendered text is kept as a texture (by text, size, face,
// colour and layout) so that a steady screen renders no text at all.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts), cache_(kBudget) {}

    void draw(const engine::DrawItem& item, const QuadBlitter& blitter);
    [[nodiscard]] size_t cachedTexts() const { return cache_.size(); }

private:
    struct Rendered {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    struct Layout {
        int pixels = 0;
        int wrapWidth = 0;
        int outline = 0;
    };

    [[nodiscard]] const Rendered* rendered(const engine::DrawItem& item, const Layout& layout);
    [[nodiscard]] SurfacePtr renderSurface(const engine::DrawItem& item, const Layout& layout);

    // About 32 MB of text textures.
    static constexpr size_t kBudget = size_t{32} << 20;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    LruCache<std::string, Rendered> cache_;
};

}  // namespace frontend
