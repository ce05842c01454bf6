#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct FarmParts;
class FirstPlayHints;
class GameScene;
class PopupBuyFoodTree;
class PopupNotifiSystem;
class PopupReward;
class PopupWelcomeBack;
class UiBuilder;
struct PopupActions;

// The farm screen's interface: the top bar and its buttons, the short notice, the loading panel and
// the system popups, wired into the farm screen's controller.
class FarmUiBuilder {
  public:
    struct Built {
        engine::GameObject* canvas;       // the top bar and the notice
        engine::GameObject* popupCanvas;  // the popups, above everything else
        FirstPlayHints* hints;            // the first-play hints, which point at the farm's objects
        PopupWelcomeBack* welcomeBack;    // the board of what became ready while the farm was closed
    };

    static Built Build(engine::Scene& scene, GameScene& controller, const FarmParts& parts);

    // How far down from the screen's top the top bar reaches, in canvas units.
    static constexpr float kTopBarHeight = 70.0F;

  private:
    static void BuildTopBar(UiBuilder& ui, engine::GameObject& canvas, GameScene& controller);
    static void BuildButtons(UiBuilder& ui, engine::GameObject& canvas, GameScene& controller);
    static void BuildLoading(UiBuilder& ui, engine::GameObject& canvas, GameScene& controller);
    // What the screen's popups do beyond opening, each bound to its popup.
    static void WireActions(PopupActions& actions, PopupReward& reward, PopupNotifiSystem& notice,
                            PopupBuyFoodTree& missing);
};

}  // namespace game
