#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Vec2.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/ShopOffer.hpp"

namespace game {

// An animal and everything that goes with it: its pen, the feed tag of the pens' feed menu and the
// feed it stands for, the product it gives, how long it eats, what finishing it now costs, its sounds
// (the sound category is the animal's name; "" for an animal without sounds), what the shop asks for
// the animal and for its pen, where its pen stands on the farm, and the level from which a tap on
// the pen opens its feed menu (0: always).
//
// The rows are in the order of the shop's animal arrays (`BuyItemManager::ANIMAL_TYPE`), and the pens'
// pool holds one pen per row in the same order. A pen the shop does not sell stands from the start.
struct AnimalKind {
    std::string_view animal;
    // The animal as the player reads it.
    DisplayText display;
    std::string_view pen;
    DisplayText penDisplay;
    std::string_view feedTag;
    ItemId feed;
    ItemId product;
    int32_t eatingMinutes;
    int32_t finishPrice;
    std::string_view hungerSound;
    std::string_view finishSound;
    ShopOffer offer;
    ShopOffer penOffer;
    engine::Vec2 penPlace;
    engine::Vec2 penSize;
    int32_t penOpensAt = 0;

    [[nodiscard]] constexpr bool hasSounds() const { return !hungerSound.empty(); }
    // The fish's product is the fish itself, not something it gives.
    [[nodiscard]] constexpr bool givesItself() const { return ItemKinds::NameOf(product) == animal; }
};

class AnimalKinds {
  public:
    using C = ConstGame;
    using I = ItemId;
    static constexpr engine::Vec2 kPen{3.8F, 2.8F};

    // clang-format off
    //    animal  as read                     pen  as read                                    feed tag  feed         product      eat  ruby  sounds (wants, ready)           shop: animal    pen         pen place          pen size
    static constexpr std::array<AnimalKind, 7> kAll{{
        {C::GA,  {"kind_chicken", "Chicken"},   C::CHUONG_GA, {"kind_chicken_coop", "Chicken Coop"},  C::TA_GA,  I::ChickenFeed, I::Egg,        20,  5, "ChickenHunger", "ChickenFinish", {140, 2, 0},  {5, 2, 1},     {-12.2F, 1.4F},  kPen},
        {C::BO,  {"kind_cow", "Cow"},       C::CHUONG_BO, {"kind_cow_pen", "Cow Pen"},  C::TA_BO,  I::CowFeed,    I::Milk,        40,  5, "CowHungger",    "CowFinish",     {300, 7, 1},  {25, 7, 2},    {-16.6F, 4.6F},  kPen},
        {C::LON, {"kind_pig", "Pig"},       C::CHUONG_LON, {"kind_pig_pen", "Pig Pen"}, C::TA_LON, I::PigFeed,    I::Pork,        50,  5, "PigHungger",    "PigFinish",     {500, 10, 2}, {150, 10, 3},  {-12.6F, 6.4F},  kPen},
        {C::DE,  {"kind_goat", "Goat"},      C::CHUONG_DE, {"kind_goat_pen", "Goat Pen"},  C::TA_DE,  I::GoatFeed,   I::GoatMilk,    180, 5, "GoatHunger",    "GoatFinish",    {1150, 27, 3}, {1000, 27, 4}, {-20.8F, 1.2F},  kPen},
        {C::THO, {"kind_rabbit", "Rabbit"},    C::CHUONG_THO, {"kind_rabbit_hutch", "Rabbit Hutch"}, C::TA_THO, I::RabbitFeed, I::RabbitMeat,  80,  5, "",              "",              {650, 15, 4}, {300, 15, 5},  {-7.2F, 8.8F},   kPen},
        {C::CUU, {"kind_sheep", "Sheep"},     C::CHUONG_CUU, {"kind_sheep_pen", "Sheep Pen"}, C::TA_CUU, I::SheepFeed,  I::Fleece,      120, 5, "SheepHungger",  "SheepFinish",   {800, 20, 5}, {600, 20, 6},  {-16.6F, -1.6F}, kPen},
        // The fish's product is the fish itself; its pond is not sold, it is there from the start.
        {C::CA,  {"kind_fish", "Fish"},      C::AO_CA, {"kind_fish_pond", "Fish Pond"},      C::TA_CA,  I::FishFeed,   I::Fish,        60,  5, "",              "",              {600, 10, 6}, {},            {-8.6F, -3.2F},  {3.2F, 2.4F}, 10},
    }};
    // clang-format on

    [[nodiscard]] static constexpr std::span<const AnimalKind> All() { return kAll; }
    [[nodiscard]] static constexpr const AnimalKind* Find(std::string_view animal) {
        return KindTable::Find(All(), &AnimalKind::animal, animal);
    }
    [[nodiscard]] static constexpr const AnimalKind* OfPen(std::string_view pen) {
        return KindTable::Find(All(), &AnimalKind::pen, pen);
    }
    [[nodiscard]] static constexpr const AnimalKind* OfFeedTag(std::string_view tag) {
        return KindTable::Find(All(), &AnimalKind::feedTag, tag);
    }
    // The feed tag of a pen's feed, or "" for a name outside the pens.
    [[nodiscard]] static constexpr std::string_view FeedTagOf(std::string_view pen) {
        const AnimalKind* kind = OfPen(pen);
        return kind != nullptr ? kind->feedTag : std::string_view();
    }
};

static_assert(KindTable::Unique(AnimalKinds::All(), &AnimalKind::animal));
static_assert(KindTable::Unique(AnimalKinds::All(), &AnimalKind::pen));
static_assert(KindTable::Unique(AnimalKinds::All(), &AnimalKind::feedTag));

}  // namespace game
