#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/common/Singleton.hpp"
#include "game/farm/ActionPanel.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The production queue panel of the action panel: the five queue slots of the machine last shown,
// and the icon of every item, machine, animal and tree by name, which the whole panel uses.
class Wait final : public Singleton<Wait> {
  public:
    static constexpr size_t kSlots = 5;

    std::array<engine::Ref<engine::GameObject>, kSlots> buttonWait;
    std::array<engine::Ref<engine::Image>, kSlots> spriteWait;
    // The icon table: a name to its icon.
    std::map<std::string, std::string, std::less<>> spriteItem;
    engine::Ref<engine::GameObject> gMayMoc;
    std::string nContainer;
    // The machine the buy-a-slot board was opened for: it takes the slot, whatever the panel shows by
    // the time the board is confirmed.
    engine::Ref<engine::GameObject> gBuyO;

    // Shows machine `go` with its queue and its slot count.
    void ChangedReceive(engine::GameObject* go, const ActionPanel::Queue& process, int32_t container);
    // Sets the image to the icon of `nameSprite`; a name not in the table leaves it as it was.
    void ChangedSpriteItem(engine::Image* image, std::string_view nameSprite) const;
    // Opens the buy-a-slot board for the machine shown.
    void ShowBuyO();
    // One more queue slot for the machine the board was opened for: the board's confirm action.
    void BuyO();
    // The name of the icon table whose picture the image shows, or "".
    [[nodiscard]] std::string_view IconName(const engine::Image* image) const;

    // The names of the icon table: the queue's own two ("them", "Empty"), every product, crop,
    // machine, animal and fruit tree of the kind tables.
    static const std::vector<std::string_view>& IconNames();
    // The icon table with the game's icons.
    static std::map<std::string, std::string, std::less<>> Icons();
};

}  // namespace game
