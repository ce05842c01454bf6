#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec3.hpp"

namespace engine {
class ContactArea;
class GameObject;
}  // namespace engine

namespace game {

class GizmosController;

// A placed farm object that can be moved: a long press picks it up, it follows the finger, half shown
// while it overlaps something it may not stand on, and the release puts it down there, or back where
// it stood if it overlaps. It is drawn in front of what stands behind it from wherever it ends up.
class Move final : public engine::Component {
  public:
    engine::Vec3 screenPoint{};
    engine::Vec3 offset{};
    engine::Vec3 curPosition{};
    engine::Vec3 curScreenPoint{};
    engine::Vec3 scanPos{};
    // Being moved.
    bool state = false;
    // While moved, it overlaps something it may not stand on.
    bool check = false;
    // The hold counter: each drag frame of the press adds kStep; past kPickUp the object is picked up.
    float count = 0.0F;
    int32_t sortingOrder = 0;
    // The farm's view, held still while the object is pressed and moved.
    GizmosController* view = nullptr;

    static constexpr float kStep = 0.02F;
    static constexpr float kPickUp = 2.0F;
    static constexpr float kHalfShown = 0.5F;

    // The object being moved, if there is one.
    [[nodiscard]] static Move* Current() { return current_.get(); }
    // The release that ended a move is not also a tap on the object: its handlers ask here.
    [[nodiscard]] static bool Ended(const engine::GameObject& object);
    // What the object overlaps now that it may not stand on: anything but what it holds, and for a
    // pen, animals.
    [[nodiscard]] bool Overlaps() const;

    void awake() override;
    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onDisable() override;

  private:
    void HoldView() const;
    void PickUp();
    void Follow();
    void PutDown(bool back);
    void Look(float alpha);
    void KeepOrder();
    [[nodiscard]] engine::Vec3 PointerAt(const engine::Vec3& depth) const;

    bool pressed_ = false;
    bool ended_ = false;
    static inline engine::Ref<Move> current_;
};

}  // namespace game
