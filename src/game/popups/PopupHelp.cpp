/*
 * Wires the help card's close button, its one control.
 */
#include "game/popups/PopupHelp.hpp"

#include "game/popups/EventListener.hpp"

namespace game {

void PopupHelp::start() {
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
}

}  // namespace game
