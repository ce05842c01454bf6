#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Plan;
class UiBuilder;
class UiPlant;

// The action panel: a canvas among the farm's objects, inside the container that the panel moves
// beside the farm object it serves, with its seven sub-panels and the unlocking of its entries.
class PlanBuilder {
  public:
    // Canvas units per world unit is the inverse of this.
    static constexpr float kScale = 0.014F;

    // The panel moves with the farm when the view is dragged.
    static Plan& Build(engine::Scene& scene, engine::GameObject& farm);

  private:
    static void BuildProgress(UiBuilder& ui, engine::GameObject& canvas, Plan& plan);
    static void BuildSeeds(UiBuilder& ui, engine::GameObject& canvas, Plan& plan);
    static void BuildFeeds(UiBuilder& ui, engine::GameObject& canvas, Plan& plan);
    static void BuildCut(UiBuilder& ui, engine::GameObject& canvas, Plan& plan);
    static void BuildRecipes(UiBuilder& ui, engine::GameObject& canvas, Plan& plan);
    static void BuildQueue(UiBuilder& ui, engine::GameObject& canvas, Plan& plan);
    static void BuildTools(UiBuilder& ui, engine::GameObject& canvas, Plan& plan);
    // Hides the entries that wait for a level and hands them to the unlocker.
    static void Lock(UiPlant& unlocker, engine::GameObject& menu);
};

}  // namespace game
