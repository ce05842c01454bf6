/*
 * The icon's name decides both its picture and its destination. start() finds the two stores,
 * ChangedItem() asks FlightOf() for the pair and sets the flight going, and the named operation
 * bound in awake() destroys the icon when the flight time is up. That removal does not depend on
 * the flight, so an icon without a picture or a store disappears too.
 */
#include "game/farm/Havert.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/farm/FarmItems.hpp"

namespace game {

void Havert::awake() {
    bindOperation("Destroy", [this] { gameObject().destroy(); });
}

void Havert::start() {
    if (!spriteRender) spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    storageFood = engine().find(kSilo);
    storageItem = engine().find(kBarn);
    // The stores have to be found before this call, because FlightOf() copies their pointers into
    // its table.
    ChangedItem();
    invoke("Destroy", kFlightSeconds);
}

// Both pointers are null for a name that matches no picture. With a picture but no store in the
// scene, only the store is null, and the icon changes its look without flying.
Havert::Flight Havert::FlightOf(const std::string& name) const {
    struct Group {
        std::span<const ItemId> items;
        const Pictures* pictures;
        engine::GameObject* store;
    };
    // An animal's icon is its product's; a tree's is its fruit's, which bears the tree's name.
    const AnimalKind* animal = AnimalKinds::Find(name);
    const auto item = animal != nullptr ? std::optional<ItemId>(animal->product) : ItemKinds::Named(name);
    if (!item) return {nullptr, nullptr};
    engine::GameObject* silo = storageFood.get();
    engine::GameObject* barn = storageItem.get();
    // The first match wins, so the table of all products stands last and serves only what the
    // machine lists did not.
    const std::array<Group, 11> groups{{
        {FarmItems::Crops(), &foodPlant, silo},
        {FarmItems::Fruits(), &fruits, silo},
        {FarmItems::AnimalProducts(), &animals, barn},
        {FarmItems::ProductsOf(ConstGame::MILL), &foodMill, barn},
        {FarmItems::ProductsOf(ConstGame::SUGARMILL), &foodSugar, barn},
        {FarmItems::ProductsOf(ConstGame::DAILYMACKER), &foodDaily, barn},
        {FarmItems::ProductsOf(ConstGame::BACKERY), &foodBackery, barn},
        {FarmItems::ProductsOf(ConstGame::LOOM), &foodLoom, barn},
        {FarmItems::ProductsOf(ConstGame::PIEMACKER), &foodPie, barn},
        {FarmItems::ProductsOf(ConstGame::POPCORNMACKER), &foodPopcorn, barn},
        {FarmItems::Products(), &goods, barn},
    }};
    for (const Group& g : groups) {
        const int i = FarmItems::IndexOf(g.items, *item);
        // A picture list shorter than its item table does not end the search; a product past the
        // end of its machine's list can still find a picture in goods.
        if (i >= 0 && static_cast<size_t>(i) < g.pictures->size())
            return {&(*g.pictures)[static_cast<size_t>(i)], g.store};
    }
    return {nullptr, nullptr};
}

void Havert::ChangedItem() {
    const Flight flight = FlightOf(objectName());
    if (flight.picture == nullptr) return;
    if (engine::SpriteRenderer* renderer = spriteRender.get()) renderer->sprite = *flight.picture;
    if (flight.store == nullptr) return;
    engine()
        .tweens()
        .move(gameObject(), flight.store->transform().position(), kFlightSeconds)
        .setEase(engine::Ease::Linear);
}

}  // namespace game
