#pragma once

#include <vector>

#include "engine/core/Action.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

// A button: a press and a release on the same button is a click, which runs its listeners in the
// order they were added. A press that is released elsewhere does not click.
class Button final : public Selectable {
  public:
    void addListener(Action listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    [[nodiscard]] size_t listenerCount() const { return listeners_.size(); }
    // Runs the listeners as a click does, if the button is interactable.
    void click();

    void onPointerClick(const PointerEvent& e) override;

  private:
    std::vector<Action> listeners_;
};

}  // namespace engine
