#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PopupFreeCoin;
class UiBuilder;

// The free-coin popup: the daily chest with its star, the two video buttons and the share button.
class FreeCoinBuilder {
  public:
    static PopupFreeCoin& FreeCoin(UiBuilder& ui, engine::GameObject& canvas);
};

}  // namespace game
