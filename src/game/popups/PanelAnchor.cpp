/*
 * Places the action panel on the screen beside the object it serves. Open only moves the anchor to
 * the object's middle and stores its size and whether the view may move; the placing happens in
 * update, on frames where the view is still and a sub-panel shows. Arrange scales, lays out and
 * measures the board, gathers the controls to avoid, asks PanelPlacement for a spot, then shifts
 * the view if needed and writes the board's position. Boxes are in screen pixels with y down,
 * while farm positions and canvas offsets have y up.
 */
#include "game/popups/PanelAnchor.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiWalk.hpp"
#include "game/environment/GizmosController.hpp"

namespace game {
namespace {

engine::Rect bounds(const engine::Affine2& toScreen, const engine::Rect& local) {
    return engine::Rect::fromCorners(toScreen.apply({local.x, local.y}),
                                     toScreen.apply({local.xMax(), local.yMax()}));
}

engine::Rect onScreen(const engine::GameObject& object) {
    const auto* rect = object.getComponent<engine::RectTransform>();
    return rect != nullptr ? rect->screenBounds() : engine::Rect{};
}

// The optional tells "no box yet" from a real one: starting from an empty box at 0,0 would stretch
// the union to the screen's corner.
void unite(std::optional<engine::Rect>& all, const engine::Rect& r) {
    if (!all) {
        all = r;
        return;
    }
    all = engine::Rect::fromCorners({std::min(all->x, r.x), std::min(all->y, r.y)},
                                    {std::max(all->xMax(), r.xMax()), std::max(all->yMax(), r.yMax())});
}

bool isBoard(const engine::GameObject& o) {
    return o.activeSelf() && o.getComponent<engine::Image>() != nullptr;
}

}  // namespace

void PanelAnchor::Open(const engine::Rect& around, bool mayMoveView) {
    if (engine::GameObject* anchor = gameObject().parent()) {
        const engine::Vec2 middle = around.center();
        anchor->transform().setPosition({middle.x, middle.y, 0.0F});
    }
    size_ = {around.width, around.height};
    moveView_ = mayMoveView;
}

engine::Rect PanelAnchor::OnScreen() const {
    const engine::GameObject* b = board.get();
    if (b == nullptr || !b->activeInHierarchy()) return {};
    // The sub-panels are boards of their own, or (the recipe menus) a group of boards.
    std::optional<engine::Rect> all;
    for (const engine::GameObject* part : b->children()) {
        if (isBoard(*part)) {
            unite(all, onScreen(*part));
            continue;
        }
        if (!part->activeSelf()) continue;
        for (const engine::GameObject* inner : part->children()) {
            if (isBoard(*inner)) unite(all, onScreen(*inner));
        }
    }
    return all.value_or(engine::Rect{});
}

void PanelAnchor::Scale(engine::GameObject& b) const {
    const auto* canvas = gameObject().getComponent<engine::Canvas>();
    if (canvas == nullptr) return;
    const float byHeight = static_cast<float>(engine().screen().height()) / engine::Canvas::kReferenceSize.y;
    // Makes up for an interface scaled by width: with byHeight 2 and a canvas factor of 1.5 the
    // board gets 0.42 * 1.33 = 0.56; at a factor of 2 or more it stays at 0.42.
    const float scale = kBoardScale * std::max(1.0F, byHeight / canvas->scaleFactor());
    // Set only when it changes: a scale set wakes what lies on the board.
    if (b.transform().localScale().x != scale) b.transform().setLocalScale({scale, scale, 1.0F});
}

void PanelAnchor::LayOut() {
    // The menus fit round the entries they show before the panel is measured: the entries of this
    // opening may have been chosen after the menu's own layout ran.
    engine::GameObject* b = board.get();
    if (b == nullptr) return;
    for (engine::GameObject* part : b->children()) {
        if (!part->activeSelf()) continue;
        if (auto* grid = part->getComponent<engine::GridLayout>()) grid->arrange();
        for (engine::GameObject* inner : part->children()) {
            auto* grid = inner->activeSelf() ? inner->getComponent<engine::GridLayout>() : nullptr;
            if (grid != nullptr) grid->arrange();
        }
    }
}

bool PanelAnchor::Clear() const {
    const engine::Rect panel = OnScreen();
    const engine::Vec2 screen = engine().screen().size();
    const auto over = [&panel](const engine::Rect& r) {
        return panel.x < r.xMax() && r.x < panel.xMax() && panel.y < r.yMax() && r.y < panel.yMax();
    };
    const bool onScreen =
        panel.x >= 0.0F && panel.y >= 0.0F && panel.xMax() <= screen.x && panel.yMax() <= screen.y;
    // An empty OnScreen box means no panel shows, which counts as not clear; the strict
    // comparisons in over let boxes touch edge to edge.
    return panel.width > 0.0F && onScreen && !over(ObjectOnScreen()) &&
           std::none_of(room_.keepClear.begin(), room_.keepClear.end(), over);
}

void PanelAnchor::update() {
    // While the view moves for it, the panel rides with the farm to the place it was given.
    if (view != nullptr && view->Moving()) return;
    // The permission is spent on the first update with the view at rest, shown panel or not, so
    // later frames place the panel again without moving the farm.
    const bool mayMoveView = std::exchange(moveView_, false);
    if (OnScreen().width > 0.0F) Arrange(mayMoveView);
}

engine::Rect PanelAnchor::ObjectOnScreen() const {
    const engine::Camera* camera = engine().mainCamera();
    const engine::GameObject* anchor = gameObject().parent();
    if (camera == nullptr || anchor == nullptr) return {};
    const engine::Vec2 middle = anchor->transform().position().xy();
    const engine::Vec2 half = size_ * 0.5F;
    const engine::Screen& screen = engine().screen();
    return engine::Rect::fromCorners(camera->worldToScreen(middle - half, screen),
                                     camera->worldToScreen(middle + half, screen));
}

void PanelAnchor::CollectControls() {
    std::vector<engine::Rect>& controls = room_.keepClear;
    // Emptied before the early return, so a hidden or missing hud leaves no stale controls to
    // avoid.
    controls.clear();
    const engine::GameObject* hud = keepClearOf.get();
    const auto* canvas = hud != nullptr ? hud->getComponent<engine::Canvas>() : nullptr;
    if (canvas == nullptr || !canvas->isActiveAndEnabled()) return;
    const engine::Vec2 screen = engine().screen().size();
    engine::UiWalk::visit(*canvas, [&controls, screen](const engine::UiNode& node) {
        const auto* image = node.object->getComponent<engine::Image>();
        if (image == nullptr || !image->isActiveAndEnabled() || image->color.a <= 0.0F) return;
        const engine::Rect r = bounds(node.toScreen, node.local);
        // A shade over the screen (the loading panel) is no control to keep clear of.
        if (r.width * r.height < screen.x * screen.y * 0.25F) controls.push_back(r);
    });
}

void PanelAnchor::Arrange(bool mayMoveView) {
    engine::GameObject* b = board.get();
    auto* rect = b != nullptr ? b->getComponent<engine::RectTransform>() : nullptr;
    const engine::Camera* camera = engine().mainCamera();
    const engine::GameObject* anchor = gameObject().parent();
    const auto* canvas = gameObject().getComponent<engine::Canvas>();
    if (rect == nullptr || camera == nullptr || anchor == nullptr || canvas == nullptr) return;
    const engine::Screen& screen = engine().screen();
    // Scale, then layout, then measurement: the first two change the size that OnScreen reads, and
    // PanelPlacement must be given the final one.
    Scale(*b);
    LayOut();
    const engine::Rect content = OnScreen();
    // Where the shown sub-panels stand on the board, from its middle.
    const engine::Vec2 offset = content.center() - rect->screenCentre();
    CollectControls();
    room_.screen = {kMargin, kMargin, static_cast<float>(screen.width()) - kMargin * 2,
                    static_cast<float>(screen.height()) - kMargin * 2};
    // Stays empty without permission or a view, so the moves of an earlier arrangement cannot be
    // used again.
    room_.shifts = {};
    const float ppu = 1.0F / camera->unitsPerPixel(screen);
    if (mayMoveView && view != nullptr) {
        // The farm's moves on the screen, whose y grows downwards.
        const engine::Rect m = view->Moves();
        // Negating y swaps its ends: at 50 pixels per unit, world moves of -1 to 3 in y become
        // -150 to 50 on the screen.
        room_.shifts = engine::Rect::fromCorners({m.x * ppu, -m.yMax() * ppu}, {m.xMax() * ppu, -m.y * ppu});
    }
    const PanelPlacement::Placed placed =
        PanelPlacement::Place(room_, ObjectOnScreen(), {content.width, content.height});
    // The shift goes back to world units: 20, -30 pixels at 50 per unit asks the view for 0.4,
    // 0.6.
    if (placed.shift != engine::Vec2{} && view != nullptr)
        view->Shift({placed.shift.x / ppu, -placed.shift.y / ppu});
    // The board's middle, from the anchor's point once the view has moved, in canvas units (y up).
    const engine::Vec2 anchorAt =
        camera->worldToScreen(anchor->transform().position().xy(), screen) + placed.shift;
    // Taking off the offset puts the sub-panels' middle, not the board's, on the chosen spot: a
    // spot at x 400, an offset of 30 and an anchor at 300 give 70 pixels, or 35 canvas units at a
    // factor of 2.
    const engine::Vec2 to = placed.panel.center() - offset - anchorAt;
    const float f = canvas->scaleFactor();
    rect->anchoredPosition = {to.x / f, -to.y / f};
}

}  // namespace game
