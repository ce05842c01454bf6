/*
 * Places an element's active children on a centred grid and sizes the element around them. It runs
 * on enabling and again on each update, so children that come or go are picked up, and anchors,
 * pivots or positions set on them elsewhere are overwritten.
 */
#include "engine/ui/GridLayout.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void GridLayout::arrange() {
    auto* own = gameObject().getComponent<RectTransform>();
    if (own == nullptr) return;
    std::vector<RectTransform*> cells;
    for (GameObject* child : gameObject().children()) {
        auto* rect = child->getComponent<RectTransform>();
        if (child->activeSelf() && rect != nullptr) cells.push_back(rect);
    }
    const int count = static_cast<int>(cells.size());
    // The outer max keeps the divisor below at 1 or more when there are no cells or columns is not
    // positive.
    const int perRow = std::max(1, std::min(columns, count));
    const int rows = std::max(1, (count + perRow - 1) / perRow);
    const Vec2 step{cellSize.x + spacing, cellSize.y + spacing};
    own->sizeDelta = {static_cast<float>(perRow) * step.x - spacing + 2.0F * padding,
                      static_cast<float>(rows) * step.y - spacing + 2.0F * padding};
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row is centred by itself: 5 cells in 3 columns leave 2 in row 1, at -0.5
        // and +0.5 steps.
        const int inRow = std::min(perRow, count - row * perRow);
        RectTransform& cell = *cells[static_cast<size_t>(i)];
        cell.anchorMin = {0.5F, 0.5F};
        cell.anchorMax = {0.5F, 0.5F};
        cell.pivot = {0.5F, 0.5F};
        cell.anchoredPosition = {
            (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) * 0.5F) * step.x,
            (static_cast<float>(rows - 1) * 0.5F - static_cast<float>(row)) * step.y};
    }
}

}  // namespace engine
