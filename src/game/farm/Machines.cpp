/*
 * Runs a production queue on wall-clock time and shows it through tokens and the panels. A recipe
 * dropped on the machine goes through MakeRecipe() and Recieve() to the back of the queue, whose
 * last used index is prossed; place 0 is the product being made. update() lets Delay() finish it
 * once timeStart plus totalTime has passed, and FinishFirst() moves it to the finished row, whose
 * last used index is count. HarvestFood() empties that row from its end. A restore fills the saved
 * fields first, then drops products of other machines, then catches up in Innit().
 */
#include "game/farm/Machines.hpp"

#include <algorithm>
#include <limits>

#include "engine/Engine.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/services/Utf8.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/ItemStock.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/FlashItem.hpp"
#include "game/farm/MachineRecord.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"
#include "game/records/StoreReader.hpp"
#include "game/shop/BuyItemManager.hpp"
#include "game/shop/Move.hpp"

namespace game {
namespace {

constexpr const char* kRun = "Run";
constexpr int32_t kLastPlace = MachineRecord::kLastPlace;

}  // namespace

engine::DateTime Machines::Now() const {
    return engine().clock().nowLocal();
}

void Machines::TakeReferences() {
    animator = gameObject().getComponent<engine::Animator>();
}

void Machines::start() {
    TakeReferences();
    Run(isState);
}

void Machines::update() {
    if (isState) Delay();
}

void Machines::Run(bool on) {
    if (engine::Animator* a = animator.get()) a->setBool(kRun, on);
}

int32_t Machines::CaculatedTime() const {
    return Timer().Elapsed(Now());
}

// --- Queueing ---------------------------------------------------------------------------------------

bool Machines::HasFreeSlot() const {
    // prossed is an index and one slot is the add button, so numberOStart slots hold one product
    // fewer: with 3 slots, prossed may be -1 or 0 here, and the queue ends at two products.
    return prossed < numberOStart - 2;
}

// Works in two passes, checking both ingredients before taking either, so a shortage leaves the
// stocks untouched.
bool Machines::MakeRecipe(const Recipe& recipe) {
    if (!HasFreeSlot()) return false;
    std::array<int32_t*, 2> stock{};
    std::array<int32_t, 2> shortOf{};
    bool enough = true;
    for (size_t i = 0; i < recipe.ingredients.size(); ++i) {
        const Ingredient& in = recipe.ingredients[i];
        if (in.none()) continue;
        stock[i] = ItemStock::Of(*in.item, crop, breed);
        // An item without a stock counts as 0 held. Needing 3 with 1 in stock puts 2 into shortOf.
        const int32_t have = stock[i] != nullptr ? *stock[i] : 0;
        shortOf[i] = std::max(0, in.amount - have);
        enough = enough && shortOf[i] == 0;
    }
    if (!enough) {
        // The popup offers only what is short, the first short ingredient first.
        const Ingredient& a = recipe.ingredients[0];
        const Ingredient& b = recipe.ingredients[1];
        if (gameScene != nullptr && a.item)
            gameScene->ShowBuyFoodTree(*a.item, shortOf[0], b.item, shortOf[1]);
        return false;
    }
    for (size_t i = 0; i < recipe.ingredients.size(); ++i) {
        if (stock[i] != nullptr) engine::sat::subFrom(*stock[i], recipe.ingredients[i].amount);
    }
    // prossed must move first, since the next two calls write at that index, and the minutes must
    // be in place before Recieve() reads timeFood[0].
    ++prossed;
    UpdatetimeArray(recipe.minutes);
    Recieve(recipe.product);
    return true;
}

void Machines::UpdatetimeArray(int32_t minutes) {
    timeFood[static_cast<size_t>(prossed)] = minutes;
}

void Machines::Recieve(ItemId nFood) {
    isState = true;
    wake();
    processFodd[static_cast<size_t>(prossed)] = nFood;
    Run(true);
    RefreshQueue();
    // A product behind another one only waits; its time starts once it has moved up to place 0.
    if (prossed != 0) return;
    ProcessedWait();
    TimeEnd(timeFood[0]);
}

void Machines::ProcessedWait() {
    StartMakeFood(timeFood[0], Now());
}

void Machines::StartMakeFood(int32_t time, engine::DateTime from) {
    // Minutes become seconds, 5 giving 300. Both fields must be set before Timer(), which is built
    // from them.
    totalTime = engine::sat::mul(time, 60);
    timeStart = from;
    timeEnd = Timer().Remaining(Now());
}

void Machines::TimeEnd(int32_t minute) {
    // Counts from timeStart rather than from now, so a panel opened midway shows only the time
    // that is left.
    timeEnd = WallClockTimer{timeStart, engine::sat::mul(minute, 60)}.Remaining(Now());
    const MachineKind* kind = MachineKinds::Find(objectName());
    const int32_t price = kind != nullptr ? kind->finishPrice : 0;
    if (plan != nullptr)
        plan->MayMoc(&gameObject(), processFodd[0], timeEnd, totalTime, true, price,
                     ActionPanel::Around(gameObject()));
}

void Machines::onTriggerEnter(engine::ContactArea& other) {
    // A full queue leaves the product in the finger.
    if (!HasFreeSlot()) return;
    engine::GameObject& dragged = other.gameObject();
    const Recipe* recipe = MachineKinds::FindRecipe(dragged.name());
    if (recipe == nullptr || recipe->machine != objectName()) return;
    // With a slot known to be free, false can only mean missing ingredients; the dragged product
    // is destroyed in that case too.
    MakeRecipe(*recipe);
    dragged.destroy();
}

// --- Production -------------------------------------------------------------------------------------

void Machines::MoveQueueUp() {
    for (size_t i = 0; i + 1 < kPlaces; ++i) {
        processFodd[i] = processFodd[i + 1];
        timeFood[i] = timeFood[i + 1];
    }
    // The shift copies the last place without emptying it, so a full queue would otherwise hold
    // its last product twice.
    processFodd[kPlaces - 1].reset();
    timeFood[kPlaces - 1] = 0;
}

void Machines::FinishFirst() {
    // count must go up before CloneFood(), which places the token at that index. Both callers make
    // sure beforehand that count is below kLastPlace, or the write would pass the end of the row.
    ++count;
    completedFood[static_cast<size_t>(count)] = processFodd[0];
    if (const auto done = processFodd[0]) CloneFood(*done);
    prossed = std::max(prossed - 1, -1);
    MoveQueueUp();
}

void Machines::Delay() {
    if (!WallClockTimer::IsOver(CaculatedTime(), totalTime)) return;
    // Five tokens fill the machine: the product stays made until one of them is collected.
    if (count >= kLastPlace) {
        nextStartsNow_ = true;
        return;
    }
    // Worked out before timeStart is overwritten. With a start at 10:00 and 300 s, a finish
    // noticed at 10:20 gives 10:05, so the next product already has 15 minutes behind it.
    const engine::DateTime ended = timeStart.addSeconds(totalTime);
    FinishFirst();
    // The next one may be done already (the clock moved on while the game was away): the next frame sees.
    wake();
    // The next product starts when the one before it ended (frames that stalled, a computer asleep with
    // the game open, lose no time), or now when this one had to wait for room or was finished now.
    timeStart = nextStartsNow_ ? Now() : std::min(ended, Now());
    nextStartsNow_ = false;
    if (processFodd[0]) {
        StartMakeFood(timeFood[0], timeStart);
    } else {
        // With isState off, update() no longer calls Delay() until Recieve() queues something
        // again.
        isState = false;
        Run(false);
    }
    // Made in the background: the panels follow only when they already show this machine.
    RefreshShown();
}

void Machines::Innit() {
    wake();
    // The old tokens go first, so that a second restore does not show the same product twice.
    ClearTokens();
    for (int32_t i = 0; i <= count; ++i) {
        if (const auto done = completedFood[static_cast<size_t>(i)]) PlaceToken(*done, i);
    }
    if (!isState) return;
    Run(true);
    // Each product that was done while the game was closed started when the one before it ended.
    while (processFodd[0] && timeFood[0] != 0 && count < kLastPlace &&
           WallClockTimer::IsOver(CaculatedTime(), engine::sat::mul(timeFood[0], 60))) {
        // Read before FinishFirst(), which moves the next product's minutes into place 0.
        const int32_t minutes = timeFood[0];
        FinishFirst();
        // Take two 10-minute products started at 10:00 and restored at 10:15: the first is
        // finished, the start moves to 10:10, and the loop ends with the second one 5 minutes
        // along.
        timeStart = timeStart.addSeconds(int64_t{minutes} * 60);
    }
    // totalTime is not among the saved fields, so it is derived again from the front product; an
    // empty queue gives 0. If the loop ended for lack of room, the front product stays over its
    // time and Delay() holds it until a token is collected.
    totalTime = engine::sat::mul(timeFood[0], 60);
    if (!processFodd[0]) {
        isState = false;
        Run(false);
    }
}

void Machines::AddFoodStorage(ItemId nameFood) {
    CloneFood(nameFood);
}

void Machines::CloneFood(ItemId name) {
    PlaceToken(name, count);
}

void Machines::PlaceToken(ItemId product, int32_t at) {
    // A count of -1, when nothing is finished, places no token.
    if (at < 0 || at > kLastPlace) return;
    const auto place = static_cast<size_t>(at);
    engine::GameObject* token = engine().templates().instantiate(kToken, &gameObject());
    if (token == nullptr) return;
    token->setName(std::string(ItemKinds::NameOf(product)));
    token->transform().setLocalPosition({position[place].x, position[place].y, 0});
    // Drawn on the machine, each later one in front of the one before.
    const auto* building = gameObject().getComponent<engine::SpriteRenderer>();
    auto* picture = token->getComponent<engine::SpriteRenderer>();
    if (building != nullptr && picture != nullptr) {
        picture->sortingLayer = building->sortingLayer;
        picture->sortingOrder = building->sortingOrder + 1 + at;
    }
    tokens[place] = token;
}

void Machines::ClearTokens() {
    for (auto& token : tokens) {
        if (engine::GameObject* t = token.get()) t->destroy();
        token.reset();
    }
}

// Takes the product at the end of the row, so places 0 to count stay filled without gaps and no
// other token has to move.
void Machines::HarvestFood() {
    if (count < 0 || count > kLastPlace) return;
    const auto place = static_cast<size_t>(count);
    if (const auto product = completedFood[place]) Collect(*product);
    if (engine::GameObject* token = tokens[place].get()) token->destroy();
    tokens[place].reset();
    completedFood[place].reset();
    --count;
    // A product that waited for room is done in the next update.
    wake();
}

// Credits the recipe's amount, so one token can be worth several items. The addition saturates
// instead of overflowing.
void Machines::Collect(ItemId product) {
    const Recipe* recipe = MachineKinds::FindRecipe(product);
    if (recipe != nullptr && breed != nullptr) {
        if (int32_t* stock = breed->Count(product)) engine::sat::addTo(*stock, recipe->amount);
        FarmJournal::Note(JournalKind::Product, product, recipe->amount, 0, 0);
        breed->TotalFood();
    }
    if (flash != nullptr) flash->FlashHavert(transform().position(), std::string(ItemKinds::NameOf(product)));
}

// --- Slots and the panels ---------------------------------------------------------------------------

void Machines::ChangedOStart() {
    // Going from 3 slots to 4 lets HasFreeSlot() accept a third product; at 6 the number stays as
    // it is.
    numberOStart = std::min(numberOStart + 1, kMaxSlots);
    RefreshQueue();
}

void Machines::RefreshQueue() {
    if (plan != nullptr) plan->ShowQueue(gameObject(), processFodd, numberOStart);
}

bool Machines::Shown() const {
    return plan != nullptr && plan->ShowsQueueOf(gameObject());
}

void Machines::RefreshShown() {
    if (!Shown()) return;
    RefreshQueue();
    ShowPanel();
}

void Machines::ShowPanel() {
    if (isState) {
        // TimeEnd() takes minutes while totalTime is in seconds, so 300 goes back to 5.
        TimeEnd(totalTime / 60);
        return;
    }
    if (plan != nullptr)
        plan->MayMoc(&gameObject(), std::nullopt, 1, 0, false, 0, ActionPanel::Around(gameObject()));
}

void Machines::Tap() {
    RefreshQueue();
    ShowPanel();
    // The barn is asked for room only when a token is waiting, and one tap collects one product.
    if (count >= 0 && breed != nullptr && breed->HasRoomOrSayFull()) HarvestFood();
}

void Machines::onMouseDown() {
    // Noted for onMouseUpAsButton(), which asks press_ whether the tap belongs to the UI.
    press_.Pressed(engine());
}

void Machines::onMouseUpAsButton() {
    if (press_.OverUi(engine()) || TouchGuard::Locked() || Move::Ended(gameObject())) return;
    // The open panel raises the busy flag; it does not stop the taps that collect this machine's tokens.
    if (TouchGuard::Busy() && !Shown()) return;
    Tap();
}

// --- Finishing now ----------------------------------------------------------------------------------

int32_t Machines::FinishPrice() const {
    const MachineKind* kind = MachineKinds::Find(objectName());
    return kind != nullptr ? kind->finishPrice : 0;
}

bool Machines::IsRunning() const {
    // isState stays true while a finished product waits for room, so the timer has to be asked as
    // well.
    return isState && gameObject().activeInHierarchy() && !Timer().Finished(Now());
}

void Machines::Finished() {
    // Only the start is moved here, so that the time counts as up. The product itself leaves the
    // queue in a later update through Delay(), which still needs a free token place.
    timeStart = Timer().FinishedNow().start;
    nextStartsNow_ = true;
    wake();
}

// --- The save ---------------------------------------------------------------------------------------

void Machines::SaveRecord(engine::KeyValueStore& store, size_t index) const {
    RecordTable::Save(*this, MachineRecord::kFields, store, Address(index));
}

void Machines::LoadRecord(const StoreReader& reader, size_t index) {
    // A place the save does not fill is empty.
    processFodd = {};
    timeFood = {};
    completedFood = {};
    RecordTable::Load(*this, MachineRecord::kFields, reader, Address(index));
    // Has to come before LoadStart(), which makes tokens from the finished row and finishes queued
    // products.
    KeepOwnProducts(index);
    LoadStart();
}

void Machines::KeepOwnProducts(size_t index) {
    KeepOwnProducts(processFodd, &timeFood, prossed, index, "queue");
    KeepOwnProducts(completedFood, nullptr, count, index, "finished products");
}

// Closes the gaps in place, with kept as the next index to write. For a queue of A, X, B with last
// at 2, where X is foreign, A stays, B moves from 2 to 1, place 2 is emptied and last becomes 1.
// The finished row has no minutes and passes null for them.
void Machines::KeepOwnProducts(Places& names, std::array<int32_t, kPlaces>* minutes, int32_t& last,
                               size_t index, std::string_view row) {
    const auto recipes = MachineKinds::RecipesOf(objectName());
    const auto own = [&recipes](ItemId item) {
        return std::any_of(recipes.begin(), recipes.end(),
                           [item](const Recipe& r) { return r.product == item; });
    };
    // last is an index, so last + 1 places are in use; -1 gives 0 and nothing is looked at.
    const auto used = static_cast<size_t>(std::clamp(last + 1, 0, static_cast<int32_t>(kPlaces)));
    const std::string machine = "the saved machine " + std::to_string(index) + " (" + objectName() + ")";
    size_t kept = 0;
    for (size_t k = 0; k < used; ++k) {
        if (!names[k]) {
            engine().log().warning(machine + " has an empty place in its " + std::string(row) + "; skipped");
            continue;
        }
        if (!own(*names[k])) {
            engine().log().warning(machine + " holds " + engine::quotedExcerpt(ItemKinds::NameOf(*names[k])) +
                                   " in its " + std::string(row) + ", which it does not make; skipped");
            continue;
        }
        if (kept != k) {
            names[kept] = names[k];
            if (minutes != nullptr) (*minutes)[kept] = (*minutes)[k];
        }
        ++kept;
    }
    if (kept == used) return;
    // The places after the kept ones still hold moved or dropped products and their minutes.
    for (size_t k = kept; k < used; ++k) {
        names[k].reset();
        if (minutes != nullptr) (*minutes)[k] = 0;
    }
    // A row with nothing kept ends at -1, the value that means empty for both prossed and count.
    last = static_cast<int32_t>(kept) - 1;
}

RecordAddress Machines::Address(size_t index) {
    return {PoolTable::Of(PoolTable::Id::Machines).savePrefix, index};
}

void Machines::LoadStart() {
    // Innit() may switch the animation, so the animator has to be found first.
    TakeReferences();
    Innit();
}

}  // namespace game
