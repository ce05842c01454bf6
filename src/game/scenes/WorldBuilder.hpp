#pragma once

#include <string>

#include "engine/math/Vec2.hpp"

namespace engine {
class ContactArea;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Builds the farm's world objects in one way: a sprite of a size, drawn in front of what stands
// behind it, with a contact area where it can be touched.
class WorldBuilder {
  public:
    explicit WorldBuilder(engine::Scene& scene) : scene_(scene) {}

    engine::GameObject& object(engine::GameObject* parent, const std::string& name, engine::Vec2 position);
    engine::SpriteRenderer& sprite(engine::GameObject& object, const std::string& sprite, engine::Vec2 size,
                                   int lift = 0);
    engine::ContactArea& area(engine::GameObject& object, engine::Vec2 size, engine::Vec2 offset = {});
    // An object with its picture and a touch area of the same size.
    engine::GameObject& thing(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                              const std::string& sprite, engine::Vec2 size);

  private:
    engine::Scene& scene_;
};

}  // namespace game
