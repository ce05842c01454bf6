#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct FarmParts;
class Plan;
class UiBuilder;
class UiPlant;

// The action panel: an interface canvas that stands by the container the panel moves beside the farm
// object it serves, with its seven sub-panels and the unlocking of its entries. It is interface, not
// farm: drawn over the weather and the night, at the interface's size whatever the view's zoom.
class PlanBuilder {
  public:
    // The panel moves with the farm when the view moves.
    static Plan& Build(engine::Scene& scene, engine::GameObject& farm, const FarmParts& parts);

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
    // The panel, its queue and its entries work with the farm's managers.
    static void HandParts(Plan& plan, engine::GameObject& board, const FarmParts& parts);
};

}  // namespace game
