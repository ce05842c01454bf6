#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class PointerTarget;

// Routes the pointer to user-interface controls. The press goes to the controls of the nearest
// object, from the topmost graphic under the pointer upwards, that has any; a movement of more than
// kDragThreshold pixels starts a drag, given to the nearest control that takes drags (when that is
// another object, the press ends there and no click follows); the release goes back to the pressed
// object, and is a click when it happens over that same object. A pointer that moves with no press
// held (a mouse) hovers: the nearest object with controls under it is told when the pointer enters it
// and when it leaves.
class UiEventSystem {
  public:
    static constexpr float kDragThreshold = 10.0F;

    explicit UiEventSystem(Engine& engine) : engine_(engine) {}

    void addCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }
    void removeCanvas(Canvas& canvas);
    [[nodiscard]] std::vector<Canvas*> canvasesInDrawOrder() const;

    void process();

    // The object of the topmost graphic that catches the pointer at a screen point, or nullptr.
    [[nodiscard]] GameObject* raycast(Vec2 screen) const;
    [[nodiscard]] bool isOverUi(Vec2 screen) const { return raycast(screen) != nullptr; }
    [[nodiscard]] bool isPointerOverUi() const;
    [[nodiscard]] bool isPressed(const PointerTarget& target) const;
    [[nodiscard]] GameObject* pressedObject() const { return pressed_.get(); }
    // True while a click's handlers run: what only a player may set off (opening the browser) asks.
    [[nodiscard]] bool handlingClick() const { return handlingClick_; }

  private:
    [[nodiscard]] static GameObject* targetAbove(GameObject* hit, bool wantsDrag);
    void press();
    void hold();
    void release();
    void hover();

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    Ref<GameObject> pressed_;
    Ref<GameObject> dragged_;
    Ref<GameObject> pressHit_;
    Ref<GameObject> hovered_;
    Vec2 pressPosition_{};
    Vec2 lastPosition_{};
    bool dragging_ = false;
    bool clickable_ = false;
    bool handlingClick_ = false;
};

}  // namespace engine
