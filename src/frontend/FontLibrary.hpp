#pragma once

#include <map>
#include <string>
#include <tuple>

#include "frontend/SdlPtr.hpp"

namespace engine {
class Log;
}

namespace frontend {

enum class FontFace { Regular, Bold, Emoji };

// The game's fonts (DejaVu Sans, its bold cut, Noto Color Emoji), opened on first use at each pixel
// size and outline width. SDL_ttf itself starts with the first font asked for, so a screenshot or
// a window that shows no text never loads it.
class FontLibrary {
  public:
    explicit FontLibrary(engine::Log& log) : log_(log) {}
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // The font, or nullptr (logged once) when it cannot be opened.
    [[nodiscard]] TTF_Font* font(FontFace face, int pixels, int outline = 0);

  private:
    [[nodiscard]] bool started();
    [[nodiscard]] static const char* path(FontFace face);

    engine::Log& log_;
    bool ttfStarted_ = false;
    bool ttfFailed_ = false;
    std::map<std::tuple<FontFace, int, int>, FontPtr> fonts_;
    std::map<FontFace, bool> reported_;
};

}  // namespace frontend
