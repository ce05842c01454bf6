/*
 * Takes a pen animal round its cycle of hunger, eating and ready product. A dragged feed or basket
 * arrives in onTriggerEnter, which leads to Feed and FeedAnimal or to HarvestFoodFeed; between the
 * two, update compares the clock with the feeding time and finishes the meal. State changes after
 * loading go through SetState, which keeps the saved name in step and wakes the component. Because
 * the timer is a start time and a length, not a running counter, eating goes on while the animal
 * is hidden or the game is closed.
 */
#include "game/farm/Animals.hpp"

#include <array>

#include "engine/Engine.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/Animator.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/Barns.hpp"
#include "game/farm/FlashItem.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"
#include "game/services/SoundManager.hpp"

namespace game {
namespace {

// The order must match the values of State: indexOf uses the value as the index, and StateOf turns
// a position back into a state.
constexpr std::array<std::string_view, 3> kStateNames{"Hunger", "Worry", "Finish"};
// The animation state of each state: an eating animal plays "Eat".
constexpr std::array<const char*, 3> kAnimations{"Hunger", "Eat", "Finish"};

size_t indexOf(Animals::State state) {
    return static_cast<size_t>(state);
}

}  // namespace

std::string_view Animals::StateName(State state) {
    return kStateNames[indexOf(state)];
}

std::optional<Animals::State> Animals::StateOf(std::string_view name) {
    if (name.empty()) return State::Hunger;
    for (size_t i = 0; i < kStateNames.size(); ++i) {
        if (kStateNames[i] == name) return static_cast<State>(i);
    }
    return std::nullopt;
}

const AnimalKind* Animals::Kind() const {
    return AnimalKinds::Find(objectName());
}

engine::DateTime Animals::Now() const {
    return engine().clock().nowLocal();
}

Barns* Animals::Pen() const {
    engine::GameObject* pen = gameObject().parent();
    return pen != nullptr ? pen->getComponent<Barns>() : nullptr;
}

void Animals::TakeReferences() {
    animator = gameObject().getComponent<engine::Animator>();
}

void Animals::SetState(State next) {
    state = next;
    stateEnum = std::string(StateName(next));
    wake();
}

void Animals::onEnable() {
    TakeReferences();
    // `stateEnum` holds what the animal was doing (restored from the save, or kept while it was hidden).
    state = State::Hunger;
    // Init reads stateEnum, so a restore has to fill it in before the object is enabled. A name
    // that is no state falls back to hungry.
    Init();
}

void Animals::start() {
    TakeReferences();
}

void Animals::Init() {
    SetState(StateOf(stateEnum).value_or(State::Hunger));
    // The animation is played directly instead of through a trigger, so a restored animal appears
    // in its state at once.
    if (engine::Animator* a = animator.get()) a->play(kAnimations[indexOf(state)]);
}

void Animals::Trigger(const char* name) {
    engine::Animator* a = animator.get();
    if (a == nullptr) return;
    // Only the latest change of state may move the animation on.
    for (const char* other : kAnimations)
        a->resetTrigger(other);
    a->setTrigger(name);
}

void Animals::update() {
    if (stateEnum != StateName(state)) stateEnum = StateName(state);
    // The meal may finish inside this call; the next test then raises the pen's flag in the same
    // update.
    if (state == State::Worry) CaculaterTime();
    if (state == State::Finish) {
        if (Barns* pen = Pen()) pen->isState = true;
    }
}

void Animals::TimeEnd(int32_t time) {
    timeEnd = WallClockTimer{timeStart, engine::sat::mul(time, 60)}.Remaining(Now());
}

void Animals::CaculaterTime() {
    // TimeEnd takes minutes and totalTime is in seconds: a 5 minute meal is stored as 300 and
    // passed on as 5. This only refreshes the count-down shown; the finish below is judged by
    // totalTime itself.
    TimeEnd(totalTime / 60);
    currentDate = Now();
    if (!WallClockTimer::IsOver(Timer().Elapsed(currentDate), totalTime)) return;
    SetState(State::Finish);
    Trigger("Finish");
}

// Expects a hungry animal, which onTriggerEnter checks before calling: the unit of feed is taken
// whether or not FeedAnimal starts a meal.
void Animals::Feed(std::string_view feedTag) {
    const AnimalKind* kind = AnimalKinds::OfFeedTag(feedTag);
    if (kind == nullptr || kind->animal != objectName() || breed == nullptr) return;
    int32_t* feed = breed->Count(kind->feed);
    if (feed == nullptr) return;
    if (*feed < 1) {
        if (gameScene != nullptr) gameScene->ShowBuyFoodTree(kind->feed, 1, std::nullopt, 0);
        return;
    }
    FeedAnimal(kind->eatingMinutes);
    engine::sat::subFrom(*feed, 1);
}

void Animals::FeedAnimal(int32_t time) {
    if (state != State::Hunger) return;
    SetState(State::Worry);
    timeStart = Now();
    totalTime = engine::sat::mul(time, 60);
    TimeEnd(time);
    Trigger("Eat");
    const AnimalKind* kind = Kind();
    const int32_t price = kind != nullptr ? kind->finishPrice : 0;
    if (plan != nullptr)
        plan->Animal(totalTime - 2, &gameObject(), totalTime, true, "Eat", price,
                     ActionPanel::Around(gameObject()));
}

void Animals::HarvestFoodFeed() {
    // The state changes before the pen's flag is cleared, so this animal, woken along with its
    // mates, does not raise the flag again.
    SetState(State::Hunger);
    if (Barns* pen = Pen()) {
        pen->isState = false;
        // A pen mate whose product is still ready raises the pen's flag again in its next update.
        for (size_t k = 0; k < pen->Slots(); ++k) {
            if (Animals* mate = pen->AnimalAt(k)) mate->wake();
        }
    }
    const AnimalKind* kind = Kind();
    if (kind != nullptr && breed != nullptr) {
        // Room in the barn is not tested here; onTriggerEnter does that before it calls. The
        // addition saturates, so a full counter stays at its limit instead of wrapping.
        if (int32_t* product = breed->Count(kind->product)) engine::sat::addTo(*product, 1);
        FarmJournal::Note(JournalKind::Harvest, kind->product, 1, 0, 0);
        // The next animal of the same drag sees the barn as it is now.
        breed->TotalFood();
    }
    if (flash != nullptr) flash->FlashHavert(transform().position(), objectName());
    Trigger("Hunger");
}

void Animals::onTriggerEnter(engine::ContactArea& other) {
    const std::string& name = other.gameObject().name();
    if (state == State::Hunger && AnimalKinds::OfFeedTag(name) != nullptr) {
        Feed(name);
        return;
    }
    // The barn is asked last, so the message about a full barn can appear only when the basket
    // touches an animal with a product ready.
    if (state == State::Finish && name == kBasket && breed != nullptr && breed->HasRoomOrSayFull())
        HarvestFoodFeed();
}

// The caller must make sure that plan is set. While the animal eats, the time shown is the one
// worked out by the latest update.
void Animals::ShowOnPanel() {
    const std::string name = objectName();
    switch (state) {
        case State::Hunger:
            plan->Animal(0, &gameObject(), 0, false, "Hunger", 0, ActionPanel::Around(gameObject()));
            break;
        case State::Worry:
            plan->Animal(timeEnd, &gameObject(), totalTime, true, "", FinishPrice(),
                         ActionPanel::Around(gameObject()));
            if (sound != nullptr) sound->Recive(name, true);
            break;
        case State::Finish:
            if (sound != nullptr) sound->Recive(name, false);
            plan->Animal(0, &gameObject(), 1, false, "Finish", 0, ActionPanel::Around(gameObject()));
            break;
    }
}

void Animals::onMouseDown() {
    press_.Pressed(engine());
}

void Animals::onMouseUpAsButton() {
    // An animal can be tapped while the action panel is open, but not through it or through a popup.
    if (press_.OverUi(engine()) || TouchGuard::Locked() || plan == nullptr) return;
    ShowOnPanel();
}

int32_t Animals::FinishPrice() const {
    const AnimalKind* kind = Kind();
    return kind != nullptr ? kind->finishPrice : 0;
}

bool Animals::IsRunning() const {
    // The clock is asked as well as the state, because the state stays at Worry until the next
    // update after the time has run out.
    return state == State::Worry && gameObject().activeInHierarchy() && !Timer().Finished(Now());
}

void Animals::Finished() {
    // Only the start time is changed here. The wake lets update find the timer over and make the
    // usual change to Finish, with its animation and the pen's flag.
    timeStart = Timer().FinishedNow().start;
    wake();
}

}  // namespace game
