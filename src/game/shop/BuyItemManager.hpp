#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/ui/Singleton.hpp"

namespace game {

class BreedManager;
class CropManager;
class GameManager;
class GameScene;

// How many pens, animals and machines of each kind the player may own and owns.
class BuyItemManager final : public Singleton<BuyItemManager> {
public:
    // The index order of the animal arrays.
    enum ANIMAL_TYPE { GA = 0, BO = 1, LON = 2, DE = 3, THO = 4, CUU = 5, CA = 6 };
    using Counts = std::array<int32_t, 7>;

    Counts arrayMaxShopChuong{};
    Counts arrayMaxShopAnimal{};
    Counts arrayMaxShopMayMoc{};
    Counts arrayNumberShopChuong{};
    Counts arrayNumberShopAnimal{};
    Counts arrayNumberShopMayMoc{};

    GameManager* game = nullptr;
    CropManager* crop = nullptr;
    BreedManager* breed = nullptr;
    GameScene* gameScene = nullptr;

    void ShowPanelBuyGold();
    void ShowPanelBuyRuby();
    // Fills the missing-items popup, once it has started, with what a recipe or an obstacle lacks;
    // it does not open it.
    void SelectFood(const std::string& foodN1, int32_t number1, const std::string& foodN2, int32_t number2);

    void start() override;
};

}  // namespace game
