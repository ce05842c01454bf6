/*
 * Holds the reward of each level in one compile-time table and answers from it what to hand out,
 * what the reward board says and what the shop newly offers. Apply finds the level's row, passes
 * its grants in order to give(), and collects a text for the listed ones. give() chooses the
 * destination by the type held in the grant's variant and writes straight into the stores it gets,
 * so applying a level twice adds its amounts twice. The shop queries work from the table and the
 * catalogue alone and change no store.
 */
#include "game/orders/LevelRewards.hpp"

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "engine/services/Saturating.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/ItemStock.hpp"
#include "game/orders/Car.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

using engine::sat::addTo;
using C = ConstGame;
using I = ItemId;

// A kind whose allowed count a reward raises, and where the shop counts it.
struct Kind {
    std::string_view name;
    ShopLimit limit;
};
// The lookup runs while compiling, so each kind carries its shop limit ready-made and no search by
// name is needed when a reward is given.
consteval Kind kindOf(std::string_view name) {
    return {name, ShopCatalogue::LimitOf(name)};
}

// The kinds whose allowed counts the rewards raise.
constexpr Kind kPlots = kindOf(C::DAT);
constexpr Kind kChickenCoop = kindOf(C::CHUONG_GA);
constexpr Kind kCowPen = kindOf(C::CHUONG_BO);
constexpr Kind kPigPen = kindOf(C::CHUONG_LON);
constexpr Kind kGoatPen = kindOf(C::CHUONG_DE);
constexpr Kind kRabbitHutch = kindOf(C::CHUONG_THO);
constexpr Kind kSheepPen = kindOf(C::CHUONG_CUU);
constexpr Kind kChicken = kindOf(C::GA);
constexpr Kind kCow = kindOf(C::BO);
constexpr Kind kPig = kindOf(C::LON);
constexpr Kind kGoat = kindOf(C::DE);
constexpr Kind kRabbit = kindOf(C::THO);
constexpr Kind kSheep = kindOf(C::CUU);
constexpr Kind kFish = kindOf(C::CA);
constexpr Kind kFeedMill = kindOf(C::MILL);
constexpr Kind kBakery = kindOf(C::BACKERY);
constexpr Kind kDailyMaker = kindOf(C::DAILYMACKER);
constexpr Kind kSugarMill = kindOf(C::SUGARMILL);
constexpr Kind kPieMaker = kindOf(C::PIEMACKER);
constexpr Kind kPopcornCart = kindOf(C::POPCORNMACKER);
constexpr Kind kLoom = kindOf(C::LOOM);

// Where a grant goes: the purse, the store that holds an item, the kinds the player may own and owns, or the
// truck, which comes home with the gold.
struct Purse {
    // A pointer to the field rather than to a value, so one branch of give() serves both gold and
    // ruby on whichever GameManager is passed in.
    int32_t GameManager::*member;
    std::string_view name;
};
struct Store {
    ItemId item;
};
// Goes to the Max count of BuyItemManager: leave to have more of a kind, not the things
// themselves.
struct Allowed {
    Kind kind;
};
// Goes to the Number count of BuyItemManager, what the player has. Level 1 sets it to 6 for plots,
// together with an allowance of 6.
struct Owned {
    Kind kind;
};
// Carries no data of its own. The amount lands in the truck's goldVend and reaches the purse only
// when the payment is collected.
struct TruckPayment {};
using Target = std::variant<std::monostate, Purse, Store, Allowed, Owned, TruckPayment>;

// Set overwrites the count whatever it was; Add builds on it.
enum class Op { Add, Set };

// One thing a level gives, and whether the reward board lists it, as its name and the amount ("Gold:
// 2000"); a row's listed grants come first, in the board's order.
struct Grant {
    // Stays empty in the unused places of a row, which are then unlisted and which give() passes
    // over without effect.
    Target target;
    Op op = Op::Add;
    int32_t amount = 0;
    bool listed = false;
};

// Level 1 fills all seven places. A row with more grants does not compile until this is raised.
constexpr size_t kMostGrants = 7;
struct Row {
    int32_t level;
    std::array<Grant, kMostGrants> grants;
};

constexpr Op A = Op::Add;
constexpr Op S = Op::Set;
constexpr bool L = true;
constexpr Purse kGold{&GameManager::gold, "Gold"};
constexpr Purse kRuby{&GameManager::ruby, "Ruby"};

// clang-format off
constexpr std::array<Row, 21> kRows{{
    {1,  {{{kGold, S, 2000, L}, {kRuby, S, 100, L},
           {Allowed{kPlots}, S, 6, L}, {Store{I::Wheat}, A, 6, L},
           {Allowed{kChickenCoop}, S, 1}, {Allowed{kChicken}, S, 5}, {Owned{kPlots}, S, 6}}}},
    {2,  {{{Allowed{kChickenCoop}, S, 1, L}, {Allowed{kChicken}, S, 5, L},
           {Allowed{kFeedMill}, S, 1, L}, {Store{I::ChickenFeed}, A, 5, L},
           {Store{I::Corn}, A, 3, L}, {TruckPayment{}, A, 85}}}},
    {3,  {{{kRuby, A, 5, L}, {kGold, A, 500, L},
           {Store{I::Shovel}, A, 5, L}}}},
    {4,  {{{Store{I::Saw}, A, 3, L}, {kRuby, A, 2, L},
           {Store{I::Poleax}, A, 3, L}}}},
    {5,  {{{kRuby, A, 2, L}, {Store{I::Soybean}, A, 3, L},
           {Allowed{kBakery}, S, 1, L}}}},
    {6,  {{{kRuby, A, 2, L}, {Store{I::Sugarcane}, A, 3, L}}}},
    {7,  {{{kRuby, A, 2, L}, {Store{I::Poleax}, A, 3, L},
           {Store{I::CowFeed}, A, 5, L}, {Allowed{kCowPen}, A, 1, L},
           {Allowed{kCow}, A, 5, L}}}},
    {8,  {{{kRuby, A, 2, L}, {Store{I::Firework}, A, 3, L},
           {Allowed{kPopcornCart}, S, 1, L}, {Allowed{kPlots}, A, 6, L}}}},
    {9,  {{{kRuby, A, 2, L}, {Store{I::Firework}, A, 3, L},
           {Store{I::Carrot}, A, 3, L}}}},
    {10, {{{Store{I::Bandage}, A, 1, L}, {Allowed{kDailyMaker}, S, 1, L},
           {Allowed{kPigPen}, A, 1, L}, {Allowed{kPig}, A, 5, L}, {Allowed{kFish}, A, 5, L}}}},
    {11, {{{kRuby, A, 4, L}, {Store{I::Saw}, A, 2, L}}}},
    {12, {{{Store{I::Gunpowder}, A, 3, L}, {Allowed{kSugarMill}, S, 1, L}}}},
    {13, {{{Store{I::Bandage}, A, 2, L}, {Allowed{kPieMaker}, S, 1, L}}}},
    {14, {{{Store{I::Screw}, A, 1, L}, {kGold, A, 100, L},
           {Allowed{kPlots}, A, 9, L}}}},
    {15, {{{kRuby, A, 10, L}, {Store{I::BigPlank}, A, 2, L},
           {Allowed{kRabbitHutch}, A, 1, L}, {Allowed{kRabbit}, A, 5, L}}}},
    {16, {{{Store{I::Gunpowder}, A, 2, L}, {kRuby, A, 4, L}}}},
    {17, {{{kGold, A, 200, L}, {Store{I::Poleax}, A, 5, L}}}},
    {18, {{{Store{I::Bandage}, A, 3, L}, {kRuby, A, 4, L}}}},
    {19, {{{Store{I::Shovel}, A, 2, L}}}},
    {20, {{{Store{I::Lavender}, A, 3, L}, {Allowed{kLoom}, S, 1, L},
           {Allowed{kSheepPen}, A, 1, L}, {Allowed{kSheep}, A, 5, L}}}},
    {26, {{{Allowed{kGoatPen}, A, 1, L}, {Allowed{kGoat}, A, 5, L}}}},
}};
// clang-format on

// The listed grants come before the others and fill the board's five places at most, and each level
// has one row, in order.
constexpr bool rowsHold() {
    int32_t previous = 0;
    for (const Row& row : kRows) {
        // Levels must rise strictly: allowedAt stops at the first row above its level, and
        // NextRaise takes the first match as the nearest one.
        if (row.level <= previous) return false;
        previous = row.level;
        size_t lines = 0;
        bool unlisted = false;
        for (const Grant& g : row.grants) {
            if (!g.listed) {
                unlisted = true;
                continue;
            }
            if (unlisted) return false;
            ++lines;
        }
        // Apply stores a line for each listed grant without testing the index, so this limit is
        // what keeps it within Lines. Level 2 is at the edge, with five listed grants and one
        // unlisted.
        if (lines > std::tuple_size_v<LevelRewards::Lines>) return false;
    }
    return true;
}
static_assert(rowsHold(), "a reward's listed grants come first");

// What the board shows for a grant: the name of what is given, as the player reads it, and how many.
std::string lineOf(const Grant& g) {
    const std::string name = std::visit(
        [](const auto& target) -> std::string {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, Purse>) return Helper::GoodOf(target.name);
            if constexpr (std::is_same_v<T, Store>)
                return Helper::GetText(ItemKinds::Of(target.item).display);
            if constexpr (std::is_same_v<T, Allowed> || std::is_same_v<T, Owned>)
                return Helper::NameOf(target.kind.name);
            // The truck's payment and an empty place have no name. The table lists neither, so no
            // nameless line reaches the board.
            return {};
        },
        g.target);
    // The amount is the grant's own and not the new total: at level 8 the plots' line says 6,
    // although the allowance rises to 12.
    return Helper::Format("reward_line", {{"name", name}, {"amount", Helper::Number(g.amount)}});
}

// Null for a level that gives nothing, such as 21 to 25 or any above 26, so callers have to test
// the result.
const Row* rowOf(int32_t level) {
    for (const Row& row : kRows) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

void give(int32_t level, const Grant& g, const LevelRewards::Stores& s) {
    // A Set may also lower a slot that already holds more, while an Add stops at the limit of the
    // type instead of wrapping round.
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
            if constexpr (std::is_same_v<T, Purse>) {
                int32_t& purse = s.game->*target.member;
                // The old value is kept so that the book gets the real change and not the grant's
                // amount: with 300 gold in hand, level 1's Set to 2000 is noted as 1700. Ruby is
                // not noted.
                const int32_t before = purse;
                apply(purse);
                // Gold the reward sets or adds is in the book; gold the truck brings is when it is paid.
                if (target.member == &GameManager::gold && purse != before)
                    FarmJournal::Note(JournalKind::Reward, "Level", level, engine::sat::sub(purse, before),
                                      0);
            }
            if constexpr (std::is_same_v<T, Store>) {
                // An item for which no count is found is skipped here, yet Apply still writes its
                // line if the grant is listed.
                if (int32_t* count = ItemStock::Of(target.item, s.crop, s.breed)) apply(*count);
            }
            if constexpr (std::is_same_v<T, Allowed>) apply(s.buy->Max(target.kind.limit));
            if constexpr (std::is_same_v<T, Owned>) apply(s.buy->Number(target.kind.limit));
            if constexpr (std::is_same_v<T, TruckPayment>) {
                // The truck is optional: without it this payment is dropped, but the return leaves
                // only the visitor, so the row's other grants are still given.
                if (s.car == nullptr) return;
                // This does nothing for a truck already on a trip. The gold is added either way,
                // on top of a payment it may be carrying.
                s.car->StartGoHome();
                apply(s.car->goldVend);
            }
        },
        g.target);
}

// Kinds are matched by group and index, the place where the shop counts them, and not by name.
bool raises(const Grant& g, ShopLimit limit) {
    const Allowed* allowed = std::get_if<Allowed>(&g.target);
    return allowed != nullptr && allowed->kind.limit.group == limit.group &&
           allowed->kind.limit.index == limit.index;
}

// Whether the row gives the things themselves and not just leave to buy them. In the table only
// level 1 does so, for plots.
bool hands(const Row& row, ShopLimit limit) {
    for (const Grant& g : row.grants) {
        const Owned* owned = std::get_if<Owned>(&g.target);
        if (owned != nullptr && owned->kind.limit.group == limit.group &&
            owned->kind.limit.index == limit.index)
            return true;
    }
    return false;
}

// A Set counts as a raise even when the allowance stays the same: level 2 sets the chicken coop to
// 1, as level 1 already did.
bool raisedBy(const Row& row, ShopLimit limit) {
    for (const Grant& g : row.grants) {
        if (raises(g, limit)) return true;
    }
    return false;
}

// How many of a kind the rewards up to `level` let the player own.
int32_t allowedAt(ShopLimit limit, int32_t level) {
    int32_t allowed = 0;
    for (const Row& row : kRows) {
        if (row.level > level) break;
        for (const Grant& g : row.grants) {
            if (!raises(g, limit)) continue;
            // A Set starts afresh and an Add builds on the rows before it. Plots stand at 6 from
            // level 1, 12 from level 8 and 21 from level 14.
            allowed = g.op == Op::Set ? g.amount : allowed + g.amount;
        }
    }
    return allowed;
}

// Whether the shop sells the kind at `level`: its card is unlocked and its limit, if it has one, allows
// some of it.
bool sells(const ShopEntry& entry, int32_t level) {
    if (level < entry.offer.unlockLevel) return false;
    // A kind without a group has no limit, so its unlock level alone decides. A limited one also
    // waits for its reward: the popcorn cart's allowance is 0 until level 8 sets it to 1, however
    // early its card unlocks.
    return entry.group() == ShopGroup::None || allowedAt({entry.group(), entry.offer.limit}, level) > 0;
}

}  // namespace

// Tells which lines of the board are a right to buy rather than something received. Places are
// counted over the listed grants just as in Apply, so both results match index by index. At level
// 2 the first three are rights (coop, chickens, feed mill) and the feed and corn are not.
LevelRewards::Rights LevelRewards::RightsOf(int32_t level) {
    Rights rights{};
    const Row* row = rowOf(level);
    if (row == nullptr) return rights;
    size_t shown = 0;
    for (const Grant& g : row->grants) {
        if (!g.listed) continue;
        const Allowed* allowed = std::get_if<Allowed>(&g.target);
        // An allowance whose things come in the same row is no mere right, so the plots of level 1
        // are marked false.
        rights[shown++] = allowed != nullptr && !hands(*row, allowed->kind.limit);
    }
    return rights;
}

// Collects the kinds to point out on reaching a level: those on sale now but not one level
// earlier, and those whose allowance this level's own row raises.
std::vector<std::string_view> LevelRewards::NewInShop(int32_t level) {
    std::vector<std::string_view> kinds;
    const Row* row = rowOf(level);
    for (const ShopEntry& entry : ShopCatalogue::All()) {
        if (!sells(entry, level)) continue;
        const ShopLimit limit{entry.group(), entry.offer.limit};
        const bool limited = entry.group() != ShopGroup::None;
        // Things the row hands over need no buying, so plots are left out at level 1.
        if (limited && row != nullptr && hands(*row, limit)) continue;
        const bool more = limited && row != nullptr && raisedBy(*row, limit);
        // A raise counts even for a kind that was on sale before. A kind without a limit can get
        // in only through the comparison with the level below, at the level its card unlocks.
        if (more || !sells(entry, level - 1)) kinds.push_back(entry.kind);
    }
    return kinds;
}

// Gives the nearest level above the given one that raises the limit, or 0 when none does; no row
// can have level 0. For plots, level 1 gives 8, level 8 gives 14 and level 14 gives 0.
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
    // The four stores are checked before the first grant, so a missing one means nothing is given
    // rather than half a row. The truck is not among them, as give() copes without it.
    if (row == nullptr || stores.game == nullptr || stores.crop == nullptr || stores.breed == nullptr ||
        stores.buy == nullptr) {
        return {};
    }
    Lines lines;
    size_t shown = 0;
    for (const Grant& g : row->grants) {
        // Unlisted grants are given too; the flag decides only whether the board gets a line.
        give(level, g, stores);
        if (g.listed) lines[shown++] = lineOf(g);
    }
    return lines;
}

}  // namespace game
