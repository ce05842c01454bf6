/*
 * Wraps the message to a fixed number of columns, then shows it in an SDL error box without a
 * parent window.
 */
#include "frontend/ErrorBox.hpp"

#include <string>

#include <SDL.h>

#include "engine/services/WordWrap.hpp"

namespace frontend {

bool ErrorBox::show(std::string_view title, std::string_view text) {
    const std::string lines = engine::WordWrap::lines(text, kColumns);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), lines.c_str(),
                                    nullptr) == 0;
}

}  // namespace frontend
