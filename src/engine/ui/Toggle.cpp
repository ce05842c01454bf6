/*
 * Keeps a switch's state and its mark's active flag in step, telling listeners only when setIsOn
 * changes the state.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

void Toggle::showMark() {
    if (GameObject* m = mark.get()) m->setActive(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showMark();
}

void Toggle::setIsOn(bool on) {
    if (on_ == on) return;
    setIsOnWithoutNotify(on);
    // Iterating over a copy lets a listener add another one during the calls.
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        if (l) l(on_);
    }
}

void Toggle::onPointerClick(const PointerEvent& /*e*/) {
    if (interactable) setIsOn(!on_);
}

void Toggle::start() {
    showMark();
}

}  // namespace engine
