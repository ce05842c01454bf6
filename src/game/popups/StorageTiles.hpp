#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Ref.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// What the barn's and the silo's boards share: their tiles and their three upgrade ticks. An item tile
// shows its count in the text of its first child; an upgrade tile colours the label in its second
// child by its tick and shows the tick in the text of its third. A tick holds only for a part the store
// has, and the upgrade spends one of each: the parts the player collects are what an upgrade costs.
class StorageTiles {
  public:
    static constexpr int32_t kUpgradeRoom = 25;

    // The count of an item tile, as a plain decimal number.
    static void ShowCount(engine::GameObject* tile, int32_t count);
    // An upgrade tile: its label green and its tick green once ticked, else red and black.
    static void ShowTick(engine::GameObject* tile, int32_t tick, bool ticked);
    // An upgrade part: its tick on the board, the store's count of it (null without a store) and its
    // tick button.
    struct Part {
        int32_t* tick;
        int32_t* owned;
        engine::Button* button;
    };
    // A tick button: a part the store has, not yet ticked, is ticked; a second press does nothing, and
    // so does a press for a part the store lacks. True on a change.
    static bool Tick(const Part& part);
    // A part spent or sold since it was ticked is ticked no more, and the tick button of a part the
    // store lacks is faded and out of use, as the order board's send button is with nothing to send.
    static void HoldTicks(std::span<const Part> parts);
    // Takes one of each part and clears the ticks; false, taking nothing, unless every part is ticked
    // and in store.
    static bool SpendParts(std::span<const Part> parts);
    // The fill line: fill, a slash, room ("37 / 50").
    [[nodiscard]] static std::string FillText(int32_t fill, int32_t room);
    static void SetText(const engine::Ref<engine::Text>& text, std::string value);
    // Shows the first panel and hides the second.
    static void ShowPanel(const engine::Ref<engine::GameObject>& shown,
                          const engine::Ref<engine::GameObject>& hidden);
    // The gauge's fill grows from the left with the store's fill against its room.
    static void ShowGauge(const engine::Ref<engine::GameObject>& fill, int32_t stored, int32_t room);
    // The room after the upgrade; it never passes the 32-bit limit.
    [[nodiscard]] static int32_t Upgraded(int32_t room);
};

}  // namespace game
