#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "game/catalogue/ItemId.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GoodTip;

// A store board's item tile that names its item in the shelf's bubble: while the pointer hovers over
// it, and when it is pressed (a touch has no hover).
class GoodTile final : public engine::PointerTarget {
  public:
    ItemId item{};
    engine::Ref<GoodTip> tip;
    // The tile's place on the shelf, which the bubble stands beside.
    engine::Ref<engine::GameObject> place;

    void onPointerEnter(const engine::PointerEvent& e) override { onPointerClick(e); }
    void onPointerExit(const engine::PointerEvent& e) override;
    void onPointerClick(const engine::PointerEvent& e) override;
};

}  // namespace game
