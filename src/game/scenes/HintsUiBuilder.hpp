#pragma once

namespace game {

class FirstPlayHints;
class PopupOrDer;
class UiBuilder;
struct FarmParts;

// The first-play hints' ribbon and pointing hand, on a canvas above the popups (the ribbon stands
// where no board is open), and the layer of the floating "+N" figures, on one under them.
class HintsUiBuilder {
  public:
    static FirstPlayHints& Build(UiBuilder& ui, const FarmParts& parts, PopupOrDer* order);
};

}  // namespace game
