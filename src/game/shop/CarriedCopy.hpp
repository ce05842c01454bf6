#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {
class Animator;
class ContactArea;
class GameObject;
}  // namespace engine

namespace game {

class BuyItemManager;
class UiControl;

// A bought object on its way to the farm: the copy follows the finger, half shown where it may not be
// put down, and is put down where the finger lifts. Putting it down shows its hidden twin there and
// pays for it; a refused drop removes the copy and costs nothing. While it is carried the farm is
// busy, so nothing else answers the finger and the view stays still.
class CarriedCopy : public engine::Component {
  public:
    BuyItemManager* buy = nullptr;
    // The interface state, which the copy keeps busy while it is carried.
    UiControl* ui = nullptr;
    engine::Ref<engine::Animator> animator;
    // The copy follows the finger.
    bool state = false;
    // The finger has been lifted.
    bool isMouseUp = false;

    // The copy being carried, if there is one.
    [[nodiscard]] static CarriedCopy* Current() { return current_.get(); }
    // The card that made the copy hands it the shop's manager, which pays for it and tells the
    // player why it went back, and the interface state, kept busy from now on.
    void Carry(BuyItemManager* shop, UiControl* busy);
    // Where the copy may not be put down now.
    [[nodiscard]] virtual bool Blocked() const = 0;
    // The copy's place in the farm's own coordinates.
    [[nodiscard]] engine::Vec2 OnFarm() const;

    // Where it may not be put down the copy shows half through and reddened.
    static constexpr engine::Color kRefusedTint = engine::Color::rgb(255, 130, 120, 150);
    // The footprint under the copy: the ground it would take, green where it may be put down, red where
    // it may not.
    static constexpr const char* kFootprint = "Footprint";
    static constexpr engine::Color kFreeGround = engine::Color::rgb(90, 220, 110, 200);
    static constexpr engine::Color kTakenGround = engine::Color::rgb(240, 70, 60, 210);
    static constexpr const char* kPlacedEffect = "Shop/Placed";
    // How long the show over something just put down lasts.
    static constexpr double kPlacedSeconds = 2.4;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  protected:
    // Puts the copy down where it is; false when it may not be put down there.
    virtual bool Drop() = 0;
    // Tells the player why the copy went back.
    virtual void Refused() const = 0;
    [[nodiscard]] engine::ContactArea* Area() const;
    // Shows the farm a short notice.
    void Notice(const std::string& text) const;
    // The little show over something just put down.
    void Celebrate(const engine::GameObject& placed) const;

  private:
    void SetBusy(bool busy) const;
    void Follow();
    void ShowFootprint(bool blocked) const;
    void End();

    static inline engine::Ref<CarriedCopy> current_;
};

}  // namespace game
