#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/catalogue/ItemId.hpp"

namespace game {

// The groups of items and kinds that the action panel, the dragged items, the flying harvest icons and
// the product tokens work with, in the order of their picture lists: columns of the kind tables of
// the catalogue, in the tables' order. The items are ids; the kinds (feed tags, animals, machines,
// trees) are the names their farm objects bear.
class FarmItems {
  public:
    // Wheat, Corn, Sugarcane, Carrot, Soybean, Lavender.
    [[nodiscard]] static std::span<const ItemId> Crops();
    [[nodiscard]] static bool IsCrop(ItemId item);
    // The feed tags of the pens' feed menu ("TAga" ... "TAca") and the feed each stands for.
    [[nodiscard]] static std::span<const std::string_view> FeedTags();
    [[nodiscard]] static std::span<const ItemId> Feeds();
    // The animals, and the product each gives, in the animal table's order.
    [[nodiscard]] static std::span<const std::string_view> Animals();
    [[nodiscard]] static std::span<const ItemId> AnimalProducts();
    // The machines, in the order of the machine table (the shop's and the pool's).
    [[nodiscard]] static std::span<const std::string_view> Machines();
    // The products of one machine, in its menu's order; empty for any other name.
    [[nodiscard]] static std::span<const ItemId> ProductsOf(std::string_view machine);
    // Every machine's products, machine by machine in the machine table's order.
    [[nodiscard]] static std::span<const ItemId> Products();
    // The clearing tools of the obstacle menu.
    [[nodiscard]] static std::span<const ItemId> Tools();
    // The fruit trees, and the fruit each gives, in the tree table's order.
    [[nodiscard]] static std::span<const std::string_view> FruitTrees();
    [[nodiscard]] static std::span<const ItemId> Fruits();

    // The index of `name` in `names`, or of `item` in `items`, or -1.
    [[nodiscard]] static int IndexOf(std::span<const std::string_view> names, std::string_view name);
    [[nodiscard]] static int IndexOf(std::span<const ItemId> items, ItemId item);
    // The icon of an item or a kind: "icon:" followed by its catalogue name.
    [[nodiscard]] static std::string Icon(std::string_view name);
    [[nodiscard]] static std::string Icon(ItemId item);
};

}  // namespace game
