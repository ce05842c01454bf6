/*
 * A tree's growth follows from timeStart and the wall clock, and state says whether ripe fruit is
 * waiting. While state is false, update() refreshes the times and lets Grow() choose the picture;
 * ripeness sets state, which halts that work until ThuHoach() picks the fruit and restarts the
 * clock. A tap leads either to ThuHoach() or to the action panel, whose early finish comes back
 * through Finished(). Only the start is saved, so a restored tree works out its stage and ripeness
 * again.
 */
#include "game/farm/FruitTrees.hpp"

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/FlashItem.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/TreeRecord.hpp"
#include "game/records/SaveKeys.hpp"
#include "game/records/StoreReader.hpp"
#include "game/shop/Move.hpp"

namespace game {
namespace {

// The key joins the tree pool's prefix, the tree's index and the suffix of the start field; saving
// and loading both build it here, so they cannot drift apart.
std::string startKey(size_t index) {
    return SaveKeys::Key(PoolTable::Of(PoolTable::Id::Trees).savePrefix, index, TreeRecord::kStart.suffix);
}

}  // namespace

const FruitTreeKind* FruitTrees::Kind() const {
    return FruitTreeKinds::Find(objectName());
}

engine::DateTime FruitTrees::Now() const {
    return engine().clock().nowLocal();
}

void FruitTrees::start() {
    // A restored tree keeps its saved start; a tree placed now starts growing now.
    if (!isStart) {
        timeStart = Now();
        isStart = true;
    }
    if (!spriteRender) spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    if (const FruitTreeKind* kind = Kind()) TimeEnd(kind->growthMinutes);
}

// sorted_ begins false so that the first call sorts even a tree standing at height 0. While a move
// is on, the height is not remembered, so the first frame after the move sorts the tree again if
// its height has changed.
void FruitTrees::KeepOrder() {
    const float y = FarmLayout::HeightOnFarm(gameObject());
    if (sorted_ && y == sortedAt_) return;
    if (const Move* move = gameObject().getComponent<Move>(); move != nullptr && move->state) return;
    sorted_ = true;
    sortedAt_ = y;
    FarmLayout::Resort(gameObject());
}

void FruitTrees::update() {
    KeepOrder();
    const FruitTreeKind* kind = Kind();
    // A ripe tree skips the growth work but has already had its drawing order checked, so it can
    // still be moved.
    if (state || kind == nullptr) return;
    // Grow() measures its stages against totalTime, so this has to be set before the call.
    totalTime = engine::sat::mul(kind->growthMinutes, 60);
    Grow(CaculatedTime());
    TimeEnd(kind->growthMinutes);
}

WallClockTimer FruitTrees::Timer() const {
    return {timeStart, totalTime};
}

int32_t FruitTrees::CaculatedTime() {
    currentDate = Now();
    return Timer().Elapsed(currentDate);
}

void FruitTrees::TimeEnd(int32_t minute) {
    totalTime = engine::sat::mul(minute, 60);
    timeEnd = Timer().Remaining(Now());
}

// With totalTime 90, stage 1 begins at 31 seconds and stage 2 at 61. Stage 3 is left to
// WallClockTimer::IsOver(), the same test the crops use.
void FruitTrees::Grow(int32_t e) {
    // A clock set back before the start changes no picture.
    if (e < 0) return;
    const int32_t t = totalTime;
    size_t stage = 0;
    if (e > t / 3) stage = 1;
    if (e > t * 2 / 3) stage = 2;
    const bool ripe = WallClockTimer::IsOver(e, t);
    if (ripe) stage = 3;
    if (engine::SpriteRenderer* renderer = spriteRender.get()) renderer->sprite = pictures[stage];
    if (ripe) Finish();
}

void FruitTrees::Finish() {
    ShowFruit(true);
    // From here update() no longer grows the tree, and a tap picks the fruit instead of opening
    // the panel.
    state = true;
}

void FruitTrees::ShowFruit(bool shown) {
    if (engine::GameObject* fruit = gameObject().child(0)) fruit->setActive(shown);
}

// The tree does not check for ripeness itself: onMouseUpAsButton() calls this only while state is
// true, and another caller has to do the same.
void FruitTrees::ThuHoach() {
    const FruitTreeKind* kind = Kind();
    // Leaving before anything changes keeps the ripe fruit on the tree when there is no silo to
    // take it.
    if (kind == nullptr || silo == nullptr) return;
    if (int32_t* count = silo->Count(kind->fruit)) engine::sat::addTo(*count, kind->fruitsPerPick);
    FarmJournal::Note(JournalKind::Harvest, kind->fruit, kind->fruitsPerPick, 0, 0);
    silo->TotalFood();
    ShowFruit(false);
    state = false;
    // The new start must be in place before TimeEnd() below, which counts the remaining time from
    // it.
    timeStart = Now();
    wake();
    if (engine::SpriteRenderer* renderer = spriteRender.get()) renderer->sprite = pictures[0];
    TimeEnd(kind->growthMinutes);
    if (flash != nullptr) flash->FlashHavert(transform().position(), objectName());
}

void FruitTrees::onMouseDown() {
    press_.Pressed(engine());
}

void FruitTrees::onMouseUpAsButton() {
    // An open popup locks the farm for trees as for plots and pens.
    if (press_.OverUi(engine()) || TouchGuard::Busy() || TouchGuard::Locked() || Move::Ended(gameObject()))
        return;
    if (state) {
        ThuHoach();
        return;
    }
    if (plan == nullptr) return;
    // The panel gets the count-down as the last update() or TimeEnd() left it, not one read at the
    // tap.
    plan->FruitTree(&gameObject(), timeEnd, totalTime, 1, FinishPrice(), ActionPanel::Around(gameObject()));
}

int32_t FruitTrees::FinishPrice() const {
    const FruitTreeKind* kind = Kind();
    return kind != nullptr ? kind->finishPrice : 0;
}

bool FruitTrees::IsRunning() const {
    // Ripe fruit waiting to be picked is not a running timer, so state rules it out before the
    // clock is asked.
    if (!gameObject().activeInHierarchy() || state || Kind() == nullptr) return false;
    return !Timer().Finished(Now());
}

void FruitTrees::Finished() {
    // state is left alone: the next update() finds the growth time over and makes the fruit show
    // through Grow() and Finish().
    timeStart = Timer().FinishedNow().start;
    wake();
    // The count-down it showed is over: the panel closes, so the next tap picks the fruit.
    if (plan != nullptr) plan->UnLock();
}

int FruitTrees::Stage() const {
    const engine::SpriteRenderer* renderer = spriteRender.get();
    if (renderer == nullptr) return -1;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i] == renderer->sprite) return static_cast<int>(i);
    }
    return -1;
}

void FruitTrees::SaveRecord(engine::KeyValueStore& store, size_t index) const {
    store.setString(startKey(index), timeStart.toText());
}

void FruitTrees::LoadRecord(const StoreReader& reader, size_t index) {
    // An unreadable start leaves the tree growing from when it shows.
    const auto start = reader.Time(startKey(index));
    if (!start) return;
    timeStart = *start;
    // This keeps start() from replacing the restored time with the present one when the record is
    // loaded first.
    isStart = true;
    wake();
}

}  // namespace game
