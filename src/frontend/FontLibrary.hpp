#pragma once

#include <string_view>

#include "frontend/PangoPtr.hpp"

namespace engine {
class Log;
}

namespace frontend {

enum class FontFace { Regular, Bold, Emoji };

// The game's fonts, found by Pango through fontconfig: DejaVu Sans (and its bold cut) for Latin,
// Cyrillic and Vietnamese, Noto Sans CJK for Hangul, Noto Sans Arabic for Arabic and Noto Color
// Emoji for the emoji the art draws; a letter none of them has comes from whatever font fontconfig
// finds for it.
//
// Pango starts, and opens the Latin and emoji fonts, as the library is made: fontconfig's start takes
// a few milliseconds that would otherwise fall into the painting of the first frame. Later libraries
// of the process find the fonts open.
class FontLibrary {
  public:
    explicit FontLibrary(engine::Log& log);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A layout of `text` in the face at `pixels`, shaped and read left to right or right to left,
    // not wrapped; nullptr when Pango cannot start (logged once).
    [[nodiscard]] LayoutPtr layout(std::string_view text, FontFace face, double pixels, bool rightToLeft);

  private:
    [[nodiscard]] bool started();
    void reportMissingFamilies();

    engine::Log& log_;
    PangoFontMap* map_ = nullptr;  // Pango's
    PangoContextPtr leftToRight_;
    PangoContextPtr rightToLeft_;
    bool failed_ = false;
};

}  // namespace frontend
