/*
 * Adds up frame time while the feature is on and saves at the limit or on loss of focus, once a
 * first frame has run.
 */
#include "game/persistence/AutoSave.hpp"

#include "engine/Engine.hpp"
#include "game/persistence/FarmSaver.hpp"

namespace game {

void AutoSave::update() {
    running_ = true;
    if (!engine().featureOn(kFeature)) return;
    played += engine().time().deltaSeconds();
    if (played >= kEverySeconds) SaveNow();
}

void AutoSave::onApplicationFocus(bool focused) {
    if (!focused && running_ && engine().featureOn(kFeature)) SaveNow();
}

void AutoSave::SaveNow() {
    // Reset before the outcome is known, so a failed save waits a full interval instead of
    // repeating every frame.
    played = 0.0;
    if (saver != nullptr && saver->AutoSave()) ++saves;
}

}  // namespace game
