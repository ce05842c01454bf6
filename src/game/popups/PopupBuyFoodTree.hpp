#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/popups/DialogHandler.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BreedManager;
class CropManager;
class GameManager;
class BaseScene;
class LoadSpriteManager;

// Sells for rubies, one ruby a unit, the seeds, feed, tools or ingredients an action lacks, and puts
// them straight into the stores.
class PopupBuyFoodTree final : public DialogHandler {
  public:
    [[nodiscard]] static PopupBuyFoodTree* Instance() { return instance_.get(); }
    static constexpr std::string_view kSheet = "Plant";

    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Image> imgFood1;
    engine::Ref<engine::Image> imgFood2;
    engine::Ref<engine::Text> txtFood1;
    engine::Ref<engine::Text> txtFood2;
    engine::Ref<engine::Text> txtPrice;
    CropManager* crop = nullptr;
    BreedManager* breed = nullptr;
    BaseScene* gameScene = nullptr;
    GameManager* game = nullptr;
    LoadSpriteManager* loadSprite = nullptr;
    // The items offered, none where the selection offers nothing.
    std::optional<ItemId> nameFood1;
    int32_t numberFood1 = 0;
    std::optional<ItemId> nameFood2;
    int32_t numberFood2 = 0;
    int32_t price = 0;

    // Fills the popup with up to two missing items. Only an item the stores can take, in an amount
    // above zero, is offered; the price is the sum of the offered amounts.
    void SelectFood(std::optional<ItemId> foodN1, int32_t number1, std::optional<ItemId> foodN2,
                    int32_t number2);
    void Open() override;
    void Close() override;
    void Finish() { HideWithContainer(); }
    void BuyFood();
    void AddFood(ItemId item, int32_t number);
    void OnBuyClick() { BuyFood(); }
    void OnQuitClick() { Close(); }

    // Whether the popup can deliver the item at all.
    [[nodiscard]] static bool Delivers(ItemId item);

    void onEnable() override;
    void start() override;

  private:
    void ShowFood(engine::Image* image, engine::Text* text, std::optional<ItemId> item, int32_t number);

    static inline engine::Ref<PopupBuyFoodTree> instance_;
};

}  // namespace game
