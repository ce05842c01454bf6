#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FarmParts;
class PopupWelcomeBack;
class UiBuilder;

// The welcome back board among the popups.
class WelcomeBackUiBuilder {
  public:
    // The rows built with the board; a report with more gets more as they are needed.
    static constexpr int kFirstRows = 5;

    static PopupWelcomeBack& Build(UiBuilder& ui, engine::GameObject& popups, const FarmParts& parts);
};

}  // namespace game
