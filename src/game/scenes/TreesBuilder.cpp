/*
 * Turns each child of the given pool into a fruit tree, deriving its sprite names from the child's
 * own name. A child must already carry a SpriteRenderer, because the fruit copies its size.
 */
#include "game/scenes/TreesBuilder.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/farm/FruitTrees.hpp"
#include "game/scenes/WorldBuilder.hpp"

namespace game {

void TreesBuilder::Build(WorldBuilder& world, engine::GameObject& trees) {
    for (engine::GameObject* tree : trees.children()) {
        auto& fruitTree = tree->addComponent<FruitTrees>();
        // A tree named "Apple" gets "Apple_0", "Apple_1" and so on, one for each picture slot.
        for (size_t stage = 0; stage < fruitTree.pictures.size(); ++stage)
            fruitTree.pictures[stage] = tree->name() + "_" + std::to_string(stage);
        const auto* picture = tree->getComponent<engine::SpriteRenderer>();
        // The fruit hangs in the grown crown, drawn over it.
        engine::GameObject& fruit = world.object(tree, "Fruit", {});
        // Same place and size as the tree, so only the lift of 1 separates their drawing order.
        world.sprite(fruit, tree->name() + "_Fruit", picture->size, 1);
        fruit.setActive(false);
        fruitTree.spriteRender = tree->getComponent<engine::SpriteRenderer>();
    }
}

}  // namespace game
