#pragma once

#include <string_view>

#include "game/shop/CarriedCopy.hpp"

namespace game {

// The carried copy of a bought plot, pen, machine, fruit tree or decoration. It is put down only where
// it touches nothing else; there the first hidden object of its kind in its pool shows in its place.
class MoveRemainShopOut final : public CarriedCopy {
  public:
    // The copy's area touches another object's now.
    bool isCollision = false;

    static constexpr std::string_view kNoRoom = "There is no room for it here";

    [[nodiscard]] bool Blocked() const override;
    // Shows the hidden twin where the copy is, paid for; false when there is none or it cannot be paid.
    bool CloneObject();

  protected:
    bool Drop() override;
    void Refused() const override { Notice(std::string(kNoRoom)); }
};

}  // namespace game
