#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FarmParts;
class GameScene;
class HomeStay;
class UiBuilder;

// The interface of the sky and the holidays: the light switch panel and the fireworks purchase among
// the popups, and on the farm's canvas the fireworks button, the greeting banner and the gift box.
class EventsUiBuilder {
  public:
    // Built among the popups before the currency popups, which must show above them.
    static void Popups(UiBuilder& ui, engine::GameObject& popups, GameScene& controller);
    static void FarmCanvas(UiBuilder& ui, engine::GameObject& canvas, HomeStay* show, const FarmParts& parts);

  private:
    static void BuildLightPanel(UiBuilder& ui, engine::GameObject& popups, GameScene& controller);
    static void BuildFireworksShop(UiBuilder& ui, engine::GameObject& popups, GameScene& controller);
    // The greeting banner offers the holiday's show on the farm's screen.
    static void BuildBanner(UiBuilder& ui, engine::GameObject& canvas, HomeStay* show,
                            const FarmParts& parts);
    static void BuildGift(UiBuilder& ui, engine::GameObject& canvas);
};

}  // namespace game
