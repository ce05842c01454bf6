#include "frontend/FontLibrary.hpp"

#include <algorithm>

#include "engine/services/Log.hpp"

namespace frontend {

FontLibrary::~FontLibrary() {
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

const char* FontLibrary::path(FontFace face) {
    switch (face) {
        case FontFace::Bold:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        case FontFace::Emoji:
            return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
        case FontFace::Regular:
            break;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool FontLibrary::started() {
    if (ttfStarted_) return true;
    if (ttfFailed_) return false;
    if (TTF_Init() != 0) {
        ttfFailed_ = true;
        log_.error(std::string("text cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    return true;
}

TTF_Font* FontLibrary::font(FontFace face, int pixels, int outline) {
    if (!started()) return nullptr;
    pixels = std::clamp(pixels, 1, 512);
    const auto key = std::make_tuple(face, pixels, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr opened(TTF_OpenFont(path(face), pixels));
    if (!opened) {
        if (!reported_[face])
            log_.error(std::string("cannot open the font ") + path(face) + ": " + TTF_GetError());
        reported_[face] = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(opened.get(), outline);
    TTF_Font* raw = opened.get();
    fonts_.emplace(key, std::move(opened));
    return raw;
}

}  // namespace frontend
