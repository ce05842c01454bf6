/*
 * Chooses and orders the canvases to draw, then flattens a canvas's object tree into UiNode values
 * handed to a visitor one by one. A child's rectangle, screen map, clip and depth are worked out
 * from its parent's node, so values flow downwards only. hits() takes a node made by such a walk
 * and undoes its screen map to test a point.
 */
#include "engine/ui/UiWalk.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollList.hpp"

namespace engine {
namespace {

// Two opposite corners are mapped and then sorted on each axis, because a mirroring map can swap
// which of them is the smaller.
Rect screenBounds(const UiNode& node) {
    const Rect& r = node.local;
    const Vec2 a = node.toScreen.apply({r.x, r.y});
    const Vec2 b = node.toScreen.apply({r.xMax(), r.yMax()});
    return Rect::fromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// No clip yet means unbounded, so b is the result. Areas that do not meet give a zero size, not a
// negative one: x spans 0 to 10 and 20 to 30 give x = 20 and width max(0, 10 - 20) = 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->xMax(), b.xMax());
    const float y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

void visitChildren(const UiNode& parent, const std::function<void(const UiNode&)>& visitor) {
    std::optional<Rect> clip = parent.clip;
    // A list narrows the clip of its children, not its own, and a list inside a list narrows it
    // further.
    if (parent.object->getComponent<ScrollList>() != nullptr) clip = intersect(clip, screenBounds(parent));
    for (GameObject* child : parent.object->children()) {
        if (!child->activeSelf() || child->destroyRequested()) continue;
        // A child without a RectTransform keeps the parent's rectangle, so rectangles below it are
        // still laid out against that one.
        UiNode node{child, parent.canvas, parent.local, parent.toScreen, clip, parent.depth + 1};
        if (const auto* rect = child->getComponent<RectTransform>()) {
            node.local = rect->rectIn(parent.local);
            node.toScreen = parent.toScreen * rect->localToParentIn(parent.local);
        } else {
            node.toScreen = parent.toScreen * child->transform().localMatrix();
        }
        visitor(node);
        visitChildren(node, visitor);
    }
}

}  // namespace

std::vector<Canvas*> UiWalk::inDrawOrder(std::vector<Canvas*> canvases, const SortingLayers& layers) {
    // A canvas below another is dropped because the outer one's walk goes through its descendants.
    // The search starts at the parent so that a canvas does not find itself.
    std::erase_if(canvases, [](const Canvas* c) {
        const GameObject* parent = c->gameObject().parent();
        return !c->isActiveAndEnabled() ||
               (parent != nullptr && parent->getComponentInParent<Canvas>() != nullptr);
    });
    std::stable_sort(canvases.begin(), canvases.end(), [&layers](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->mode == Canvas::Mode::Overlay;
        const bool bOverlay = b->mode == Canvas::Mode::Overlay;
        if (aOverlay != bOverlay) return !aOverlay;
        if (!aOverlay) {
            const int la = layers.index(a->sortingLayer);
            const int lb = layers.index(b->sortingLayer);
            if (la != lb) return la < lb;
        }
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // The serial settles ties, so the result does not hang on the order the canvases arrived
        // in.
        return a->gameObject().serial() < b->gameObject().serial();
    });
    return canvases;
}

void UiWalk::visit(const Canvas& canvas, const std::function<void(const UiNode&)>& visitor) {
    const UiNode root{&canvas.gameObject(),  &canvas,      canvas.rootRect(),
                      canvas.rootToScreen(), std::nullopt, 0};
    visitor(root);
    visitChildren(root, visitor);
}

bool UiWalk::hits(const UiNode& node, Vec2 screen) {
    if (node.clip && !node.clip->contains(screen)) return false;
    // A node flattened to no area has no inverse map, so it cannot be hit.
    if (node.toScreen.determinant() == 0.0F) return false;
    return node.local.contains(node.toScreen.inverse().apply(screen));
}

}  // namespace engine
