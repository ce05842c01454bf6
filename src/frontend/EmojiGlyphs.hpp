#pragma once

#include <map>
#include <string>
#include <string_view>

#include "frontend/SdlPtr.hpp"

namespace frontend {

class FontLibrary;

// Colour emoji as cairo images. The emoji font has one bitmap strike (about 136x128 pixels), so
// each glyph is painted once at that size and then scaled wherever art uses it.
class EmojiGlyphs {
  public:
    explicit EmojiGlyphs(FontLibrary& fonts) : fonts_(fonts) {}

    // The glyph's picture, or nullptr when the font cannot draw it.
    [[nodiscard]] cairo_surface_t* glyph(std::string_view utf8);

  private:
    FontLibrary& fonts_;
    std::map<std::string, CairoSurfacePtr, std::less<>> glyphs_;
};

}  // namespace frontend
