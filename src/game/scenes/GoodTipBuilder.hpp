#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GoodTip;
class UiBuilder;

// The bubble that names a pressed good on a board's shelf, made last so that it draws over the tiles.
class GoodTipBuilder {
  public:
    static GoodTip& Build(UiBuilder& ui, engine::GameObject& shelf);
};

}  // namespace game
