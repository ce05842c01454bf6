#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// The shop's part of the state beside its arrays: the selected tab, what each item button shows, the
// copy being carried and the placed object being moved.
class ShopState {
  public:
    static void Install(engine::Inspection& inspection);
};

}  // namespace game
