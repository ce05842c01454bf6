#include "game/orders/OrderGoods.hpp"

#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"

namespace game {

const std::array<OrderGoods::Good, OrderGoods::kCount>& OrderGoods::All() {
    static const std::array<Good, kCount> goods{{
        {"Wheat", "lbwheat", 3, 3},
        {"Sugarcane", "lbsugarcane", 5, 5},
        {"Corn", "lbcorn", 4, 4},
        {"Soybean", "lbsoybean", 7, 7},
        {"Lavender", "lblavender", 10, 10},
        {"Carrot", "lbcarrot", 6, 6},
        {"AppleTree", "lbapple", 20, 20},
        {"RaspbenyTree", "lbraspbeny", 25, 25},
        {"BlacbenyTree", "lbblacbenry", 30, 30},
        {"CocoaTree", "lbcocoa", 35, 35},
        {"CoffeeTree", "lbcoffe", 40, 40},
        {"Molasses", "lbmolasses", 15, 15},
        {"White Sugar", "lbwhitesugar", 30, 30},
        {"Brown Sugar", "lbbrowsugar", 35, 35},
        {"Cream", "lbcream", 20, 20},
        {"Cheese", "lbcheese", 40, 40},
        {"Butter", "lbbutter", 60, 60},
        {"Bread", "lbbread", 10, 10},
        {"Wafers", "lbwafers", 15, 15},
        {"Biscuit", "lbbiscuit", 30, 30},
        {"Smack", "lbsmack", 100, 100},
        {"Beanie", "lbbeanie", 120, 120},
        {"Sweater", "lbsweater", 140, 140},
        {"Cake 1", "lbcake1", 30, 30},
        {"Cake 2", "lbcack2", 40, 40},
        {"Cake 3", "lbcake3", 50, 50},
        {"Popcorn 1", "lbppopcorn1", 20, 50},
        {"Popcorn 2", "lbpopcorn2", 30, 70},
        {"Egg", "lbegg", 7, 7},
        {"Dairy Cow", "lbdairycow", 10, 10},
        {"Pork", "lbpork", 15, 15},
        {"Rabbit Meat", "lbrabbitmeat", 17, 17},
        {"Fleece", "lbfleece", 20, 20},
        {"Goat Milk", "lbgoatmilk", 30, 30},
        {"Fish", "lbfish", 100, 50},
    }};
    return goods;
}

const OrderGoods::Good* OrderGoods::Find(std::string_view item) {
    for (const Good& g : All()) {
        if (g.item == item) return &g;
    }
    return nullptr;
}

int32_t* OrderGoods::Counter(std::string_view item, CropManager& crop, BreedManager& breed) {
    if (Find(item) == nullptr) return nullptr;
    if (int32_t* c = crop.Count(item)) return c;
    return breed.Count(item);
}

}  // namespace game
