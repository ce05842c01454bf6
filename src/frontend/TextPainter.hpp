#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawList.hpp"
#include "frontend/LruCache.hpp"
#include "frontend/SdlPtr.hpp"
#include "frontend/SteadyRequests.hpp"

namespace frontend {

class FontLibrary;
class QuadBlitter;

// Draws text items: DejaVu Sans at the item's size on the screen, wrapped to its box, placed by its
// alignment, with an optional outline. Each rendered text is kept as a texture (by text, size, face,
// colour and layout) so that a steady screen renders no text at all.
class TextPainter {
  public:
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts)
        : renderer_(renderer), fonts_(fonts), cache_(kBudget) {}

    void draw(const engine::DrawItem& item, const QuadBlitter& blitter);
    // Renders the item's text ahead of its first frame.
    void prepare(const engine::DrawItem& item);
    [[nodiscard]] size_t cachedTexts() const { return cache_.size(); }
    [[nodiscard]] size_t keptBytes() const { return cache_.totalCost(); }
    // A new frame: the texts the last one showed may be let go again.
    void nextFrame() {
        cache_.nextRound();
        steady_.nextFrame();
    }
    // While a scene is prepared, texts are rendered at their own size at once (see SteadyRequests).
    void settle(bool on) { steady_.settle(on); }
    // Some text of this frame was drawn from one at a step of sizes (see SteadyRequests).
    [[nodiscard]] bool standIns() const { return steady_.standIns(); }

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
    // What a rendered text depends on; `Text` is the kept key (its own copy of the words) or a view
    // of an item's words for a lookup.
    template <class Text>
    struct Key {
        Text text;
        int pixels = 0;
        int wrapWidth = 0;
        int outline = 0;
        int align = 0;
        bool bold = false;
        bool wrap = false;
        uint32_t colour = 0;
        uint32_t outlineColour = 0;
    };
    using KeptKey = Key<std::string>;
    using LookupKey = Key<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        template <class Text>
        size_t operator()(const Key<Text>& k) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const Key<A>& a, const Key<B>& b) const;
    };

    // A text rendered for an item, and how much it is scaled when shown: 1, but while its size changes
    // from frame to frame (a popping board's title), when one at a step of sizes stands in for it.
    struct Shown {
        const Rendered* text = nullptr;
        float scale = 1.0F;
    };

    [[nodiscard]] static std::optional<Layout> layoutOf(const engine::DrawItem& item);
    [[nodiscard]] static LookupKey keyOf(const engine::DrawItem& item, const Layout& layout);
    [[nodiscard]] Shown shown(const engine::DrawItem& item, const Layout& layout);
    [[nodiscard]] const Rendered* rendered(const engine::DrawItem& item, const Layout& layout);
    [[nodiscard]] SurfacePtr renderSurface(const engine::DrawItem& item, const Layout& layout);

    // About 8 MB of text textures: every text of a busy screen, many times over.
    static constexpr size_t kBudget = size_t{8} << 20;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    LruCache<KeptKey, Rendered, KeyHash, KeyEqual> cache_;
    // Text sizes (pixels, outline, face) asked for: a counter that changes keeps its size, a board's
    // title that grows as it pops in does not.
    SteadyRequests<uint64_t, std::hash<uint64_t>> steady_;
};

}  // namespace frontend
