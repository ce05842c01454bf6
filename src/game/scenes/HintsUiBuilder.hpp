#pragma once

namespace game {

class UiBuilder;

// The first-play hints' ribbon and the layer of the floating "+N" figures, on a canvas above the
// popups, so a hint about the order board shows over it.
class HintsUiBuilder {
  public:
    static constexpr int kSortingOrder = 25;

    static void Build(UiBuilder& ui);
};

}  // namespace game
