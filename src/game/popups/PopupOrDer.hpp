#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/orders/OrderGoods.hpp"
#include "game/popups/DialogHandler.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BreedManager;
class CropManager;
class GameManager;
class GoodTip;

// The order board: goods are picked one unit at a time into an order of at most three kinds and ten
// units; cancelling puts them back, sending hands the order's gold and experience to the truck.
class PopupOrDer final : public DialogHandler {
  public:
    [[nodiscard]] static PopupOrDer* Instance() { return instance_.get(); }
    static constexpr std::string_view NAME_SHEET = "Plant";
    static constexpr int32_t kMaxUnits = 10;

    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnDelete;
    engine::Ref<engine::Button> btnCheck;
    // The stock labels, in the order of OrderGoods::All() (lbwheat ... lbfish).
    std::array<engine::Ref<engine::Text>, OrderGoods::kCount> labels;
    // Each tile's picture and its lock, shown while the player cannot make the good yet.
    std::array<engine::Ref<engine::Image>, OrderGoods::kCount> icons;
    std::array<engine::Ref<engine::GameObject>, OrderGoods::kCount> locks;
    // The bubble that names a pressed good.
    engine::Ref<GoodTip> tip;
    engine::Ref<engine::GameObject> Item1;
    engine::Ref<engine::GameObject> Item2;
    engine::Ref<engine::GameObject> Item3;
    engine::Ref<engine::Text> txtState;
    int32_t totalNumberVend = 0;
    int32_t totalGold = 0;
    int32_t totalExpenvice = 0;
    std::array<std::string, 3> nameFood;
    std::array<int32_t, 3> numberFood{};
    CropManager* crop = nullptr;
    BreedManager* breed = nullptr;
    // The player's level, which locks the goods not yet made.
    GameManager* game = nullptr;
    bool isDelete = false;

    void Open() override;
    void Close() override;
    void ShowNumberOfFood();
    void ShowButtonCheck();
    // Fades and locks the tiles of the goods the player's level cannot make yet.
    void ShowLocks();
    // Names the good of a pressed tile, with what it pays or the level that unlocks it.
    void ShowGood(const engine::GameObject& tile);
    // The goods shown locked, by their catalogue names, in the order of the tiles.
    [[nodiscard]] std::vector<std::string> LockedGoods() const;
    void Check(std::string_view name, int32_t number);
    void Recive(std::string_view name);
    void ChangedFood(std::string_view foodName, int tg, int32_t total);
    void CheckCropAndBreedInit();
    void DeleteMenu();
    // Runs `f` with the goods picked into the unsent order back in their stores, then takes them again.
    void WithGoodsInStores(const std::function<void()>& f);
    void VenndItem();
    void OnCheckClick() { VenndItem(); }
    void OnDeleteClick() { DeleteMenu(); }
    void OnQuitClick() { Close(); }

    [[nodiscard]] bool SendEnabled() const;
    [[nodiscard]] std::string StateText() const;

    static constexpr std::string_view kExceedNumber = "order_exceed_number";
    static constexpr std::string_view kNoItems = "order_no_items";
    static constexpr std::string_view kItemsExceedNumber = "order_items_exceed_number";
    static constexpr std::string_view kTruckAway = "truck_on_road";

    void onEnable() override;
    void start() override;

  private:
    // The level from which the good can be made, or 0 once the player's level has reached it.
    [[nodiscard]] int32_t UnlocksAt(ItemId good) const;
    void SetState(std::string_view key);
    [[nodiscard]] engine::GameObject* Slot(int index) const;
    void ShowSlot(int index, const std::string& sprite, const std::string& count);
    void EmptySlots();

    static inline engine::Ref<PopupOrDer> instance_;
};

}  // namespace game
