#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// The short-lived farm objects made from templates: the dragged item ("Item/Item"), the flying
// harvest icon ("Item/Havert"), the finished-product token ("Item/Food"), the star flash ("Star") and
// the obstacles' clearing effects ("Havoc/...", HavocTemplates).
class ItemTemplates {
  public:
    static void Register(engine::Engine& engine);

    // The dragged item's trigger area: small, so a sweep touches the plots it really crosses.
    static constexpr float kItemRadius = 0.3F;
};

}  // namespace game
