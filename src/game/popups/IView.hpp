#pragma once

#include <any>
#include <map>
#include <string>

namespace game {

// A parameter map handed to view updaters and controller handlers.
using ParamMap = std::map<std::string, std::any>;

// A view that a controller drives by named update commands.
class IView {
  public:
    IView() = default;
    IView(const IView&) = delete;
    IView& operator=(const IView&) = delete;
    virtual ~IView() = default;
    virtual void OnUpdateUI(const std::string& command, const ParamMap& param) = 0;
};

// A controller that starts with the view it drives.
class IController {
  public:
    IController() = default;
    IController(const IController&) = delete;
    IController& operator=(const IController&) = delete;
    virtual ~IController() = default;
    virtual void StartController(IView* view) = 0;
};

}  // namespace game
