#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class WorldBuilder;

// The farm's map: the ground and its roads, the fixed buildings, the truck and the six pools.
class FarmWorldBuilder {
public:
    struct Built {
        engine::GameObject* farm;
        engine::GameObject* barn;
        engine::GameObject* silo;
        engine::GameObject* orderBoard;
        engine::GameObject* shop;
        engine::GameObject* truck;
        engine::GameObject* plots;
        engine::GameObject* pens;
        engine::GameObject* machines;
        engine::GameObject* trees;
        engine::GameObject* decorations;
        engine::GameObject* obstacles;
    };

    static Built Build(engine::Scene& scene);

private:
    static void BuildGround(WorldBuilder& world, engine::GameObject& farm);
    static engine::GameObject& BuildPens(WorldBuilder& world, engine::GameObject& farm);
};

}  // namespace game
