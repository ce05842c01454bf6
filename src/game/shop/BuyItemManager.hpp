#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/core/ShopCatalogue.hpp"
#include "game/ui/Singleton.hpp"

namespace game {

class BreedManager;
class CropManager;
class GameManager;
class GameScene;

// How many pens, animals and machines of each kind the player may own and owns. The arrays are
// indexed as the shop catalogue's limits (ShopCatalogue::LimitOf names the index of a kind).
class BuyItemManager final : public Singleton<BuyItemManager> {
  public:
    // The index order of the animal arrays.
    enum ANIMAL_TYPE { GA = 0, BO = 1, LON = 2, DE = 3, THO = 4, CUU = 5, CA = 6 };
    using PenCounts = std::array<int32_t, ShopCatalogue::kPenSlots>;
    using AnimalCounts = std::array<int32_t, ShopCatalogue::kAnimalSlots>;
    using MachineCounts = std::array<int32_t, ShopCatalogue::kMachineSlots>;

    PenCounts arrayMaxShopChuong{};
    AnimalCounts arrayMaxShopAnimal{};
    MachineCounts arrayMaxShopMayMoc{};
    PenCounts arrayNumberShopChuong{};
    AnimalCounts arrayNumberShopAnimal{};
    MachineCounts arrayNumberShopMayMoc{};

    GameManager* game = nullptr;
    CropManager* crop = nullptr;
    BreedManager* breed = nullptr;
    GameScene* gameScene = nullptr;

    // The six arrays: the field, its save key prefix (the key is the prefix and the index), its group
    // and whether it counts what is owned (else what is allowed). In the order the save writes them.
    struct Array {
        std::string_view field;
        std::string_view saveKey;
        ShopGroup group;
        bool owned;
    };
    static constexpr std::array<Array, 6> kArrays{{
        {"arrayMaxShopChuong", "Mchuong", ShopGroup::Pens, false},
        {"arrayMaxShopAnimal", "Manimal", ShopGroup::Animals, false},
        {"arrayMaxShopMayMoc", "Mmaymoc", ShopGroup::Machines, false},
        {"arrayNumberShopChuong", "Nchuong", ShopGroup::Pens, true},
        {"arrayNumberShopAnimal", "Nanimal", ShopGroup::Animals, true},
        {"arrayNumberShopMayMoc", "Nmaymoc", ShopGroup::Machines, true},
    }};
    [[nodiscard]] std::span<int32_t> Values(const Array& array);
    [[nodiscard]] std::span<const int32_t> Values(const Array& array) const;

    // How many of a kind the player may own, and owns.
    [[nodiscard]] int32_t& Max(ShopLimit limit);
    [[nodiscard]] int32_t& Number(ShopLimit limit);

    void ShowPanelBuyGold();
    void ShowPanelBuyRuby();
    // Fills the missing-items popup, once it has started, with what a recipe or an obstacle lacks;
    // it does not open it.
    void SelectFood(const std::string& foodN1, int32_t number1, const std::string& foodN2, int32_t number2);

    void start() override;
};

// The enumeration names the first seven animals of the table.
static_assert(BuyItemManager::CA < static_cast<int>(ShopCatalogue::kAnimalSlots));
static_assert(ShopCatalogue::LimitOf(ConstGame::CA).index == BuyItemManager::CA);

}  // namespace game
