#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// A loading bar is an object whose horizontal scale is the share done (0..1).
class LoadBar {
  public:
    static void Show(engine::GameObject* bar, float share);
};

}  // namespace game
