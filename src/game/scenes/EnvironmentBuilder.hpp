#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class HomeStay;
class PointLightManager;
class WorldBuilder;

// The farm's sky and weather: the sun, the three building lights, the clouds, the rain and its mist,
// and the fireworks' show area.
class EnvironmentBuilder {
  public:
    struct Built {
        PointLightManager* dayNight;
        HomeStay* fireworks;
    };

    // `camera` carries what stays on the screen while the farm is dragged: the rain and the show area.
    static Built Build(engine::Scene& scene, engine::GameObject& farm, engine::GameObject& camera);

  private:
    static void BuildLights(WorldBuilder& world, engine::GameObject& farm, PointLightManager& dayNight);
    static void BuildClouds(WorldBuilder& world, engine::GameObject& farm);
    static void BuildRain(WorldBuilder& world, engine::GameObject& camera, PointLightManager& dayNight);
};

}  // namespace game
