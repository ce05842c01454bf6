#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

// The finished-product token: the picture of a finished product, sitting on its machine until the
// product is collected. It is named after the product.
class Food final : public engine::Component {
  public:
    // One picture per product, in the order of FarmItems::Products().
    std::vector<std::string> spriteFood;
    engine::Ref<engine::SpriteRenderer> spriteRender;

    void start() override;
};

}  // namespace game
