#include "engine/ui/Button.hpp"

namespace engine {

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // A listener may add or remove listeners; this click runs the ones there were.
    const std::vector<Action> listeners = listeners_;
    for (const Action& listener : listeners) {
        if (listener) listener();
    }
}

void Button::onPointerClick(const PointerEvent& /*e*/) {
    click();
}

}  // namespace engine
