#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/catalogue/StoreCounter.hpp"
#include "game/common/Singleton.hpp"
#include "game/farm/UiPress.hpp"

namespace game {

class BaseScene;
class UiControl;

// The silo: crops, fruit and the silo's upgrade items, with the silo's room and fill. It sits on the
// silo building, so a touch on the building opens its board.
class CropManager final : public Singleton<CropManager> {
  public:
    int32_t numberLuaMi = 0;
    int32_t numberCaRot = 0;
    int32_t numberNgo = 0;
    int32_t numberMia = 0;
    int32_t numberDauTuong = 0;
    int32_t numberOaiHuong = 0;
    int32_t numberTao = 0;
    int32_t numberAnhDao = 0;
    int32_t numberCaCao = 0;
    int32_t numberManXoi = 0;
    int32_t numberPhucBon = 0;
    int32_t numberCaPhe = 0;
    int32_t numberBulong = 0;
    int32_t numberNail = 0;
    int32_t numberSmallWooden = 0;
    int32_t numberStoreFood = 0;
    bool stateStoreFood = false;
    int32_t totalFood = 0;

    UiControl* ui = nullptr;
    BaseScene* gameScene = nullptr;

    using Counter = StoreCounter<CropManager>;
    static const std::array<Counter, 15>& Counters();
    [[nodiscard]] int32_t* Count(std::string_view item);
    [[nodiscard]] int32_t* Count(ItemId item);

    void TotalFood();
    void ShowBroadFoodStorage();
    // One harvest of a crop: 2 more of it in the silo (any other name adds nothing), then a recount.
    // A cut crop: kPerHarvest of it into the silo.
    void CreateNumberFoodPlant(std::string_view nameFood);
    static constexpr int32_t kPerHarvest = 2;

    void update() override { TotalFood(); }
    // A release over the silo after a press on it, not begun over the interface, opens its board.
    void onMouseDown() override { press_.Pressed(engine()); }
    void onMouseUpAsButton() override;

  private:
    UiPress press_;
};

}  // namespace game
