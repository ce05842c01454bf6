#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FarmParts;
class GameScene;
class PopupTimeline;
class UiBuilder;

// The farm timeline's button on the top bar and its board among the popups.
class TimelineUiBuilder {
  public:
    // The rows built with the board; a farm with more timers gets more as they are needed.
    static constexpr int kFirstRows = 8;

    static PopupTimeline& Build(UiBuilder& ui, engine::GameObject& canvas, engine::GameObject& popups,
                                GameScene& controller, const FarmParts& parts);
};

}  // namespace game
