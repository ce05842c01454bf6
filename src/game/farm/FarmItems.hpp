#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

// The groups of item names that the action panel, the dragged items, the flying harvest icons and the
// product tokens work with, in the order of their picture lists: columns of the kind tables of
// game/core, in the tables' order.
class FarmItems {
  public:
    // "Wheat", "Corn", "Sugarcane", "Carrot", "Soybean", "Lavender".
    [[nodiscard]] static std::span<const std::string_view> Crops();
    [[nodiscard]] static bool IsCrop(std::string_view name);
    // The feed tags of the pens' feed menu ("TAga" ... "TAca") and the feed each stands for.
    [[nodiscard]] static std::span<const std::string_view> FeedTags();
    [[nodiscard]] static std::span<const std::string_view> Feeds();
    // The animals, and the product each gives, in the animal table's order.
    [[nodiscard]] static std::span<const std::string_view> Animals();
    [[nodiscard]] static std::span<const std::string_view> AnimalProducts();
    // The machines, in the order of the machine table (the shop's and the pool's).
    [[nodiscard]] static std::span<const std::string_view> Machines();
    // The products of one machine, in its menu's order; empty for any other name.
    [[nodiscard]] static std::span<const std::string_view> ProductsOf(std::string_view machine);
    // Every machine's products, machine by machine in the machine table's order.
    [[nodiscard]] static std::span<const std::string_view> Products();
    // The clearing tools of the obstacle menu.
    [[nodiscard]] static std::span<const std::string_view> Tools();
    [[nodiscard]] static std::span<const std::string_view> FruitTrees();

    // The index of `name` in `names`, or -1.
    [[nodiscard]] static int IndexOf(std::span<const std::string_view> names, std::string_view name);
    // The icon of an item: "icon:" followed by its name.
    [[nodiscard]] static std::string Icon(std::string_view name);
};

}  // namespace game
