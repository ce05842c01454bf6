/*
 * Builds the order board's table at compile time from the item table and answers lookups by name
 * or id with a linear scan. Both Counter forms end in the id one, which looks the item up in the
 * table before it asks ItemStock.
 */
#include "game/orders/OrderGoods.hpp"

#include "game/economy/ItemStock.hpp"

namespace game {
namespace {

constexpr std::array<OrderGoods::Good, OrderGoods::kCount> gather() {
    std::array<OrderGoods::Good, OrderGoods::kCount> goods{};
    const auto ids = ItemKinds::OrderBoard();
    for (size_t n = 0; n < ids.size(); ++n) {
        const ItemKind& i = ItemKinds::Of(ids[n]);
        // An id list longer than kCount would index past the array, which a constant expression
        // turns into a compile error.
        goods[n] = {i.id, i.name, i.orderLabel, i.gold, i.experience};
    }
    return goods;
}

constexpr std::array<OrderGoods::Good, OrderGoods::kCount> kGoods = gather();

}  // namespace

const std::array<OrderGoods::Good, OrderGoods::kCount>& OrderGoods::All() {
    return kGoods;
}

const OrderGoods::Good* OrderGoods::Find(std::string_view item) {
    for (const Good& g : All()) {
        // The pointer leads into the static table, so it stays valid for the whole run.
        if (g.item == item) return &g;
    }
    return nullptr;
}

const OrderGoods::Good* OrderGoods::Find(ItemId item) {
    for (const Good& g : All()) {
        if (g.id == item) return &g;
    }
    return nullptr;
}

int32_t* OrderGoods::Counter(std::string_view item, CropManager& crop, BreedManager& breed) {
    const Good* good = Find(item);
    return good != nullptr ? Counter(good->id, crop, breed) : nullptr;
}

int32_t* OrderGoods::Counter(ItemId item, CropManager& crop, BreedManager& breed) {
    if (Find(item) == nullptr) return nullptr;
    return ItemStock::Of(item, &crop, &breed);
}

}  // namespace game
