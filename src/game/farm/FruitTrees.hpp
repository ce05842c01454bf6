#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/time/DateTime.hpp"
#include "game/catalogue/TimedObject.hpp"
#include "game/catalogue/WallClockTimer.hpp"
#include "game/farm/UiPress.hpp"
#include "game/records/PoolRecord.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

struct FruitTreeKind;
class ActionPanel;
class CropManager;
class FlashItem;

// A fruit tree, named after its kind: its fruit grows on wall-clock time from the moment the tree is
// placed, through four pictures, and shows (the tree's first child) once ripe. A tap on a ripe tree
// picks its fruit into the silo and starts the next growth; a tap on a growing tree shows its
// count-down, which can be finished at once for rubies.
class FruitTrees final : public engine::Component, public TimedObject, public PoolRecord {
  public:
    // The fruit grows with the clock's seconds; picking, finishing, restoring and moving the tree wake it.
    FruitTrees() { setUpdateRate(engine::UpdateRate::EachSecond); }

    // The growth pictures of the tree's kind, stage 0 to 3 (grown; the fruit is the first child).
    using Pictures = std::array<std::string, 4>;

    engine::DateTime timeStart;
    bool isStart = false;
    bool state = false;
    int32_t totalTime = 0;
    int32_t timeEnd = 0;
    engine::DateTime currentDate;
    Pictures pictures;
    engine::Ref<engine::SpriteRenderer> spriteRender;
    ActionPanel* plan = nullptr;
    // The picked fruit goes into the silo, and its icon flies there.
    CropManager* silo = nullptr;
    FlashItem* flash = nullptr;

    // Whole seconds since the start; remembers now in currentDate.
    int32_t CaculatedTime();
    // Seconds left until `minute` minutes after the start.
    void TimeEnd(int32_t minute);
    // The fruit is ripe: it shows.
    void Finish();
    // Picking: the fruit goes into the silo, even a full one, and the next growth starts now.
    void ThuHoach();

    // Finishing now: the start moves ten days back, so the next frame shows the fruit.
    void Finished() override;
    [[nodiscard]] int32_t FinishPrice() const override;
    // The tree stands on the farm and its fruit is still growing by the clock.
    [[nodiscard]] bool IsRunning() const override;
    [[nodiscard]] WallClockTimer Timer() const;
    // The picture shown, 0 to 3, or -1 when it is none of the tree's.
    [[nodiscard]] int Stage() const;
    [[nodiscard]] const FruitTreeKind* Kind() const;

    // The tree's own part of its save record, as TreeRecord describes it.
    void SaveRecord(engine::KeyValueStore& store, size_t index) const override;
    void LoadRecord(const StoreReader& reader, size_t index) override;

    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUpAsButton() override;

  private:
    // Drawn in front of what stands behind it from where it stands now (placed, moved or restored);
    // while it is being moved, the move keeps it over the farm.
    void KeepOrder();
    void Grow(int32_t e);
    void ShowFruit(bool shown);
    [[nodiscard]] engine::DateTime Now() const;

    UiPress press_;
    float sortedAt_ = 0.0F;
    bool sorted_ = false;
};

}  // namespace game
