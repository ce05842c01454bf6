/*
 * Keeps the counts of what the player may own and does own, finds the hidden object that a
 * purchase will show, and takes the payment. Counts are reached through one helper that turns a
 * group and an owned flag into a view of the matching array, so the limit check and the payment
 * work on the same numbers. A buyer looks for a hidden twin first, calls Pay next and shows the
 * twin last, because Pay itself does not check that an object is left.
 */
#include "game/shop/BuyItemManager.hpp"

#include <type_traits>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Saturating.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/Barns.hpp"

namespace game {

namespace {

// The array of a group, owned or allowed, from a manager or a read-only one.
template <class Manager>
auto arrayOf(Manager& b, ShopGroup group, bool owned) {
    using Value = std::conditional_t<std::is_const_v<Manager>, const int32_t, int32_t>;
    switch (group) {
        case ShopGroup::Pens:
            return owned ? std::span<Value>(b.arrayNumberShopChuong) : std::span<Value>(b.arrayMaxShopChuong);
        case ShopGroup::Animals:
            return owned ? std::span<Value>(b.arrayNumberShopAnimal) : std::span<Value>(b.arrayMaxShopAnimal);
        case ShopGroup::Machines:
            return owned ? std::span<Value>(b.arrayNumberShopMayMoc) : std::span<Value>(b.arrayMaxShopMayMoc);
        case ShopGroup::None:
            break;
    }
    // A kind without a limit gets an empty span, so there is no element to index: callers rule out
    // ShopGroup::None before asking for a count.
    return std::span<Value>();
}

}  // namespace

std::span<int32_t> BuyItemManager::Values(const Array& array) {
    return arrayOf(*this, array.group, array.owned);
}

std::span<const int32_t> BuyItemManager::Values(const Array& array) const {
    return arrayOf(*this, array.group, array.owned);
}

// Returns a reference into the array itself, so writing through it changes the limit. The index is
// not checked here and must come from the catalogue entry of the same group.
int32_t& BuyItemManager::Max(ShopLimit limit) {
    return arrayOf(*this, limit.group, false)[static_cast<size_t>(limit.index)];
}

int32_t& BuyItemManager::Number(ShopLimit limit) {
    return arrayOf(*this, limit.group, true)[static_cast<size_t>(limit.index)];
}

bool BuyItemManager::MayOwnMore(const ShopEntry& entry) {
    if (entry.group() == ShopGroup::None) return true;
    const ShopLimit limit{entry.group(), entry.offer.limit};
    // With a limit of 2 and 1 owned, one more is allowed; that purchase makes it 2, and 2 < 2 then
    // refuses the next.
    return Number(limit) < Max(limit);
}

engine::GameObject* BuyItemManager::PenOf(std::string_view animal) const {
    const AnimalKind* kind = AnimalKinds::Find(animal);
    const engine::GameObject* pens = pools[static_cast<size_t>(PoolTable::Id::Pens)].get();
    if (kind == nullptr || pens == nullptr) return nullptr;
    for (engine::GameObject* pen : pens->children()) {
        // A pen that is still hidden in the pool has not been placed, so only one active in the
        // hierarchy counts as standing on the farm.
        if (pen->name() == kind->pen && pen->activeInHierarchy()) return pen;
    }
    return nullptr;
}

engine::GameObject* BuyItemManager::HiddenTwin(std::string_view kind) const {
    if (AnimalKinds::Find(kind) != nullptr) {
        const engine::GameObject* pen = PenOf(kind);
        const Barns* barns = pen != nullptr ? pen->getComponent<Barns>() : nullptr;
        if (barns == nullptr) return nullptr;
        // Only the first Slots() children are looked at, so a hidden child beyond them is not
        // taken for a free place.
        for (size_t k = 0; k < barns->Slots(); ++k) {
            if (!pen->child(k)->activeSelf()) return pen->child(k);
        }
        return nullptr;
    }
    const PoolTable::Row* row = PoolTable::OfKind(kind);
    const engine::GameObject* pool = row != nullptr ? pools[static_cast<size_t>(row->id)].get() : nullptr;
    if (pool == nullptr) return nullptr;
    for (engine::GameObject* child : pool->children()) {
        // Children of several kinds can share a pool, so the name must match as well as the object
        // being hidden.
        if (child->name() == kind && !child->activeSelf()) return child;
    }
    return nullptr;
}

bool BuyItemManager::SoldOut(std::string_view kind) const {
    // An animal waits for its pen: with no pen on the farm it is not sold out, only not placeable yet.
    if (AnimalKinds::Find(kind) != nullptr && PenOf(kind) == nullptr) return false;
    return HiddenTwin(kind) == nullptr;
}

bool BuyItemManager::Pay(std::string_view kind) {
    const ShopEntry* entry = ShopCatalogue::Find(kind);
    // Every refusal comes before the first change, so a false result leaves gold, journal and
    // counts as they were. A price equal to the gold is accepted and leaves 0.
    if (entry == nullptr || game == nullptr || !MayOwnMore(*entry)) return false;
    if (game->gold < entry->offer.price) return false;
    game->gold -= entry->offer.price;
    FarmJournal::Note(JournalKind::Purchase, kind, 1, -entry->offer.price, 0);
    if (entry->group() != ShopGroup::None)
        engine::sat::addTo(Number({entry->group(), entry->offer.limit}), 1);
    engine().log().info(std::string(kind) + " bought for " + std::to_string(entry->offer.price) + " gold");
    return true;
}

// The first pool's transform stands for the whole farm; without that pool the world point comes
// back unconverted.
engine::Vec2 BuyItemManager::ToFarm(engine::Vec2 world) const {
    const engine::GameObject* pool = pools.front().get();
    return pool != nullptr ? pool->transform().inverseTransformPoint(world) : world;
}

void BuyItemManager::ShowPanelBuyGold() {
    if (gameScene != nullptr) gameScene->ShowBuyGold();
}

void BuyItemManager::ShowPanelBuyRuby() {
    if (gameScene != nullptr) gameScene->ShowBuyRuby();
}

}  // namespace game
