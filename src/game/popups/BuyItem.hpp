#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {
class ScrollList;
}  // namespace engine

namespace game {

class BuyItemManager;
class GameManager;
class Plan;
class UiControl;

// An item button of the shop, named after its kind and tagged with its group. A drag on it scrolls
// its page; once the drag has lasted `delay`, the kind is bought: the shop closes and a carried copy
// of it follows the finger until it is put down (MoveRemainShopOut, MoveAnimalShopOut), which is when
// it is paid for.
class BuyItem final : public engine::PointerTarget {
  public:
    UiControl* uiControl = nullptr;
    GameManager* game = nullptr;
    BuyItemManager* buy = nullptr;
    Plan* plan = nullptr;
    std::string path;
    engine::Ref<engine::ScrollList> parent;
    bool one_click = false;
    float timer_for_double_click = 0.0F;
    float delay = 0.3F;

    // The template folder of the button's group, from its tag.
    const std::string& PathString();
    void DeterminedObject();
    void BuyObject(std::string_view nameObject, int32_t nNumber, int32_t mNumber, int32_t price);
    // The carried copy this button made on its last purchase.
    [[nodiscard]] engine::GameObject* Copy() const { return copy_.get(); }

    // Why the card cannot be bought now, as the player reads it ("Unlocks at level 7"); "" when it can.
    [[nodiscard]] std::string Refusal() const;
    // How long a refused card shakes.
    static constexpr double kShakeSeconds = 0.45;

    void start() override;
    void onDisable() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    // A tap on a card that cannot be bought says why.
    void onPointerClick(const engine::PointerEvent& e) override;
    [[nodiscard]] bool takesDrag() const override { return true; }
    void onDrag(const engine::PointerEvent& e) override;

  private:
    void Busy(bool busy);
    // Tells the player why the card cannot be bought, and shakes it.
    void Refuse(const std::string& why);
    void Shake();

    // Pressed and not yet released: a purchase is tried once a press.
    bool pressed_ = false;
    bool tried_ = false;
    // The press has dragged the card (a scroll, or a purchase): its release is no tap.
    bool dragged_ = false;
    // Where the card rests while it shakes.
    float restX_ = 0.0F;
    bool shaking_ = false;
    engine::Ref<engine::GameObject> copy_;
};

}  // namespace game
