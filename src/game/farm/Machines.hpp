#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/time/DateTime.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/TimedObject.hpp"
#include "game/catalogue/WallClockTimer.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/UiPress.hpp"
#include "game/records/PoolRecord.hpp"
#include "game/records/RecordAddress.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

struct Recipe;
class BreedManager;
class BuyItemManager;
class CropManager;
class BaseScene;
class ActionPanel;
class FlashItem;
class UiControl;

// A production machine: products of its own recipes are dragged onto it, their ingredients taken
// from the stores at once, and made one after the other on wall-clock time, first in first out. Each
// finished product waits on the machine as a token until a tap collects it into the barn.
class Machines final : public engine::Component, public TimedObject, public PoolRecord {
  public:
    // Production moves on with the clock's seconds; a product queued, collected or finished now, and
    // the restore, wake it.
    Machines() { setUpdateRate(engine::UpdateRate::EachSecond); }

    static constexpr size_t kPlaces = ActionPanel::kQueuePlaces;
    // A machine shows up to this many queue slot buttons; one of them is always the add-a-slot button.
    static constexpr int32_t kMaxSlots = 6;
    static constexpr int32_t kStartingSlots = 3;
    static constexpr const char* kToken = "Item/Food";
    // The products by place; an empty place holds none.
    using Places = ActionPanel::Queue;

    Places processFodd;
    std::array<int32_t, kPlaces> timeFood{};
    int32_t prossed = -1;
    bool isState = false;
    engine::DateTime timeStart;
    int32_t totalTime = 0;
    int32_t timeEnd = 0;
    Places completedFood;
    int32_t count = -1;
    int32_t numberOStart = kStartingSlots;
    // Where the tokens of finished products sit on the machine, first finished first.
    static constexpr std::array<engine::Vec2, kPlaces> position{
        {{-0.31F, -0.486F}, {0.007F, -0.346F}, {0.34F, -0.188F}, {0.673F, -0.013F}, {0.99F, 0.19F}}};
    ActionPanel* plan = nullptr;
    CropManager* crop = nullptr;
    BreedManager* breed = nullptr;
    BuyItemManager* buy = nullptr;
    UiControl* ui = nullptr;
    FlashItem* flash = nullptr;
    BaseScene* gameScene = nullptr;
    engine::Ref<engine::Animator> animator;
    // The tokens shown, at their places.
    std::array<engine::Ref<engine::GameObject>, kPlaces> tokens;

    // A recipe of this machine dropped on it: takes its ingredients and queues it, or opens the
    // missing-items popup with what the stores lack. False when nothing was queued (a full queue too).
    bool MakeRecipe(const Recipe& recipe);
    // The minutes of the product just queued, at its place.
    void UpdatetimeArray(int32_t minutes);
    void Recieve(ItemId nFood);
    void ProcessedWait();
    // The product in production is made for `time` minutes from `from`.
    void StartMakeFood(int32_t time, engine::DateTime from);
    // Shows the count-down of the product in production over the machine.
    void TimeEnd(int32_t minute);
    [[nodiscard]] int32_t CaculatedTime() const;
    // The token of the product that finished last, at place `count`.
    void AddFoodStorage(ItemId nameFood);
    void CloneFood(ItemId name);
    // Collects the product that finished last.
    void HarvestFood();
    // One more queue slot, up to kMaxSlots.
    void ChangedOStart();
    // After the restore has set the saved fields.
    void LoadStart();
    // Makes the tokens of the finished products and finishes every product whose time passed while
    // the game was closed, each from the end of the one before.
    void Innit();
    void Delay();

    [[nodiscard]] int32_t FinishPrice() const override;
    // A product is being made and its time is not up.
    [[nodiscard]] bool IsRunning() const override;
    void Finished() override;
    [[nodiscard]] WallClockTimer Timer() const { return {timeStart, totalTime}; }

    // The machine's own part of its save record, as MachineRecord describes it.
    void SaveRecord(engine::KeyValueStore& store, size_t index) const override;
    void LoadRecord(const StoreReader& reader, size_t index) override;

    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUpAsButton() override;
    void onTriggerEnter(engine::ContactArea& other) override;

  private:
    // Where the record of the machine at that index of its pool stands.
    [[nodiscard]] static RecordAddress Address(size_t index);
    void TakeReferences();
    [[nodiscard]] bool HasFreeSlot() const;
    // The first product done: it becomes a token and the queue moves up a place.
    void FinishFirst();
    void MoveQueueUp();
    // A collected product into the barn, and its icon flying there.
    void Collect(ItemId product);
    // A saved product of the queue or of the finished row that no recipe of this machine makes could be
    // neither made nor collected: it leaves its row with a log line, and the ones after it move up.
    void KeepOwnProducts(size_t index);
    void KeepOwnProducts(Places& names, std::array<int32_t, kPlaces>* minutes, int32_t& last, size_t index,
                         std::string_view row);
    void ClearTokens();
    // The token of a finished product at its place.
    void PlaceToken(ItemId product, int32_t at);
    void Run(bool on);
    // The panel over the machine: the count-down of the product in production, or the idle machine.
    void ShowPanel();
    // The action panel shows this machine now.
    [[nodiscard]] bool Shown() const;
    // Redraws the queue panel and the action panel, only when they show this machine.
    void RefreshShown();
    void RefreshQueue();
    void Tap();
    [[nodiscard]] engine::DateTime Now() const;

    // The product in production was finished now, or was done while five tokens filled the machine: the
    // next one starts when it leaves, not when it was done.
    bool nextStartsNow_ = false;

    UiPress press_;
};

}  // namespace game
