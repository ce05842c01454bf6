/*
 * Keeps handlers in a map by name and sends each OnUpdateUI command to the handler registered
 * under it.
 */
#include "game/popups/ViewScript.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"

namespace game {

void ViewScript::RegisterUpdater(UpdateHandler handler) {
    if (listUpdateHandler.contains(handler.name)) return;
    // The name is copied out first, since moving the handler could empty its own name.
    std::string name = handler.name;
    listUpdateHandler.emplace(std::move(name), std::move(handler));
}

void ViewScript::UnRegisterUpdater(const UpdateHandler& handler) {
    listUpdateHandler.erase(handler.name);
}

void ViewScript::OnUpdateUI(const std::string& command, const ParamMap& param) {
    const auto it = listUpdateHandler.find(command);
    if (it == listUpdateHandler.end() || !it->second.call) {
        engine().log().error("Not Register delegate " + command);
        return;
    }
    // A copy is called, so a handler that unregisters itself does not destroy the function while
    // it runs.
    const auto call = it->second.call;
    call(param);
}

}  // namespace game
