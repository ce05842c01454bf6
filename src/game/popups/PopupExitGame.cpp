/*
 * Every button ends in Close; once the popup has slid out, Finish hides it and runs the callbacks
 * still set.
 */
#include "game/popups/PopupExitGame.hpp"

#include "game/popups/EventListener.hpp"

namespace game {

void PopupExitGame::start() {
    EventListener::AddEvent(btnYes.get(), [this] { OnYesClick(); });
    EventListener::AddEvent(btnNo.get(), [this] { OnNoClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
}

void PopupExitGame::OnNoClick() {
    // Cleared before closing, so Finish has no accepting action left to run.
    _okCallback = nullptr;
    Close();
}

void PopupExitGame::Finish() {
    HideWithContainer();
    RunCallbacks(true);
}

}  // namespace game
