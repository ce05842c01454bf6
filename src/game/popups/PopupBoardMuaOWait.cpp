/*
 * Buying and quitting both leave through Close and end in OnFinish; only the ok action still being
 * set tells them apart.
 */
#include "game/popups/PopupBoardMuaOWait.hpp"

#include "game/popups/EventListener.hpp"

namespace game {

void PopupBoardMuaOWait::start() {
    EventListener::AddEvent(btnBuy.get(), [this] { OnBuyClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
}

void PopupBoardMuaOWait::OnFinish() {
    HideWithContainer();
    RunCallbacks(true);
}

void PopupBoardMuaOWait::OnQuitClick() {
    // Must come before Close, since OnFinish runs the ok action on either way out.
    _okCallback = nullptr;
    Close();
}

}  // namespace game
