#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/catalogue/ItemId.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The name of a good on a board's shelf, shown in a bubble over its tile while the pointer hovers
// over it and when it is pressed: the good's name, and under it what one unit pays in an order (gold
// and experience) or, for a good the player cannot make yet, the level that unlocks it. The bubble
// stands over the tile (under it where the shelf's top edge leaves no room), inside the shelf, and
// catches no press: the tiles beneath it stay in reach. It lives on the shelf and hides when the
// board closes.
class GoodTip final : public engine::Component {
  public:
    static constexpr float kGap = 4.0F;

    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> worth;

    // Shows the good over `place`, a child of the shelf; `unlocksAt` above 0 shows it locked.
    void Show(ItemId item, const engine::GameObject& place, int32_t unlocksAt = 0);
    void Hide();
    [[nodiscard]] bool Shows() const;

    void onDisable() override { Hide(); }

  private:
    void Place(const engine::GameObject& place);
    void StandName(bool alone);
};

}  // namespace game
