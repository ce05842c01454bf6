#pragma once

#include <string>

#include "game/shop/CarriedCopy.hpp"

namespace game {

// The carried copy of a bought plot, pen, machine, fruit tree or decoration. It is put down only where
// it touches nothing else; there the first hidden object of its kind in its pool shows in its place.
class MoveRemainShopOut final : public CarriedCopy {
  public:
    // The copy's area touches another object's now.
    bool isCollision = false;

    [[nodiscard]] bool Blocked() const override;
    // What the copy touches, as the player reads it ("Barn"); "" when it touches nothing.
    [[nodiscard]] std::string InTheWay() const;
    // Shows the hidden twin where the copy is, paid for; false when there is none or it cannot be paid.
    bool CloneObject();

  protected:
    bool Drop() override;
    // Says what is in the way, or, let go where the farm does not take it, that there is no room.
    void Refused() const override;
};

}  // namespace game
