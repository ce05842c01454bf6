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
#include "frontend/TextLayout.hpp"

namespace frontend {

class FontLibrary;
class QuadBlitter;

// Draws text items, laid out by Pango (see TextLayout) at the item's size on the screen: shaped, in
// the fonts each script needs, wrapped to the box and made smaller where it would not fit, placed by
// the item's alignment (mirrored for a text that reads right to left), with an optional outline.
// Each painted text is kept as a texture (by text, size, box, face, colour and layout) so that a
// steady screen paints no text at all.
class TextPainter {
  public:
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts)
        : renderer_(renderer), fonts_(fonts), cache_(kBudget) {}

    void draw(const engine::DrawItem& item, const QuadBlitter& blitter);
    // Paints the item's text ahead of its first frame.
    void prepare(const engine::DrawItem& item);
    [[nodiscard]] size_t cachedTexts() const { return cache_.size(); }
    [[nodiscard]] size_t keptBytes() const { return cache_.totalCost(); }
    // A new frame: the texts the last one showed may be let go again.
    void nextFrame() {
        cache_.nextRound();
        steady_.nextFrame();
    }
    // While a scene is prepared, texts are painted at their own size at once (see SteadyRequests).
    void settle(bool on) { steady_.settle(on); }
    // Some text of this frame was drawn from one at a step of sizes (see SteadyRequests).
    [[nodiscard]] bool standIns() const { return steady_.standIns(); }

    // Where a text item lands on the screen as draw() lays it out, in screen pixels, and whether it
    // fits its box: what a check that no text of a screen leaves its box needs.
    struct Placement {
        engine::Rect box;     // the item's box
        engine::Rect text;    // the text's own box (its lines, and its outline)
        engine::Rect ink;     // what its glyphs (and their outline) cover
        int askedPixels = 0;  // the size the item asks for
        int pixels = 0;       // the size it is drawn at: smaller where it would not fit
        int lines = 0;
        int missingGlyphs = 0;  // letters no font has, each drawn as a box
        bool fits = true;
        bool rightToLeft = false;
    };
    // Nothing for an item that shows no text (empty, invisible, or too small to read).
    [[nodiscard]] static std::optional<Placement> measure(FontLibrary& fonts, const engine::DrawItem& item);

  private:
    // What the item asks for, in screen pixels.
    struct Request {
        int pixels = 0;
        int boxWidth = 0;
        int boxHeight = 0;
        int outline = 0;
    };
    // A painted text's sizes in pixels: its own box, its ink and picture about it, and the column it
    // stands in.
    struct Shape {
        int width = 0;
        int height = 0;
        TextLayout::Area ink;
        TextLayout::Area picture;
        int column = 1;
    };
    struct Rendered {
        TexturePtr texture;
        Shape shape;
    };
    // What a painted text depends on; `Text` is the kept key (its own copy of the words) or a view
    // of an item's words for a lookup.
    template <class Text>
    struct Key {
        Text text;
        Request request;
        int align = 0;
        int direction = 0;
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

    // A text painted for an item, and how much it is scaled when shown: 1, but while its size changes
    // from frame to frame (a popping board's title), when one at a step of sizes stands in for it.
    struct Shown {
        const Rendered* text = nullptr;
        float scale = 1.0F;
    };
    // The text's box, its ink and its picture in the item's box, in the item's units; `pixel` is the
    // size of one of the picture's pixels there, each way.
    struct Placed {
        engine::Rect text;
        engine::Rect ink;
        engine::Rect picture;
    };

    [[nodiscard]] static std::optional<Request> requestOf(const engine::DrawItem& item);
    [[nodiscard]] static TextLayout::Block blockOf(const engine::DrawItem& item, const Request& request);
    [[nodiscard]] static Shape shapeOf(const TextLayout& laid);
    [[nodiscard]] static Placed place(const engine::DrawItem& item, const Shape& shape, engine::Vec2 pixel);
    [[nodiscard]] static LookupKey keyOf(const engine::DrawItem& item, const Request& request);
    [[nodiscard]] static uint64_t sizeOf(const Request& request, bool bold);
    [[nodiscard]] Shown shown(const engine::DrawItem& item, const Request& request);
    [[nodiscard]] const Rendered* rendered(const engine::DrawItem& item, const Request& request);

    // About 8 MB of text textures: every text of a busy screen, many times over.
    static constexpr size_t kBudget = size_t{8} << 20;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    LruCache<KeptKey, Rendered, KeyHash, KeyEqual> cache_;
    // Text sizes (pixels, box, outline, face) asked for: a counter that changes keeps its size, a
    // board's title that grows as it pops in does not.
    SteadyRequests<uint64_t, std::hash<uint64_t>> steady_;
};

}  // namespace frontend
