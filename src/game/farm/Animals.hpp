#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/time/DateTime.hpp"
#include "game/catalogue/TimedObject.hpp"
#include "game/catalogue/WallClockTimer.hpp"
#include "game/farm/UiPress.hpp"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

struct AnimalKind;
class Barns;
class BreedManager;
class GameManager;
class BaseScene;
class ActionPanel;
class FlashItem;
class SoundManager;
class UiControl;

// An animal in its pen: hungry until its pen's feed is dragged onto it, then eating on wall-clock
// time, then with its product ready until the collecting basket is dragged onto it.
class Animals final : public engine::Component, public TimedObject {
  public:
    // Eating moves on with the clock's seconds; every change of state, and finishing now, wakes it.
    Animals() { setUpdateRate(engine::UpdateRate::EachSecond); }

    enum class State { Hunger = 0, Worry = 1, Finish = 2 };

    static constexpr std::string_view kBasket = "ThuHoach";

    State state = State::Hunger;
    // The name of `state`, kept every frame; the save keeps it and the restore reads it back.
    std::string stateEnum;
    engine::DateTime timeStart;
    int32_t totalTime = 0;
    int32_t timeEnd = 0;
    engine::DateTime currentDate;
    ActionPanel* plan = nullptr;
    BreedManager* breed = nullptr;
    BaseScene* gameScene = nullptr;
    GameManager* game = nullptr;
    UiControl* ui = nullptr;
    SoundManager* sound = nullptr;
    FlashItem* flash = nullptr;
    engine::Ref<engine::Animator> animator;

    // Turns `stateEnum` into `state` and shows its animation ("" reads as hungry).
    void Init();
    void CaculaterTime();
    // Seconds from now until `time` minutes after the feeding.
    void TimeEnd(int32_t time);
    // Feeding with a feed tag: only an animal of the tag's kind eats, and only from the barn's feed;
    // without feed the missing-items popup opens for one.
    void Feed(std::string_view feedTag);
    void FeedAnimal(int32_t time);
    // Collecting: one of the animal's product into the barn, and the animal is hungry again.
    void HarvestFoodFeed();

    [[nodiscard]] int32_t FinishPrice() const override;
    // Eating and not yet done by the clock.
    [[nodiscard]] bool IsRunning() const override;
    void Finished() override;
    [[nodiscard]] WallClockTimer Timer() const { return {timeStart, totalTime}; }

    [[nodiscard]] static std::string_view StateName(State state);
    // The state a name stands for ("" is hungry); nothing for a name that is no state.
    [[nodiscard]] static std::optional<State> StateOf(std::string_view name);
    [[nodiscard]] const AnimalKind* Kind() const;

    void start() override;
    void onEnable() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUpAsButton() override;
    void onTriggerEnter(engine::ContactArea& other) override;

  private:
    void TakeReferences();
    void SetState(State next);
    void ShowOnPanel();
    void Trigger(const char* name);
    [[nodiscard]] Barns* Pen() const;
    [[nodiscard]] engine::DateTime Now() const;

    UiPress press_;
};

}  // namespace game
