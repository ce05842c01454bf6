#include "game/orders/LevelRewards.hpp"

#include "engine/services/Saturating.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/orders/Car.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

using engine::sat::addTo;
using C = ConstGame;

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

LevelRewards::Lines rowOne(const LevelRewards::Stores& s) {
    s.game->gold = 2000;
    s.game->ruby = 100;
    s.buy->Max(kChickenCoop) = 1;
    s.buy->Max(kChicken) = 5;
    s.buy->Number(kPlots) = 6;
    s.buy->Max(kPlots) = 6;
    addTo(s.crop->numberLuaMi, 6);
    return {"Gold: 2000", "Ruby: 100", "Patch: 6", "Wheat: 6", ""};
}

LevelRewards::Lines rowTwo(const LevelRewards::Stores& s) {
    s.buy->Max(kChickenCoop) = 1;
    s.buy->Max(kChicken) = 5;
    s.buy->Max(kFeedMill) = 1;
    addTo(s.breed->taga, 5);
    addTo(s.crop->numberNgo, 3);
    if (s.car != nullptr) {
        s.car->StartGoHome();
        addTo(s.car->goldVend, 85);
    }
    return {"Chicken Crop: 1", "Chicken: 5", "Mil: 1", "Chicken Feed: 5", "Corn: 3"};
}

LevelRewards::Lines rowsThreeToTen(int32_t level, const LevelRewards::Stores& s) {
    GameManager& g = *s.game;
    BreedManager& b = *s.breed;
    CropManager& c = *s.crop;
    BuyItemManager& buy = *s.buy;
    switch (level) {
        case 3:
            addTo(g.ruby, 5);
            addTo(g.gold, 500);
            addTo(b.xeng, 5);
            return {"Ruby: 5", "Gold: 500", "Shovel:5", "", ""};
        case 4:
            addTo(b.cua, 3);
            addTo(b.riu, 3);
            addTo(g.ruby, 2);
            return {"Saw: 3", "Ruby: 2", "Poleax:3", "", ""};
        case 5:
            addTo(c.numberDauTuong, 3);
            buy.Max(kBakery) = 1;
            addTo(g.ruby, 2);
            return {"2: Ruby", "3: Soybean", "1: Backery", "", ""};
        case 6:
            addTo(g.ruby, 2);
            addTo(c.numberMia, 3);
            return {"Ruby: 2", "Sugarcane: 3", "", "", ""};
        case 7:
            addTo(b.riu, 3);
            addTo(g.ruby, 2);
            addTo(b.tabo, 5);
            addTo(buy.Max(kCowPen), 1);
            addTo(buy.Max(kCow), 5);
            return {"Ruby: 2", "Poleax: 3", "Cow Feed: 5", "Cow Shep: 1", "Cow: 5"};
        case 8:
            addTo(b.phaonho, 3);
            addTo(g.ruby, 2);
            buy.Max(kPopcornCart) = 1;
            addTo(buy.Max(kPlots), 6);
            return {"Ruby: 2", "Firework: 3", "PopcornMacker: 1", "Patch: 6", ""};
        case 9:
            addTo(c.numberCaRot, 3);
            addTo(b.phaonho, 3);
            addTo(g.ruby, 2);
            return {"Ruby: 2", "Firework: 3", "Carrot: 3", "", ""};
        default:  // 10
            addTo(b.bangkeo, 1);
            buy.Max(kDailyMaker) = 1;
            addTo(buy.Max(kPigPen), 1);
            addTo(buy.Max(kPig), 5);
            addTo(buy.Max(kFish), 5);
            return {"Bandage: 1", "DailyMacker: 1", "Pigsty: 1", "Pig: 5", "Fish: 5"};
    }
}

LevelRewards::Lines rowsElevenToTwentySix(int32_t level, const LevelRewards::Stores& s) {
    GameManager& g = *s.game;
    BreedManager& b = *s.breed;
    CropManager& c = *s.crop;
    BuyItemManager& buy = *s.buy;
    switch (level) {
        case 11:
            addTo(b.cua, 2);
            addTo(g.ruby, 4);
            return {"Ruby: 4", "Saw: 2", "", "", ""};
        case 12:
            buy.Max(kSugarMill) = 1;
            addTo(b.phaoto, 3);
            return {"Gunpowder: 3", "SugarMill: 1", "", "", ""};
        case 13:
            buy.Max(kPieMaker) = 1;
            addTo(b.bangkeo, 2);
            return {"Bandage: 2", "PieMacker: 1", "", "", ""};
        case 14:
            addTo(b.dinhoc, 1);
            addTo(g.gold, 100);
            addTo(buy.Max(kPlots), 9);
            return {"Screw: 1", "Gold: 100", "Patch: 9", "", ""};
        case 15:
            addTo(g.ruby, 10);
            addTo(b.vandai, 2);
            addTo(buy.Max(kRabbitHutch), 1);
            addTo(buy.Max(kRabbit), 5);
            return {"Ruby: 10", "Big Wooden: 2", "RabbitHutch: 1", "Rabbit: 5", ""};
        case 16:
            addTo(b.phaoto, 2);
            addTo(g.ruby, 4);
            return {"Gunpowder: 2", "Ruby: 4", "", "", ""};
        case 17:
            addTo(b.riu, 5);
            addTo(g.gold, 200);
            return {"Gold: 200", "Poleax: 5", "", "", ""};
        case 18:
            addTo(b.bangkeo, 3);
            addTo(g.ruby, 4);
            return {"Bandage: 3", "Ruby: 4", "", "", ""};
        case 19:
            addTo(b.xeng, 2);
            return {"Showvel: 2", "", "", "", ""};
        case 20:
            addTo(c.numberOaiHuong, 3);
            buy.Max(kLoom) = 1;
            addTo(buy.Max(kSheepPen), 1);
            addTo(buy.Max(kSheep), 5);
            return {"Lavender: 3", "Loom: 1", "Sheep Shep: 1", "Sheep: 5", ""};
        default:  // 26
            addTo(buy.Max(kGoatPen), 1);
            addTo(buy.Max(kGoat), 5);
            return {"GoatShep: 1", "Goat: 5", "", "", ""};
    }
}

}  // namespace

bool LevelRewards::HasRow(int32_t level) {
    return (level >= 1 && level <= 20) || level == 26;
}

LevelRewards::Lines LevelRewards::Apply(int32_t level, const Stores& stores) {
    if (!HasRow(level) || stores.game == nullptr || stores.crop == nullptr || stores.breed == nullptr ||
        stores.buy == nullptr) {
        return {};
    }
    if (level == 1) return rowOne(stores);
    if (level == 2) return rowTwo(stores);
    if (level <= 10) return rowsThreeToTen(level, stores);
    return rowsElevenToTwentySix(level, stores);
}

}  // namespace game
