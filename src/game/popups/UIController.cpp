/*
 * Keeps handlers by name and runs the one asked for; an unknown name or an empty call is ignored.
 */
#include "game/popups/UIController.hpp"

#include "engine/services/Log.hpp"

namespace game {

bool UIController::RegisterHandlerEvent(HandlerEvent handler) {
    if (listHandlerEvent.contains(handler.name)) {
        log_.error("a handler named " + handler.name + " is already registered");
        return false;
    }
    std::string name = handler.name;
    listHandlerEvent.emplace(std::move(name), std::move(handler));
    return true;
}

void UIController::OnHandlerEvent(const std::string& function, const ParamMap& param) {
    const auto it = listHandlerEvent.find(function);
    if (it == listHandlerEvent.end() || !it->second.call) return;
    // Copied so that a handler may unregister itself while it runs without destroying the function
    // being called.
    const auto call = it->second.call;
    call(param);
}

}  // namespace game
