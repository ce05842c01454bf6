/*
 * Hands each action on to the control it is meant for, moving it instead of copying it. A null
 * control is skipped and its action dropped, so a popup that lacks one of its controls can still
 * wire the others.
 */
#include "game/popups/EventListener.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

namespace game {

void EventListener::AddButtonEvent(engine::Button* button, engine::Action action) {
    if (button != nullptr) button->addListener(std::move(action));
}

// Submit and change actions have the same function type, so the two events of a field are told
// apart by function name alone.
void EventListener::AddInputSunmitEvent(engine::InputField* field,
                                        std::function<void(const std::string&)> action) {
    if (field != nullptr) field->addSubmitListener(std::move(action));
}

void EventListener::AddInputChangeEvent(engine::InputField* field,
                                        std::function<void(const std::string&)> action) {
    if (field != nullptr) field->addChangeListener(std::move(action));
}

void EventListener::AddSliderEvent(engine::Slider* slider, std::function<void(float)> action) {
    if (slider != nullptr) slider->addListener(std::move(action));
}

void EventListener::AddToggleEvent(engine::Toggle* toggle, std::function<void(bool)> action) {
    if (toggle != nullptr) toggle->addListener(std::move(action));
}

}  // namespace game
