#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {

// The farm screen ("Tillhaven"): the camera with the screen's controller, the managers, the map and
// its pools, and the interface.
class FarmSceneBuilder {
  public:
    static void Build(engine::Scene& scene);

    // The stores' rooms of a new farm.
    static constexpr int kStartingBarnRoom = 50;
    static constexpr int kStartingSiloRoom = 50;
};

}  // namespace game
