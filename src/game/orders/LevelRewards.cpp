#include "game/orders/LevelRewards.hpp"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "engine/services/Saturating.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/ItemStock.hpp"
#include "game/orders/Car.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

using engine::sat::addTo;
using C = ConstGame;
using I = ItemId;

// The kinds whose allowed counts the rewards raise.
constexpr ShopLimit kPlots = ShopCatalogue::LimitOf(C::DAT);
constexpr ShopLimit kChickenCoop = ShopCatalogue::LimitOf(C::CHUONG_GA);
constexpr ShopLimit kCowPen = ShopCatalogue::LimitOf(C::CHUONG_BO);
constexpr ShopLimit kPigPen = ShopCatalogue::LimitOf(C::CHUONG_LON);
constexpr ShopLimit kGoatPen = ShopCatalogue::LimitOf(C::CHUONG_DE);
constexpr ShopLimit kRabbitHutch = ShopCatalogue::LimitOf(C::CHUONG_THO);
constexpr ShopLimit kSheepPen = ShopCatalogue::LimitOf(C::CHUONG_CUU);
constexpr ShopLimit kChicken = ShopCatalogue::LimitOf(C::GA);
constexpr ShopLimit kCow = ShopCatalogue::LimitOf(C::BO);
constexpr ShopLimit kPig = ShopCatalogue::LimitOf(C::LON);
constexpr ShopLimit kGoat = ShopCatalogue::LimitOf(C::DE);
constexpr ShopLimit kRabbit = ShopCatalogue::LimitOf(C::THO);
constexpr ShopLimit kSheep = ShopCatalogue::LimitOf(C::CUU);
constexpr ShopLimit kFish = ShopCatalogue::LimitOf(C::CA);
constexpr ShopLimit kFeedMill = ShopCatalogue::LimitOf(C::MILL);
constexpr ShopLimit kBakery = ShopCatalogue::LimitOf(C::BACKERY);
constexpr ShopLimit kDailyMaker = ShopCatalogue::LimitOf(C::DAILYMACKER);
constexpr ShopLimit kSugarMill = ShopCatalogue::LimitOf(C::SUGARMILL);
constexpr ShopLimit kPieMaker = ShopCatalogue::LimitOf(C::PIEMACKER);
constexpr ShopLimit kPopcornCart = ShopCatalogue::LimitOf(C::POPCORNMACKER);
constexpr ShopLimit kLoom = ShopCatalogue::LimitOf(C::LOOM);

// Where a grant goes: the purse, the store that holds an item, the kinds the player may own and owns, or the
// truck, which comes home with the gold.
struct Purse {
    int32_t GameManager::*member;
};
struct Store {
    ItemId item;
};
struct Allowed {
    ShopLimit limit;
};
struct Owned {
    ShopLimit limit;
};
struct TruckPayment {};
using Target = std::variant<std::monostate, Purse, Store, Allowed, Owned, TruckPayment>;

enum class Op { Add, Set };

// One thing a level gives, with the line the reward board shows for it ("" for none: a row's lines
// come first, in the board's order).
struct Grant {
    Target target;
    Op op = Op::Add;
    int32_t amount = 0;
    std::string_view line;
};

constexpr size_t kMostGrants = 7;
struct Row {
    int32_t level;
    std::array<Grant, kMostGrants> grants;
};

constexpr Op A = Op::Add;
constexpr Op S = Op::Set;

// clang-format off
constexpr std::array<Row, 21> kRows{{
    {1,  {{{Purse{&GameManager::gold}, S, 2000, "Gold: 2000"}, {Purse{&GameManager::ruby}, S, 100, "Ruby: 100"},
           {Allowed{kPlots}, S, 6, "Patch: 6"}, {Store{I::Wheat}, A, 6, "Wheat: 6"},
           {Allowed{kChickenCoop}, S, 1}, {Allowed{kChicken}, S, 5}, {Owned{kPlots}, S, 6}}}},
    {2,  {{{Allowed{kChickenCoop}, S, 1, "Chicken Crop: 1"}, {Allowed{kChicken}, S, 5, "Chicken: 5"},
           {Allowed{kFeedMill}, S, 1, "Mil: 1"}, {Store{I::ChickenFeed}, A, 5, "Chicken Feed: 5"},
           {Store{I::Corn}, A, 3, "Corn: 3"}, {TruckPayment{}, A, 85}}}},
    {3,  {{{Purse{&GameManager::ruby}, A, 5, "Ruby: 5"}, {Purse{&GameManager::gold}, A, 500, "Gold: 500"},
           {Store{I::Shovel}, A, 5, "Shovel:5"}}}},
    {4,  {{{Store{I::Saw}, A, 3, "Saw: 3"}, {Purse{&GameManager::ruby}, A, 2, "Ruby: 2"},
           {Store{I::Poleax}, A, 3, "Poleax:3"}}}},
    {5,  {{{Purse{&GameManager::ruby}, A, 2, "2: Ruby"}, {Store{I::Soybean}, A, 3, "3: Soybean"},
           {Allowed{kBakery}, S, 1, "1: Backery"}}}},
    {6,  {{{Purse{&GameManager::ruby}, A, 2, "Ruby: 2"}, {Store{I::Sugarcane}, A, 3, "Sugarcane: 3"}}}},
    {7,  {{{Purse{&GameManager::ruby}, A, 2, "Ruby: 2"}, {Store{I::Poleax}, A, 3, "Poleax: 3"},
           {Store{I::CowFeed}, A, 5, "Cow Feed: 5"}, {Allowed{kCowPen}, A, 1, "Cow Shep: 1"},
           {Allowed{kCow}, A, 5, "Cow: 5"}}}},
    {8,  {{{Purse{&GameManager::ruby}, A, 2, "Ruby: 2"}, {Store{I::Firework}, A, 3, "Firework: 3"},
           {Allowed{kPopcornCart}, S, 1, "PopcornMacker: 1"}, {Allowed{kPlots}, A, 6, "Patch: 6"}}}},
    {9,  {{{Purse{&GameManager::ruby}, A, 2, "Ruby: 2"}, {Store{I::Firework}, A, 3, "Firework: 3"},
           {Store{I::Carrot}, A, 3, "Carrot: 3"}}}},
    {10, {{{Store{I::Bandage}, A, 1, "Bandage: 1"}, {Allowed{kDailyMaker}, S, 1, "DailyMacker: 1"},
           {Allowed{kPigPen}, A, 1, "Pigsty: 1"}, {Allowed{kPig}, A, 5, "Pig: 5"}, {Allowed{kFish}, A, 5, "Fish: 5"}}}},
    {11, {{{Purse{&GameManager::ruby}, A, 4, "Ruby: 4"}, {Store{I::Saw}, A, 2, "Saw: 2"}}}},
    {12, {{{Store{I::Gunpowder}, A, 3, "Gunpowder: 3"}, {Allowed{kSugarMill}, S, 1, "SugarMill: 1"}}}},
    {13, {{{Store{I::Bandage}, A, 2, "Bandage: 2"}, {Allowed{kPieMaker}, S, 1, "PieMacker: 1"}}}},
    {14, {{{Store{I::Screw}, A, 1, "Screw: 1"}, {Purse{&GameManager::gold}, A, 100, "Gold: 100"},
           {Allowed{kPlots}, A, 9, "Patch: 9"}}}},
    {15, {{{Purse{&GameManager::ruby}, A, 10, "Ruby: 10"}, {Store{I::BigPlank}, A, 2, "Big Wooden: 2"},
           {Allowed{kRabbitHutch}, A, 1, "RabbitHutch: 1"}, {Allowed{kRabbit}, A, 5, "Rabbit: 5"}}}},
    {16, {{{Store{I::Gunpowder}, A, 2, "Gunpowder: 2"}, {Purse{&GameManager::ruby}, A, 4, "Ruby: 4"}}}},
    {17, {{{Purse{&GameManager::gold}, A, 200, "Gold: 200"}, {Store{I::Poleax}, A, 5, "Poleax: 5"}}}},
    {18, {{{Store{I::Bandage}, A, 3, "Bandage: 3"}, {Purse{&GameManager::ruby}, A, 4, "Ruby: 4"}}}},
    {19, {{{Store{I::Shovel}, A, 2, "Showvel: 2"}}}},
    {20, {{{Store{I::Lavender}, A, 3, "Lavender: 3"}, {Allowed{kLoom}, S, 1, "Loom: 1"},
           {Allowed{kSheepPen}, A, 1, "Sheep Shep: 1"}, {Allowed{kSheep}, A, 5, "Sheep: 5"}}}},
    {26, {{{Allowed{kGoatPen}, A, 1, "GoatShep: 1"}, {Allowed{kGoat}, A, 5, "Goat: 5"}}}},
}};
// clang-format on

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the line shows the amount as a number of its own ("Gold: 2000", "2: Ruby", "Shovel:5").
constexpr bool carries(std::string_view line, int32_t amount) {
    for (size_t at = 0; at < line.size(); ++at) {
        if (!isDigit(line[at]) || (at > 0 && isDigit(line[at - 1]))) continue;
        int64_t shown = 0;
        size_t end = at;
        for (; end < line.size() && isDigit(line[end]); ++end)
            shown = shown * 10 + (line[end] - '0');
        if (shown == amount) return true;
    }
    return false;
}

// Every line carries its grant's amount, the lines come before the grants without one and fill the
// board's five places at most, and each level has one row, in order.
constexpr bool rowsHold() {
    int32_t previous = 0;
    for (const Row& row : kRows) {
        if (row.level <= previous) return false;
        previous = row.level;
        size_t lines = 0;
        bool unlined = false;
        for (const Grant& g : row.grants) {
            if (g.line.empty()) {
                unlined = true;
                continue;
            }
            if (unlined || !carries(g.line, g.amount)) return false;
            ++lines;
        }
        if (lines > std::tuple_size_v<LevelRewards::Lines>) return false;
    }
    return true;
}
static_assert(rowsHold(), "a reward line must show its amount");

const Row* rowOf(int32_t level) {
    for (const Row& row : kRows) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

void give(const Grant& g, const LevelRewards::Stores& s) {
    const auto apply = [&g](int32_t& slot) {
        if (g.op == Op::Set) {
            slot = g.amount;
        } else {
            addTo(slot, g.amount);
        }
    };
    std::visit(
        [&](const auto& target) {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, Purse>) apply(s.game->*target.member);
            if constexpr (std::is_same_v<T, Store>) {
                if (int32_t* count = ItemStock::Of(target.item, s.crop, s.breed)) apply(*count);
            }
            if constexpr (std::is_same_v<T, Allowed>) apply(s.buy->Max(target.limit));
            if constexpr (std::is_same_v<T, Owned>) apply(s.buy->Number(target.limit));
            if constexpr (std::is_same_v<T, TruckPayment>) {
                if (s.car == nullptr) return;
                s.car->StartGoHome();
                apply(s.car->goldVend);
            }
        },
        g.target);
}

bool raises(const Grant& g, ShopLimit limit) {
    const Allowed* allowed = std::get_if<Allowed>(&g.target);
    return allowed != nullptr && allowed->limit.group == limit.group && allowed->limit.index == limit.index;
}

}  // namespace

int32_t LevelRewards::NextRaise(ShopLimit limit, int32_t level) {
    for (const Row& row : kRows) {
        if (row.level <= level) continue;
        for (const Grant& g : row.grants) {
            if (raises(g, limit)) return row.level;
        }
    }
    return 0;
}

bool LevelRewards::HasRow(int32_t level) {
    return rowOf(level) != nullptr;
}

LevelRewards::Lines LevelRewards::Apply(int32_t level, const Stores& stores) {
    const Row* row = rowOf(level);
    if (row == nullptr || stores.game == nullptr || stores.crop == nullptr || stores.breed == nullptr ||
        stores.buy == nullptr) {
        return {};
    }
    Lines lines;
    size_t shown = 0;
    for (const Grant& g : row->grants) {
        give(g, stores);
        if (!g.line.empty()) lines[shown++] = std::string(g.line);
    }
    return lines;
}

}  // namespace game
