/*
 * Offers one AddEvent name for buttons, input fields, sliders and toggles, and forwards to the
 * named function for that control. The type of the control pointer settles the choice, and with it
 * the argument the action receives: nothing, text, a float or a bool.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Action.hpp"

namespace engine {
class Button;
class InputField;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

// The one place through which popups wire their controls to handlers. Each call adds a listener and
// keeps the ones already there.
class EventListener {
  public:
    static void AddButtonEvent(engine::Button* button, engine::Action action);
    static void AddInputSunmitEvent(engine::InputField* field,
                                    std::function<void(const std::string&)> action);
    static void AddInputChangeEvent(engine::InputField* field,
                                    std::function<void(const std::string&)> action);
    static void AddSliderEvent(engine::Slider* slider, std::function<void(float)> action);
    static void AddToggleEvent(engine::Toggle* toggle, std::function<void(bool)> action);

    static void AddEvent(engine::Button* button, engine::Action action) {
        AddButtonEvent(button, std::move(action));
    }
    // For a field the short name means submit. Code that wants to follow each edit has to call
    // AddInputChangeEvent itself.
    static void AddEvent(engine::InputField* field, std::function<void(const std::string&)> action) {
        AddInputSunmitEvent(field, std::move(action));
    }
    static void AddEvent(engine::Slider* slider, std::function<void(float)> action) {
        AddSliderEvent(slider, std::move(action));
    }
    static void AddEvent(engine::Toggle* toggle, std::function<void(bool)> action) {
        AddToggleEvent(toggle, std::move(action));
    }
};

}  // namespace game
