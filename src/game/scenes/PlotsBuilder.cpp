/*
 * Turns each child of the plot pool into a working plot by adding a Dat and then one child object
 * for each crop. A crop child gets its first picture, a FoodPlant holding the pictures of its
 * stages, and is then switched off, so a new plot shows no crop.
 */
#include "game/scenes/PlotsBuilder.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/FoodPlant.hpp"
#include "game/scenes/WorldBuilder.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kCropSize{1.5F, 1.3F};

// The pictures are named by crop and stage, counted from 0: "Wheat" gives "Wheat_0", "Wheat_1" and
// so on, as many as Pictures holds.
FoodPlant::Pictures picturesOf(std::string_view crop) {
    FoodPlant::Pictures pictures;
    for (size_t stage = 0; stage < pictures.size(); ++stage)
        pictures[stage] = std::string(crop) + "_" + std::to_string(stage);
    return pictures;
}

void addCrop(WorldBuilder& world, engine::GameObject& plot, std::string_view crop) {
    engine::GameObject& child = world.object(&plot, std::string(crop), {0.0F, 0.12F});
    const FoodPlant::Pictures pictures = picturesOf(crop);
    world.sprite(child, pictures[0], kCropSize, 1);
    auto& plant = child.addComponent<FoodPlant>();
    // Each crop child knows its own pictures; the other lists stay empty, as it never shows them.
    plant.*FoodPlant::PictureField(crop) = pictures;
    child.setActive(false);
}

}  // namespace

void PlotsBuilder::Build(WorldBuilder& world, engine::GameObject& plots) {
    for (engine::GameObject* plot : plots.children()) {
        plot->addComponent<Dat>();
        for (ItemId crop : FarmItems::Crops())
            addCrop(world, *plot, ItemKinds::NameOf(crop));
    }
}

}  // namespace game
