/*
 * Maps a pointer position along the bar to a value, and the value to the fill's right anchor.
 * Presses and drags share setFromPointer, which ends in setValue; that clamps, stores, moves the
 * fill and tells the listeners, in this order.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

float Slider::clampValue(float v) const {
    // Accepts limits given in reverse, since std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0F;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::showFill() {
    if (RectTransform* f = fill.get()) f->anchorMax.x = normalizedValue();
}

void Slider::setValueWithoutNotify(float value) {
    value_ = clampValue(value);
    showFill();
}

void Slider::setValue(float value) {
    const float v = clampValue(value);
    // Compared after clamping and rounding, so a drag within one whole step tells nobody.
    if (v == value_) return;
    setValueWithoutNotify(v);
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        if (l) l(value_);
    }
}

void Slider::setFromPointer(const PointerEvent& e) {
    if (!interactable) return;
    auto* rect = gameObject().getComponent<RectTransform>();
    if (rect == nullptr) return;
    const Affine2 toScreen = rect->localToScreen();
    if (toScreen.determinant() == 0.0F) return;
    const Vec2 local = toScreen.inverse().apply(e.position);
    const Rect r = rect->rect();
    if (r.width <= 0.0F) return;
    const float t = std::clamp((local.x - r.x) / r.width, 0.0F, 1.0F);
    // With limits 0 and 10 and wholeNumbers set, a press at 0.26 of the width gives 2.6, stored as
    // 3.
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    setFromPointer(e);
}

void Slider::onDrag(const PointerEvent& e) {
    setFromPointer(e);
}

}  // namespace engine
