#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.hpp"
#include "game/popups/IView.hpp"

namespace game {

// A view with named update handlers: OnUpdateUI(command, param) runs the one named `command`.
class ViewScript : public engine::Component, public IView {
  public:
    struct UpdateHandler {
        std::string name;
        std::function<void(const ParamMap&)> call;
    };

    std::map<std::string, UpdateHandler, std::less<>> listUpdateHandler;

    // A name already registered is left as it is.
    void RegisterUpdater(UpdateHandler handler);
    void UnRegisterUpdater(const UpdateHandler& handler);
    // Runs the handler; a command nobody registered is logged as an error.
    void OnUpdateUI(const std::string& command, const ParamMap& param) override;
};

}  // namespace game
