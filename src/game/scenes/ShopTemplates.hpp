#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// The templates of the shop: the carried copy of every kind it sells, at its folder and name
// ("Chuong/CowPen", "Animals/Chicken"), and the little show over something just put down.
class ShopTemplates {
  public:
    static void Register(engine::Engine& engine);
};

}  // namespace game
