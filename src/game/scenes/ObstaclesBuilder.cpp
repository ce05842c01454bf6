#include "game/scenes/ObstaclesBuilder.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/farm/GocCay.hpp"
#include "game/farm/ObjectHome.hpp"
#include "game/scenes/WorldBuilder.hpp"

namespace game {
namespace {

// The piece lies flat where the obstacle stood: drawn under everything that stands on the farm, with
// the thin contact strip it is given on the ground.
void addLeftover(WorldBuilder& world, engine::GameObject& obstacle, const ObstacleKind& kind,
                 ObjectHome& home) {
    const float width = std::max(kind.size.x * 0.62F, 1.4F);
    const engine::Vec2 size{width, width * 0.64F};
    const engine::Vec2 foot{0.0F, (size.y - kind.size.y) * 0.5F + 0.1F};
    engine::GameObject& piece = world.object(&obstacle, std::string(kind.leftover), foot);
    world.sprite(piece, std::string(kind.leftover), size).sortingOrder = 1;
    world.area(piece, {2.12F, 0.34F}, {0.0F, -0.17F});
    piece.addComponent<GocCay>();
    piece.setActive(false);
    home.leftover = piece;
}

}  // namespace

void ObstaclesBuilder::Build(WorldBuilder& world, engine::GameObject& farm, engine::GameObject& obstacles) {
    engine::GameObject& leftovers = world.object(&farm, ObjectHome::kLeftovers, {});
    for (engine::GameObject* obstacle : obstacles.children()) {
        auto& home = obstacle->addComponent<ObjectHome>();
        home.leftovers = leftovers;
        const ObstacleKind* kind = ObstacleKinds::Find(obstacle->name());
        if (kind != nullptr && !kind->leftover.empty()) addLeftover(world, *obstacle, *kind, home);
    }
}

}  // namespace game
