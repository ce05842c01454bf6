#pragma once

#include <string>

#include "engine/core/Action.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

// Base of the three screen controllers. Instance is the farm screen's controller while it is active.
class BaseScene : public engine::Component {
  public:
    [[nodiscard]] static BaseScene* Instance() { return instance_.get(); }

    virtual void LoadScene() {}
    virtual void ShowNotifiSystem(const std::string& /*msg*/) {}
    virtual void ShowPopupNotifiSystem(const std::string& /*msg*/, engine::Action /*callback*/) {}

  protected:
    static void SetInstance(BaseScene* scene) { instance_ = scene; }

  private:
    static inline engine::Ref<BaseScene> instance_;
};

}  // namespace game
