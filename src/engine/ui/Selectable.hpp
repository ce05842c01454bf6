#pragma once

#include "engine/ui/PointerTarget.hpp"

namespace engine {

// Base of the interactive controls: can be made non-interactable, and knows whether it is held down
// (the front end draws a held control pressed).
class Selectable : public PointerTarget {
  public:
    bool interactable = true;

    [[nodiscard]] bool isHeld() const { return held_; }
    void onPointerDown(const PointerEvent& /*e*/) override { held_ = interactable; }
    void onPointerUp(const PointerEvent& /*e*/) override { held_ = false; }
    void onDisable() override { held_ = false; }

  private:
    bool held_ = false;
};

}  // namespace engine
