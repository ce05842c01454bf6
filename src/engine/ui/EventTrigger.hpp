#pragma once

#include <functional>
#include <vector>

#include "engine/ui/PointerTarget.hpp"

namespace engine {

// Pointer events of a user-interface element handed to callbacks: for elements that react to a
// press or a drag rather than to a click.
class EventTrigger final : public PointerTarget {
  public:
    using Handler = std::function<void(const PointerEvent&)>;

    std::vector<Handler> pointerDown;
    std::vector<Handler> pointerUp;
    std::vector<Handler> pointerClick;
    std::vector<Handler> pointerEnter;
    std::vector<Handler> pointerExit;
    std::vector<Handler> drag;

    void onPointerDown(const PointerEvent& e) override { run(pointerDown, e); }
    void onPointerUp(const PointerEvent& e) override { run(pointerUp, e); }
    void onPointerClick(const PointerEvent& e) override { run(pointerClick, e); }
    void onPointerEnter(const PointerEvent& e) override { run(pointerEnter, e); }
    void onPointerExit(const PointerEvent& e) override { run(pointerExit, e); }
    [[nodiscard]] bool takesDrag() const override { return !drag.empty(); }
    void onDrag(const PointerEvent& e) override { run(drag, e); }

  private:
    static void run(const std::vector<Handler>& handlers, const PointerEvent& e) {
        const auto copy = handlers;
        for (const Handler& h : copy) {
            if (h) h(e);
        }
    }
};

}  // namespace engine
