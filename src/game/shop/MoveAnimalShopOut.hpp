#pragma once

#include "game/shop/CarriedCopy.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The carried copy of a bought animal. It is put down only into a pen of its kind with a place left;
// there the pen's next hidden animal shows.
class MoveAnimalShopOut final : public CarriedCopy {
  public:
    [[nodiscard]] bool Blocked() const override { return Pen() == nullptr; }
    // Shows the pen's next hidden animal, paid for; false when it has none or it cannot be paid.
    bool CloneAnimals(engine::GameObject& pen);
    // The pen of the copy's kind among everything the copy touches, when it has a place left.
    [[nodiscard]] engine::GameObject* Pen() const;

  protected:
    bool Drop() override;
    // Names the pen the animal goes into.
    void Refused() const override;
};

}  // namespace game
