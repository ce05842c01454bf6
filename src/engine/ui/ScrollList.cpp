#include "engine/ui/ScrollList.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// How far the content may move along one axis: from 0 to the part that does not fit.
float limit(float contentSize, float viewSize) {
    return std::max(0.0F, contentSize - viewSize);
}

}  // namespace

void ScrollList::onDrag(const PointerEvent& e) {
    auto* own = gameObject().getComponent<RectTransform>();
    if (own == nullptr) return;
    const Vec2 s = own->localToScreen().axisScale();
    if (s.x == 0.0F || s.y == 0.0F) return;
    // Screen y grows downwards, canvas y upwards.
    scrollBy({e.delta.x / s.x, -e.delta.y / s.y});
}

void ScrollList::scrollBy(Vec2 canvasUnits) {
    RectTransform* c = content.get();
    auto* own = gameObject().getComponent<RectTransform>();
    if (c == nullptr || own == nullptr) return;
    const Vec2 view = own->size();
    const Vec2 size = c->size();
    if (horizontal) {
        // Content anchored at the left: it moves left (negative) to show what lies to the right.
        c->anchoredPosition.x =
            std::clamp(c->anchoredPosition.x + canvasUnits.x, -limit(size.x, view.x), 0.0F);
    }
    if (vertical) {
        // Content anchored at the top: it moves up (positive) to show what lies below.
        c->anchoredPosition.y =
            std::clamp(c->anchoredPosition.y + canvasUnits.y, 0.0F, limit(size.y, view.y));
    }
}

float ScrollList::normalizedPosition() const {
    const RectTransform* c = content.get();
    const auto* own = gameObject().getComponent<RectTransform>();
    if (c == nullptr || own == nullptr) return 0.0F;
    if (horizontal) {
        const float l = limit(c->size().x, own->size().x);
        return l > 0.0F ? -c->anchoredPosition.x / l : 0.0F;
    }
    const float l = limit(c->size().y, own->size().y);
    return l > 0.0F ? c->anchoredPosition.y / l : 0.0F;
}

}  // namespace engine
