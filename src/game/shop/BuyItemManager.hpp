#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/common/Singleton.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BreedManager;
class CropManager;
class GameManager;
class BaseScene;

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
    BaseScene* gameScene = nullptr;
    // The farm's pools, set in the scene, in the pool table's order: where bought objects wait hidden.
    std::array<engine::Ref<engine::GameObject>, 6> pools;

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

    // Whether one more of the kind may be owned: its limit, for the kinds that have one.
    [[nodiscard]] bool MayOwnMore(const ShopEntry& entry);
    // The hidden object that placing one of the kind would show: the first hidden child of that name in
    // its pool, or for an animal the next hidden animal of its pen (none while the pen is not on the
    // farm). nullptr when none is left: the kind is sold out.
    [[nodiscard]] engine::GameObject* HiddenTwin(std::string_view kind) const;
    // The pen of the animal's kind, when it stands on the farm.
    [[nodiscard]] engine::GameObject* PenOf(std::string_view animal) const;
    [[nodiscard]] bool SoldOut(std::string_view kind) const;
    // Pays for one placed object of the kind: its price leaves the gold and, for a kind with a limit,
    // it is counted as owned. False, with nothing changed, when the gold or the limit does not allow it.
    bool Pay(std::string_view kind);
    // A world point in the farm's own coordinates, the pools' (the view may have been dragged).
    [[nodiscard]] engine::Vec2 ToFarm(engine::Vec2 world) const;

    void ShowPanelBuyGold();
    void ShowPanelBuyRuby();
    // Fills the missing-items popup, once it has started, with what a recipe or an obstacle lacks;
};

// The enumeration names the first seven animals of the table.
static_assert(BuyItemManager::CA < static_cast<int>(ShopCatalogue::kAnimalSlots));
static_assert(ShopCatalogue::LimitOf(ConstGame::CA).index == BuyItemManager::CA);

}  // namespace game
