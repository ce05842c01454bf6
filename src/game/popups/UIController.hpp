#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/popups/IView.hpp"

namespace engine {
class Log;
}  // namespace engine

namespace game {

// A controller with named event handlers: OnHandlerEvent(function, param) runs the one named `function`.
class UIController : public IController {
  public:
    struct HandlerEvent {
        std::string name;
        std::function<void(const ParamMap&)> call;
    };

    explicit UIController(engine::Log& log) : log_(log) {}

    IView* View = nullptr;
    std::map<std::string, HandlerEvent, std::less<>> listHandlerEvent;

    void StartController(IView* view) override { View = view; }
    // A name already registered is refused with an error; the first handler stays.
    bool RegisterHandlerEvent(HandlerEvent handler);
    void UnRegisterHandlerEvent(const HandlerEvent& handler) { listHandlerEvent.erase(handler.name); }
    void OnHandlerEvent(const std::string& function, const ParamMap& param);

  private:
    engine::Log& log_;
};

}  // namespace game
