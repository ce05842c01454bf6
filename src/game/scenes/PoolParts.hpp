#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FarmParts;

// The farm's objects are made with their pools, before the action panel, the view and the flying
// icons they work with: once those are made, this hands each object of a pool, and what it holds (a
// plot's crop, a pen's animals), the managers and parts it uses.
class PoolParts {
  public:
    static void Hand(engine::GameObject& pool, const FarmParts& parts);
};

}  // namespace game
