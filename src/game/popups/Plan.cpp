#include "game/popups/Plan.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/DisplayName.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/TimedObject.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/Item.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/PanelAnchor.hpp"
#include "game/popups/UiPlant.hpp"
#include "game/popups/Wait.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

constexpr const char* kTick = "CountDownTimer";

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* o = object.get()) o->setActive(visible);
}

void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->text = std::move(value);
}

std::string nameOf(const engine::GameObject* object) {
    return object != nullptr ? object->name() : std::string();
}

}  // namespace

void Plan::Awake() {
    bindOperation(kTick, [this] { CountDownTimer(); });
}

void Plan::Announce() {
    if (uiControl != nullptr) uiControl->ShowIsStack("Plan");
}

void Plan::start() {
    Active(false, false, false, false, false, false, false);
}

void Plan::update() {
    ShowLabels();
    CloseOnEmptyTouch();
}

void Plan::Place(const engine::Rect& around) {
    // Never under a finger that drags through the farm (the seed menu follows the plots it sows).
    const bool fresh = !Shows() && !engine().input().pointerHeld();
    if (PanelAnchor* anchor = gameObject().getComponent<PanelAnchor>()) anchor->Open(around, fresh);
}

bool Plan::Shows() const {
    for (const auto* part : {&panelProgress, &dat, &thucan, &cut, &maymoc, &wait, &objectHome}) {
        if (*part && (*part)->activeSelf()) return true;
    }
    return false;
}

void Plan::Dat(int32_t time, engine::GameObject* goFood, int32_t totalTime, bool state, int32_t price,
               const engine::Rect& around) {
    Announce();
    Place(around);
    priceRuby = price;
    gameObjectFinish = goFood;
    if (!state) {
        Active(false, true, false, false, false, false, false);
        return;
    }
    Active(true, false, false, false, false, false, false);
    TimeEnd(time, nameOf(goFood), totalTime);
}

void Plan::Cut(const engine::Rect& around) {
    Place(around);
    Active(false, false, false, true, false, false, false);
}

std::string_view Plan::FeedTagOf(std::string_view pen) {
    return AnimalKinds::FeedTagOf(pen);
}

void Plan::BarnChanged(std::string_view name, bool isCheck, int32_t number, const engine::Rect& around) {
    Announce();
    Place(around);
    Active(false, false, true, false, false, false, false);
    const std::string_view tag = FeedTagOf(name);
    if (!tag.empty()) ThucAn(tag, isCheck, number);
}

void Plan::ThucAn(std::string_view tag, bool isCheck, int32_t number) {
    engine::GameObject* menu = thucan.get();
    if (menu == nullptr) return;
    for (engine::GameObject* entry : menu->children()) {
        if (entry->name() == tag) {
            entry->setActive(true);
            engine::GameObject* count = entry->child(1);
            if (auto* text = count != nullptr ? count->getComponent<engine::Text>() : nullptr)
                text->text = std::to_string(number);
            const AnimalKind* kind = AnimalKinds::OfFeedTag(tag);
            ShowBarnCount(count, kind != nullptr ? std::optional<ItemId>(kind->feed) : std::nullopt);
        } else {
            entry->setActive(entry->name() == "ThuHoach" && isCheck);
        }
    }
}

void Plan::Animal(int32_t timeEnd, engine::GameObject* goAnimal, int32_t totalTime, bool state,
                  const std::string& sState, int32_t price, const engine::Rect& around) {
    Announce();
    Place(around);
    priceRuby = price;
    Active(true, false, false, false, false, false, false);
    gameObjectFinish = goAnimal;
    if (state) {
        TimeEnd(timeEnd, nameOf(goAnimal), totalTime);
    } else {
        TimeEnd(sState, nameOf(goAnimal), static_cast<float>(totalTime));
    }
}

void Plan::MayMoc(engine::GameObject* gameMayMoc, std::optional<ItemId> nameFood, int32_t timeEnd,
                  int32_t totalTime, bool state, int32_t price, const engine::Rect& around) {
    Announce();
    Place(around);
    priceRuby = price;
    Active(true, false, false, false, true, true, false);
    gameObjectFinish = gameMayMoc;
    if (state && nameFood) {
        TimeEnd(timeEnd, std::string(ItemKinds::NameOf(*nameFood)), totalTime);
    } else {
        // An idle machine reads its name, no state word and an empty bar.
        TimeEnd("", nameOf(gameMayMoc), static_cast<float>(totalTime));
    }
    engine::GameObject* menus = maymoc.get();
    if (menus == nullptr) return;
    const std::string machine = nameOf(gameMayMoc);
    for (engine::GameObject* menu : menus->children())
        menu->setActive(menu->name() == machine);
}

void Plan::FruitTree(engine::GameObject* goTree, int32_t timeEnd, int32_t totalTime, int /*i*/, int32_t price,
                     const engine::Rect& around) {
    Announce();
    // Beside the tree, as for every other object, rather than wherever the panel was last.
    Place(around);
    priceRuby = price;
    gameObjectFinish = goTree;
    Active(true, false, false, false, false, false, false);
    TimeEnd(timeEnd, nameOf(goTree), totalTime);
}

void Plan::ObjectHome(ItemId tool, int32_t number, engine::GameObject* /*itemO*/,
                      const engine::Rect& around) {
    const std::string_view name = ItemKinds::NameOf(tool);
    Announce();
    Place(around);
    // The entries are chosen before the menu shows, so it opens laid out round them.
    if (engine::GameObject* menu = objectHome.get()) {
        for (engine::GameObject* child : menu->children()) {
            if (child->name() == "Label") {
                child->setActive(true);
                if (auto* text = child->getComponent<engine::Text>()) text->text = std::to_string(number);
                ShowBarnCount(child, tool);
            } else {
                child->setActive(child->name() == name);
            }
        }
    }
    Active(false, false, false, false, false, false, true);
}

void Plan::TimeEnd(int32_t time, const std::string& name, int32_t totalTime, int /*i*/) {
    cancelInvoke(kTick);
    treeName = name;
    timeRemaining = engine::sat::add(time, 1);
    timeTotal = totalTime;
    // The first tick runs at once (its stop condition may cancel the repetition just scheduled).
    invokeRepeating(kTick, 1.0, 1.0);
    CountDownTimer();
    SpriteChangedIcon(name);
}

void Plan::TimeEnd(std::string_view state, const std::string& name, float value, int /*i*/) {
    cancelInvoke(kTick);
    setText(nameObject, Helper::NameOf(name));
    setText(timeEnd, state.empty() ? std::string() : Helper::GetText(DisplayName::OfState(state)));
    if (engine::Slider* bar = progressBar.get()) bar->setValueWithoutNotify(value);
    SpriteChangedIcon(name);
    // Nothing is under way: there is nothing to finish now.
    show(finishNow, false);
}

std::string Plan::CountDownText(int32_t t) {
    // A timer already run out reads 00:00:00 rather than a negative clock.
    const int32_t shown = std::max(t, 0);
    const int32_t h = shown / 3600;
    const int32_t r = shown % 3600;
    const int32_t m = r / 60;
    const int32_t s = r % 60;
    std::string text = shown <= 35999 ? "0" : "";
    text += std::to_string(h) + ":" + (r <= 599 ? "0" : "") + std::to_string(m) + ":" + (s <= 9 ? "0" : "") +
            std::to_string(s);
    return text;
}

bool Plan::TimerEnded() const {
    const engine::GameObject* target = gameObjectFinish.get();
    const TimedObject* timed = target != nullptr ? target->getComponent<TimedObject>() : nullptr;
    return timed != nullptr && !timed->IsRunning();
}

void Plan::CountDownTimer() {
    timeRemaining = engine::sat::sub(timeRemaining, 1);
    // The timer shown ran out before its count-down (the wall clock went on without the frames): the
    // count-down ends with it, and nothing is left to finish.
    if (TimerEnded()) timeRemaining = 0;
    const std::string text = CountDownText(timeRemaining);
    if (timeRemaining <= 0) cancelInvoke(kTick);
    // A timer without a length shows as done rather than dividing by zero.
    const float progress =
        timeTotal != 0 ? 1.0F - static_cast<float>(timeRemaining) / static_cast<float>(timeTotal) : 1.0F;
    if (engine::Slider* bar = progressBar.get()) bar->setValueWithoutNotify(progress);
    setText(nameObject, Helper::NameOf(treeName));
    setText(timeEnd, text);
    // The finish-now button shows while something is in production.
    show(finishNow, timeRemaining > 0);
}

void Plan::SpriteChangedIcon(const std::string& name, int /*k*/) {
    if (queue != nullptr) queue->ChangedSpriteItem(iCon.get(), name);
}

void Plan::Active(bool p, bool d, bool c, bool k, bool mm, bool w, bool oh) {
    show(panelProgress, p);
    show(dat, d);
    show(thucan, c);
    show(cut, k);
    show(maymoc, mm);
    show(wait, w);
    show(objectHome, oh);
    if (p || d || c || k || mm || w || oh) {
        if (uiControl != nullptr) uiControl->isCheckUI = true;
    }
    UiPlant* unlocker = gameObject().getComponent<UiPlant>();
    if (unlocker != nullptr && game != nullptr) unlocker->ShowItem(game->level);
}

void Plan::UnLock() {
    Active(false, false, false, false, false, false, false);
    if (uiControl != nullptr) uiControl->isCheckUI = false;
}

bool Plan::ShowsQueueOf(const engine::GameObject& machine) const {
    if (gameObjectFinish.get() != &machine) return false;
    const engine::GameObject* queue = wait.get();
    return queue != nullptr && queue->activeInHierarchy();
}

void Plan::ShowQueue(engine::GameObject& machine, const Queue& process, int32_t slots) {
    if (queue != nullptr) queue->ChangedReceive(&machine, process, slots);
}

void Plan::Finish() {
    if (game == nullptr) return;
    engine::GameObject* target = gameObjectFinish.get();
    TimedObject* timed = target != nullptr ? target->getComponent<TimedObject>() : nullptr;
    // A timer that ran out while its count-down was shown (or an object with none) has nothing left to
    // buy: no rubies are taken and the panel closes.
    if (timed == nullptr || !timed->IsRunning()) {
        priceRuby = 0;
        UnLock();
        return;
    }
    const int32_t price = timed->FinishPrice();
    if (game->ruby < price) {
        if (buy != nullptr) buy->ShowPanelBuyRuby();
        return;
    }
    engine::sat::subFrom(game->ruby, price);
    timed->Finished();
    priceRuby = 0;
    // What was under way is done: the panel has nothing more to show of it.
    UnLock();
}

void Plan::ShowBarnCount(engine::GameObject* label, std::optional<ItemId> item) {
    barnCount_ = label != nullptr ? label->getComponent<engine::Text>() : nullptr;
    barnItem_ = item;
}

void Plan::ShowLabels() {
    setText(labelPriceRuby, std::to_string(priceRuby));
    if (barn != nullptr && barnItem_ && barnCount_ && barnCount_->gameObject().activeInHierarchy()) {
        const int32_t* count = barn->Count(*barnItem_);
        if (count != nullptr) setText(barnCount_, std::to_string(*count));
    }
    if (crop == nullptr) return;
    const auto crops = FarmItems::Crops();
    for (size_t i = 0; i < labelfoodplant.size() && i < crops.size(); ++i) {
        const int32_t* count = crop->Count(crops[i]);
        setText(labelfoodplant[i], std::to_string(count != nullptr ? *count : 0));
    }
}

bool Plan::TouchesFarmObject(engine::Vec2 world) const {
    const auto areas = engine().physics().overlapPointAll(world);
    // The dragged item under the finger is on its way out; it is no farm object.
    return std::any_of(areas.begin(), areas.end(), [](const engine::ContactArea* a) {
        return a->gameObject().getComponent<Item>() == nullptr;
    });
}

bool Plan::KeepsOpenOver(engine::Vec2 screen) const {
    // A touch on a popup, or one that has just opened a popup, is the popup's, not the farm's.
    if (TouchGuard::Locked()) return true;
    const engine::GameObject* hit = engine().ui().raycast(screen);
    if (hit == nullptr) return false;
    if (hit->getComponentInParent<DialogHandler>() != nullptr) return true;
    const engine::GameObject* queue = wait.get();
    return queue != nullptr && (hit == queue || hit->isDescendantOf(*queue));
}

bool Plan::OverBoard(engine::Vec2 screen) const {
    const engine::GameObject* hit = engine().ui().raycast(screen);
    const engine::GameObject* own = board.get();
    return hit != nullptr && own != nullptr && hit->isDescendantOf(*own);
}

void Plan::CloseOnEmptyTouch() {
    const engine::Input& input = engine().input();
    const engine::Vec2 pointer = input.pointerPosition();
    // A touch that begins on a popup or on the queue panel is theirs to the end, even when the popup it
    // closes is gone by the release: a slot bought through the queue's board is shown on the panel.
    if (input.pointerDown()) pressKeepsOpen_ = KeepsOpenOver(pointer);
    if (!input.pointerUp()) return;
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return;
    if (pressKeepsOpen_ || KeepsOpenOver(pointer) || OverBoard(pointer)) return;
    if (!TouchesFarmObject(camera->screenToWorld(pointer, engine().screen()))) UnLock();
}

}  // namespace game
