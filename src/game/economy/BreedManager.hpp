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

// The barn: animal products, feeds, processed goods, clearing tools and the barn's upgrade items,
// with the barn's room and fill. It sits on the barn building, so a touch on the building opens its
// board.
class BreedManager final : public Singleton<BreedManager> {
  public:
    int32_t suabo = 0;
    int32_t trungga = 0;
    int32_t thitlon = 0;
    int32_t suade = 0;
    int32_t thittho = 0;
    int32_t longcuu = 0;
    int32_t ca = 0;
    int32_t taga = 0;
    int32_t tabo = 0;
    int32_t talon = 0;
    int32_t tade = 0;
    int32_t tatho = 0;
    int32_t tacuu = 0;
    int32_t taca = 0;
    int32_t molasses = 0;
    int32_t whitesugar = 0;
    int32_t brownsugar = 0;
    int32_t cream = 0;
    int32_t cheese = 0;
    int32_t butter = 0;
    int32_t bread = 0;
    int32_t wafers = 0;
    int32_t biscuit = 0;
    int32_t smack = 0;
    int32_t beanie = 0;
    int32_t sweater = 0;
    int32_t cake1 = 0;
    int32_t cake2 = 0;
    int32_t cake3 = 0;
    int32_t popcorn1 = 0;
    int32_t popcorn2 = 0;
    int32_t cua = 0;
    int32_t riu = 0;
    int32_t phaonho = 0;
    int32_t phaoto = 0;
    int32_t xeng = 0;
    int32_t vandai = 0;
    int32_t bangkeo = 0;
    int32_t dinhoc = 0;
    int32_t totalStorage = 0;
    int32_t totalBreed = 0;
    bool stateStorage = false;

    UiControl* ui = nullptr;
    BaseScene* gameScene = nullptr;

    using Counter = StoreCounter<BreedManager>;
    static const std::array<Counter, 39>& Counters();
    // The counter of an item name, or nullptr when the barn does not hold that item.
    [[nodiscard]] int32_t* Count(std::string_view item);
    [[nodiscard]] int32_t* Count(ItemId item);

    void TotalFood();
    void ShowBreedBoard();
    // Whether the barn has room for what is being collected; when it has none, its board opens and the
    // player is told.
    bool HasRoomOrSayFull();
    static constexpr std::string_view kFull = "full_warehouse";

    void update() override { TotalFood(); }
    // A release over the barn after a press on it, not begun over the interface, opens its board.
    void onMouseDown() override { press_.Pressed(engine()); }
    void onMouseUpAsButton() override;

  private:
    UiPress press_;
};

}  // namespace game
