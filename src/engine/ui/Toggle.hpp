#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class GameObject;

// A switch: a click flips it, shows or hides its mark, and tells its listeners the new value.
class Toggle final : public Selectable {
  public:
    Ref<GameObject> mark;

    [[nodiscard]] bool isOn() const { return on_; }
    void setIsOn(bool on);
    // Sets the value without telling the listeners.
    void setIsOnWithoutNotify(bool on);
    void addListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

    void onPointerClick(const PointerEvent& e) override;
    void start() override;

  private:
    void showMark();

    bool on_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine
