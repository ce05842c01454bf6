#pragma once

namespace game {

class UiBuilder;

// The first-play hints' ribbon, on a canvas above the popups (it stands where no board is open), and
// the layer of the floating "+N" figures, on one under them.
class HintsUiBuilder {
  public:
    static void Build(UiBuilder& ui);
};

}  // namespace game
