#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "game/records/PoolRecord.hpp"
#include "game/records/RecordAddress.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CropManager;
class FlashItem;
class FoodPlant;
class GameManager;
class BaseScene;
class ActionPanel;
class UiControl;

// A plot: one crop at a time is sown on it from the silo by dragging a seed across it, grows, and is
// cut by dragging the cutting tool across it once ripe. A tap opens the action panel beside it.
class Dat final : public engine::Component, public PoolRecord {
  public:
    static constexpr std::string_view kSiloFull = "warehouses_full_of_food";

    bool state = false;
    bool statePlant = false;
    engine::Ref<engine::GameObject> go;
    engine::Ref<FoodPlant> foodplant;
    ActionPanel* plan = nullptr;
    GameManager* gameManger = nullptr;
    CropManager* cropManager = nullptr;
    BaseScene* gameScene = nullptr;
    UiControl* ui = nullptr;
    FlashItem* flash = nullptr;

    // Sows the crop `name`: shows its child, which starts its growth.
    void TrongCay(std::string_view name);
    // Empties the plot with a star flash and the crop's icon flying to the silo.
    void CutTree();

    // The plot's own part of its save record, as PlotRecord describes it.
    void SaveRecord(engine::KeyValueStore& store, size_t index) const override;
    void LoadRecord(const StoreReader& reader, size_t index) override;

    void onMouseUpAsButton() override;
    void onTriggerEnter(engine::ContactArea& other) override;

  private:
    [[nodiscard]] static RecordAddress Address(size_t index);
    // Where the action panel opens for this plot.
    void Sow(const std::string& seed);
    void Harvest();
    // Shows the crop child of that name, which starts its growth; nullptr when there is none.
    FoodPlant* ShowCrop(std::string_view crop);
};

}  // namespace game
