#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

// Base of the managers that exist once on the farm screen. When an object of type T is created it
// becomes the instance, unless a live one is registered already (the newcomer then stays, unregistered).
// A registered object that has been destroyed counts as no instance; nothing clears or creates one.
template <class T>
class Singleton : public engine::Component {
  public:
    [[nodiscard]] static T* Instance() { return instance_.get(); }

    // Registration happens here, before the manager's own creation step.
    void awake() final {
        Register();
        Awake();
    }

  protected:
    virtual void Register() {
        if (instance_.get() == nullptr) instance_ = static_cast<T*>(this);
    }
    // The manager's own creation step.
    virtual void Awake() {}

  private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
