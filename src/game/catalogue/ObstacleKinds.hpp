#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Vec2.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// An obstacle: its name as the player reads it, the tool that clears it, the clearing effect (the template
// "Havoc/" + effect), the leftover piece it leaves for five minutes ("" for none), its size on the map, and
// how many of it the obstacles' pool holds (the pool lists the kinds in the rows' order).
struct ObstacleKind {
    std::string_view obstacle;
    DisplayText display;
    ItemId tool;
    std::string_view effect;
    std::string_view leftover;
    engine::Vec2 size;
    size_t inPool;
};

class ObstacleKinds {
  public:
    using C = ConstGame;
    using I = ItemId;
    static constexpr std::string_view kEffectFolder = "Havoc/";

    static constexpr std::array<ObstacleKind, 6> kAll{{
        {C::BIG_TREE, {"kind_big_tree", "Big Tree"}, I::Saw, "Saw", "Stump", {3.0F, 3.6F}, 4},
        {C::SMALL_TREE, {"kind_small_tree", "Small Tree"}, I::Poleax, "Poleax", "Stump", {1.9F, 2.6F}, 4},
        {C::STUMP_TREE, {"kind_tree_stump", "Tree Stump"}, I::Shovel, "ShovelS", "Hole", {2.0F, 1.6F}, 3},
        {C::POND, {"kind_pond", "Pond"}, I::Shovel, "ShovelP", "Earth", {3.2F, 2.1F}, 2},
        {C::BIG_STONE, {"kind_big_stone", "Big Stone"}, I::Gunpowder, "Gunpowder", "Hole", {2.2F, 1.7F}, 3},
        {C::SMALL_STONE, {"kind_small_stone", "Small Stone"}, I::Firework, "Gunpowder", "", {1.6F, 1.25F}, 4},
    }};

    // The clearing tools, in the order of the obstacle menu.
    static constexpr std::array<ItemId, 5> kTools{I::Saw, I::Poleax, I::Gunpowder, I::Firework, I::Shovel};

    [[nodiscard]] static constexpr std::span<const ObstacleKind> All() { return kAll; }
    [[nodiscard]] static constexpr std::span<const ItemId> Tools() { return kTools; }
    [[nodiscard]] static constexpr const ObstacleKind* Find(std::string_view obstacle) {
        return KindTable::Find(All(), &ObstacleKind::obstacle, obstacle);
    }
    [[nodiscard]] static constexpr bool IsTool(ItemId item) {
        for (ItemId tool : kTools) {
            if (tool == item) return true;
        }
        return false;
    }
    // What a tool clears, seen from one obstacle: the obstacle's own row when the tool is its tool
    // (the shovel clears stumps and ponds), else the first kind the tool clears; nullptr for an item
    // that is no tool.
    [[nodiscard]] static constexpr const ObstacleKind* ClearedBy(ItemId tool, std::string_view obstacle) {
        const ObstacleKind* own = Find(obstacle);
        if (own != nullptr && own->tool == tool) return own;
        return KindTable::FindBy(All(), &ObstacleKind::tool, tool);
    }
    // Every obstacle's tool is on the menu.
    [[nodiscard]] static constexpr bool ToolsOnMenu() {
        for (const ObstacleKind& o : kAll) {
            if (!IsTool(o.tool)) return false;
        }
        return true;
    }
};

static_assert(KindTable::Unique(ObstacleKinds::All(), &ObstacleKind::obstacle));
static_assert(ObstacleKinds::ToolsOnMenu());

}  // namespace game
