#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vec2.hpp"
#include "game/catalogue/PoolTable.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Where the farm's things stand. What the pools hold is the pool table's (PoolTable).
class FarmLayout {
  public:
    // Where child `index` of a pool stands when the farm is new.
    [[nodiscard]] static engine::Vec2 Place(PoolTable::Id pool, size_t index);

    // Places of the animals inside a pen (five slots), relative to the pen, and their size: the
    // animals stand in the yard; the fish swim in the pond.
    static const std::vector<engine::Vec2>& AnimalSlots(std::string_view pen);
    [[nodiscard]] static engine::Vec2 AnimalSize(std::string_view pen);
    static constexpr int kAnimalsPerPen = 5;

    // Fixed buildings.
    static constexpr engine::Vec2 kBarn{-4.6F, 3.4F};
    static constexpr engine::Vec2 kSilo{-1.3F, 4.7F};
    static constexpr engine::Vec2 kOrderBoard{-2.9F, 1.0F};
    static constexpr engine::Vec2 kShop{5.6F, 4.3F};
    static constexpr engine::Vec2 kMainHouse{-8.8F, 4.6F};
    static constexpr engine::Vec2 kStation{-0.51F, 0.0F};

    // The road the truck takes, as straight pieces.
    struct Segment {
        engine::Vec2 from;
        engine::Vec2 to;
    };
    static const std::vector<Segment>& Roads();

    // What stands on every farm for good, in the farm's own coordinates: the buildings, the truck's
    // station, the first plots and the pen that is not sold.
    [[nodiscard]] static const std::vector<engine::Vec2>& Landmarks();

    static constexpr float kCameraHalfHeight = 8.0F;
    // Where the farm stands in the view when the farm screen opens: the buildings and the first plots
    // in sight.
    static constexpr engine::Vec2 kFarmStart{-1.2F, -0.6F};

    // Things lower on the map are drawn in front.
    [[nodiscard]] static int OrderFor(float y, int lift = 0);
    // The same for a foot at height `y` in the farm's own coordinates, wherever the view has been
    // dragged: the order the farm's objects were given where they were built.
    [[nodiscard]] static int OrderOnFarm(float y, int lift = 0);
    // An object's height in the farm's own coordinates: above its topmost ancestor, the farm.
    [[nodiscard]] static float HeightOnFarm(const engine::GameObject& object);
    // Draws a farm object in front of what stands behind it from where it stands now (placed, moved
    // or restored); what it holds (animals, crops, tokens, fruit) keeps its place in front of it.
    static void Resort(engine::GameObject& object);
    // Draws an object, and what it holds, over everything that stands on the farm: it is being carried.
    static void Lift(engine::GameObject& object);
    static constexpr int kLifted = 3000;
};

}  // namespace game
