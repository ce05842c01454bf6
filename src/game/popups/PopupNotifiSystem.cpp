/*
 * Shows a message and wires its two answers; the accepting action waits in _okCallback until
 * Finish runs it.
 */
#include "game/popups/PopupNotifiSystem.hpp"

#include "engine/ui/Text.hpp"
#include "game/popups/EventListener.hpp"

namespace game {

void PopupNotifiSystem::start() {
    EventListener::AddEvent(btnYes.get(), [this] { OnYesClick(); });
    EventListener::AddEvent(btnNo.get(), [this] { OnNoClick(); });
}

void PopupNotifiSystem::Show(const std::string& notifi) {
    if (engine::Text* t = txtNotify.get()) t->text = notifi;
    Open();
}

void PopupNotifiSystem::OnNoClick() {
    _okCallback = nullptr;
    Close();
}

void PopupNotifiSystem::Finish() {
    HideWithContainer();
    if (_okCallback) {
        const engine::Action ok = std::move(_okCallback);
        // Emptied before the call, so an action that ok() sets for a further notice is kept.
        _okCallback = nullptr;
        ok();
    }
}

}  // namespace game
