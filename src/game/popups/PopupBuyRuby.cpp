/*
 * Runs the opener's ok action after the popup has slid out, unless quitting has dropped it.
 */
#include "game/popups/PopupBuyRuby.hpp"

#include "game/popups/EventListener.hpp"

namespace game {

void PopupBuyRuby::start() {
    EventListener::AddEvent(btnBuy.get(), [this] { OnBuyClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuickClick(); });
}

void PopupBuyRuby::OnQuickClick() {
    // Cleared first, because Finish also runs after a quit.
    _okCallback = nullptr;
    Close();
}

void PopupBuyRuby::Finish() {
    HideWithContainer();
    RunCallbacks(true);
}

}  // namespace game
