/*
 * Lays out the farm's map under one root object: the ground first, then the fixed buildings and
 * the truck, then the pools in table order. Each pool becomes a container with one child per table
 * entry, and the builders of crops, animals, machines and the like then fill those children. The
 * containers and the buildings that others need go back in Built, whose pool array is indexed by
 * pool id.
 */
#include "game/scenes/FarmWorldBuilder.hpp"

#include <cmath>
#include <numbers>

#include "engine/physics/ContactArea.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/scenes/ObstaclesBuilder.hpp"
#include "game/scenes/PlacementBuilder.hpp"
#include "game/scenes/PlotsBuilder.hpp"
#include "game/scenes/PoolLooks.hpp"
#include "game/scenes/ProductionBuilder.hpp"
#include "game/scenes/TreesBuilder.hpp"
#include "game/scenes/WorldBuilder.hpp"

namespace game {
namespace {

// Child i of the container is entry i of the table, and the saved farm relies on that order. An
// entry that is not shown is still created, just inactive, so the numbering has no holes.
engine::GameObject& buildPool(WorldBuilder& world, engine::GameObject& farm, PoolTable::Id id) {
    engine::GameObject& container = world.object(&farm, std::string(PoolTable::Of(id).container), {});
    const auto& children = PoolTable::Children(id);
    for (size_t i = 0; i < children.size(); ++i) {
        const PoolTable::Child& child = children[i];
        const PoolLooks::Look look = PoolLooks::Of(child.kind);
        // The object is named after its kind, which later steps read back to look up the animal
        // and its sizes, so the name must stay the kind.
        engine::GameObject& o = world.thing(&container, std::string(child.kind), FarmLayout::Place(id, i),
                                            look.sprite, look.size);
        o.setTag(std::string(look.tag));
        o.setActive(child.shown);
    }
    return container;
}

}  // namespace

// Lays 8 rows of 11 tiles, then the roads over them.
void FarmWorldBuilder::BuildGround(WorldBuilder& world, engine::GameObject& farm) {
    // The meadow is laid in square tiles, so its pattern keeps its size however far the land reaches.
    engine::GameObject& ground = world.object(&farm, "Ground", {});
    constexpr float kTile = 12.0F;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 11; ++col) {
            // The tiles' middles run from -56 to 64 across and from -44 to 40 upwards.
            engine::GameObject& tile =
                world.object(&ground, "Grass", {-56.0F + kTile * col, -44.0F + kTile * row});
            auto& grass = tile.addComponent<engine::SpriteRenderer>();
            grass.sprite = "Ground";
            // A tile is slightly larger than its step, so neighbours overlap by 0.05 and no seam
            // shows between them.
            grass.size = {kTile + 0.05F, kTile + 0.05F};
            grass.sortingLayer = "Ground";
        }
    }
    int index = 0;
    for (const FarmLayout::Segment& s : FarmLayout::Roads()) {
        const engine::Vec2 d = s.to - s.from;
        engine::GameObject& road = world.object(&ground, "Road" + std::to_string(index), {});
        // A road piece is one picture, placed at the middle of its segment and turned along it.
        // From (0, 0) to (3, 4) that gives the middle (1.5, 2), a turn of about 53 degrees and a
        // length of 5.
        road.transform().setPosition(engine::Vec3((s.from + s.to) * 0.5F));
        road.transform().setRotation(std::atan2(d.y, d.x) * 180.0F / std::numbers::pi_v<float>);
        auto& r = road.addComponent<engine::SpriteRenderer>();
        r.sprite = "Road";
        // The extra 1.2 carries the picture 0.6 past each end, so pieces that meet at a corner
        // overlap and leave no notch.
        r.size = {d.length() + 1.2F, 1.5F};
        r.sortingLayer = "Ground";
        // Each piece gets a higher order than the one before, so overlapping ends are drawn in a
        // fixed order.
        r.sortingOrder = 1 + index++;
    }
}

// Gives each pen its five animals and, after them, the trough. The pen's name is the key for the
// animal's kind, size and places.
void FarmWorldBuilder::BuildAnimals(WorldBuilder& world, engine::GameObject& pens) {
    for (engine::GameObject* pen : pens.children()) {
        const std::string_view animal = PoolLooks::AnimalOf(pen->name());
        for (int k = 0; k < FarmLayout::kAnimalsPerPen; ++k) {
            // The list must hold at least five places for each kind of pen, as the index is not
            // checked.
            const engine::Vec2 slot = FarmLayout::AnimalSlots(pen->name())[static_cast<size_t>(k)];
            // Serves both the picture and the touch area. At a height of 1 the area is 0.7 high
            // and centred 0.15 below the middle, so it covers -0.5 to 0.2 and leaves the top 0.3
            // free.
            const engine::Vec2 size = FarmLayout::AnimalSize(pen->name());
            engine::GameObject& a = world.object(pen, std::string(animal), slot);
            a.setTag(std::string(ConstGame::ANIMALS));
            world.sprite(a, std::string(animal) + "_Idle", size, 2);
            // It is touched where it stands: the top of its box holds what it wants or has ready.
            world.area(a, {size.x * 0.85F, size.y * 0.7F}, {0.0F, -size.y * 0.15F});
            // All five exist from the start but are hidden until the pen has use for them.
            a.setActive(false);
        }
        // The last child of a pen is its trough, not an animal: it shows the pen's front (its near fence,
        // the pond's near rim) in the pen's own box, so the animals stand behind it.
        engine::GameObject& trough = world.object(pen, "Trough", {});
        world.sprite(trough, pen->name() + "_Front", PoolLooks::Of(pen->name()).size, 1);
    }
}

// The root comes first, since everything else is placed under it.
FarmWorldBuilder::Built FarmWorldBuilder::Build(engine::Scene& scene) {
    WorldBuilder world(scene);
    Built b{};
    engine::GameObject& farm = world.object(nullptr, "Farm", FarmLayout::kFarmStart);
    b.farm = &farm;
    BuildGround(world, farm);

    b.barn = &world.thing(&farm, "Nhathucpham", FarmLayout::kBarn, "Nhathucpham", {3.4F, 3.2F});
    b.barn->addComponent<BreedManager>();
    b.silo = &world.thing(&farm, "Nhaluongthuc", FarmLayout::kSilo, "Nhaluongthuc", {1.9F, 3.4F});
    b.silo->addComponent<CropManager>();
    b.orderBoard = &world.thing(&farm, "OrderBoard", FarmLayout::kOrderBoard, "OrderBoard", {1.7F, 1.6F});
    b.shop = &world.thing(&farm, "Shop", FarmLayout::kShop, "Shop", {3.2F, 3.0F});
    PlacementBuilder::ShopBuilding(*b.shop);
    // Not recorded in the result, unlike the other buildings.
    world.thing(&farm, "MainHouse", FarmLayout::kMainHouse, "MainHouse", {3.6F, 3.4F});
    b.truck = &world.thing(&farm, "Car", FarmLayout::kStation, "Car_1", {2.6F, 1.6F});
    // The truck is ordered as if it stood at -3, lower than its station at 0, so it is drawn in
    // front of things that stand between the two.
    b.truck->getComponent<engine::SpriteRenderer>()->sortingOrder = FarmLayout::OrderFor(-3.0F);

    for (const PoolTable::Row& row : PoolTable::All()) {
        // The children must exist before the steps below, which walk through them. For the pens
        // the animals are added before the production parts.
        engine::GameObject& pool = buildPool(world, farm, row.id);
        b.pools[static_cast<size_t>(row.id)] = &pool;
        // What the children hold comes with them: a plot's crops, a pen's animals.
        if (row.id == PoolTable::Id::Plots) PlotsBuilder::Build(world, pool);
        if (row.id == PoolTable::Id::Pens) BuildAnimals(world, pool);
        if (row.id == PoolTable::Id::Pens) ProductionBuilder::BuildPens(pool);
        if (row.id == PoolTable::Id::Machines) ProductionBuilder::BuildMachines(pool);
        if (row.id == PoolTable::Id::Trees) TreesBuilder::Build(world, pool);
        if (row.id == PoolTable::Id::Obstacles) ObstaclesBuilder::Build(world, farm, pool);
        // Runs for each pool, after its children have been filled.
        PlacementBuilder::Build(pool, row.id);
    }
    return b;
}

}  // namespace game
