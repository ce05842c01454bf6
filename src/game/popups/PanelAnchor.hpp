#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"
#include "game/popups/PanelPlacement.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GizmosController;

// Keeps the action panel beside the object it serves, wholly on the screen and clear of the farm
// screen's controls (PanelPlacement), at any window size. It lives on the panel's canvas, which stands
// by the panel's anchor on the farm: the anchor goes to the middle of the object, and the board the
// sub-panels stand on goes where there is room by it. A panel that finds no room where its object
// stands moves the view first, when it opens from a tap.
class PanelAnchor final : public engine::Component {
  public:
    // What the sub-panels stand on.
    engine::Ref<engine::GameObject> board;
    // The canvas of the controls the panel keeps clear of (the top bar and the side buttons).
    engine::Ref<engine::GameObject> keepClearOf;
    // The farm's view, which may move to make room for the panel.
    GizmosController* view = nullptr;

    // The panel is to stand by `around` (the box the object covers on the farm, world units); the view
    // may move for it when `mayMoveView`.
    void Open(const engine::Rect& around, bool mayMoveView);
    // Where the shown sub-panels stand on the screen (pixels, y down); a box of no size when none shows.
    [[nodiscard]] engine::Rect OnScreen() const;
    // The box of the object the panel serves on the screen, as the anchor stands now.
    [[nodiscard]] engine::Rect ObjectOnScreen() const;
    // The shown panel stands wholly on the screen, over none of the controls it keeps clear of and
    // not over its object, as it is drawn now.
    [[nodiscard]] bool Clear() const;

    // Pixels between the panel and the screen's edges.
    static constexpr float kMargin = 4.0F;
    // The sub-panels' units are this much of the interface's on a wide screen; on a narrower one,
    // whose interface is scaled by its width, as much of the screen's height, so that the panel keeps
    // its entries' size.
    static constexpr float kBoardScale = 0.42F;

    void update() override;

  private:
    void Arrange(bool mayMoveView);
    void LayOut();
    void Scale(engine::GameObject& board) const;
    void CollectControls();

    engine::Vec2 size_{};
    bool moveView_ = false;
    // The room of the last arrangement, its controls kept from frame to frame.
    PanelPlacement::Room room_;
};

}  // namespace game
