#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// What the barn's and the silo's boards share: their tiles and their three upgrade ticks. An item tile
// shows its count in the text of its first child; an upgrade tile colours the label in its second
// child by its tick and shows the tick in the text of its third.
class StorageTiles {
  public:
    static constexpr int32_t kUpgradeRoom = 25;

    // The count of an item tile, as a plain decimal number.
    static void ShowCount(engine::GameObject* tile, int32_t count);
    // An upgrade tile: its label green and its tick green once ticked, else red and black.
    static void ShowTick(engine::GameObject* tile, int32_t tick, bool ticked);
    // A tick button: an item not yet ticked is ticked; a second press does nothing. True on a change.
    static bool Tick(int32_t& counter);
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
