#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class RectTransform;

// A bar with a value between minValue and maxValue. Its fill element's right anchor follows the
// value; pressing or dragging along the bar sets the value when the slider is interactable.
class Slider final : public Selectable {
  public:
    float minValue = 0.0F;
    float maxValue = 1.0F;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;

    [[nodiscard]] float value() const { return value_; }
    [[nodiscard]] float normalizedValue() const;
    void setValue(float value);
    void setValueWithoutNotify(float value);
    void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    [[nodiscard]] bool takesDrag() const override { return interactable; }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void start() override { showFill(); }

  private:
    [[nodiscard]] float clampValue(float v) const;
    void setFromPointer(const PointerEvent& e);
    void showFill();

    float value_ = 0.0F;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
