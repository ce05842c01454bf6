/*
 * Shows a new player one short hint at a time on a ribbon and moves a hand to the thing it speaks
 * of. Each frame update asks Due for the first unshown kind whose moment holds, and Stand must
 * find the ribbon a free place before Show may run, as Show spends the hint for good. While a hint
 * is on, Tick runs its clock, and Point comes last to set the hand. The ribbon's overlap test
 * reads open_, so CollectOpen has to run before StandAt or FreeOfOpen.
 */
#include "game/popups/FirstPlayHints.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiWalk.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/Car.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/MoveItemPlan.hpp"
#include "game/popups/PanelAnchor.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupOrDer.hpp"

namespace game {
namespace {

// One id for the fades of the text and the back, so that Show can stop both with a single kill.
constexpr const char* kFadeTween = "hint";
// The share of a farm object's picture box, on each side, that shows no part of it.
constexpr float kObjectMargin = 0.15F;

// A hint without an entry in the table falls back on the first kind, so the table must not be
// empty.
const HintKind& KindOf(Hint hint) {
    for (const HintKind& kind : HintKinds::All()) {
        if (kind.hint == hint) return kind;
    }
    return HintKinds::All().front();
}

// A set reference is not enough: the part may exist but be switched off, itself or through a
// parent.
bool shows(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeInHierarchy();
}

bool empty(const Dat& plot) {
    return !plot.state;
}

// Both flags are needed, so no plot counts as empty and ripe at once.
bool ripe(const Dat& plot) {
    return plot.state && plot.statePlant;
}

// The first entry of the menu shown in `part`: what the player drags out of it.
const engine::GameObject* firstEntry(const engine::GameObject& part) {
    for (const engine::GameObject* child : part.children()) {
        // A hidden branch is skipped whole, as nothing below it is in sight either.
        if (!child->activeInHierarchy()) continue;
        // The search goes depth first: a child that is itself an entry wins over what lies below
        // it, and its whole branch is searched before its next sibling.
        if (child->getComponent<MoveItemPlan>() != nullptr) return child;
        if (const engine::GameObject* below = firstEntry(*child)) return below;
    }
    return nullptr;
}

}  // namespace

// No hint is on yet, so a ribbon that was built active is faded out and an inactive one is left
// alone.
void FirstPlayHints::start() {
    Hide();
}

bool FirstPlayHints::Shown(Hint hint) const {
    return engine().store().getInt(std::string(KindOf(hint).storeKey)) != 0;
}

// The index counts all children of the pool, hidden ones included, so it can be handed straight to
// child(). A start past the end gives nothing, which ends the loop in PointAt.
std::optional<size_t> FirstPlayHints::FirstPlot(bool (*wanted)(const Dat&), size_t from) const {
    const engine::GameObject* pool = plots.get();
    if (pool == nullptr) return std::nullopt;
    for (size_t i = from; i < pool->childCount(); ++i) {
        const engine::GameObject* plot = pool->child(i);
        const Dat* dat = plot->getComponent<Dat>();
        if (plot->activeInHierarchy() && dat != nullptr && wanted(*dat)) return i;
    }
    return std::nullopt;
}

bool FirstPlayHints::FirstStep() const {
    // Before the new farm's first level the level-up board is still to come; past it, the player knows.
    if (game == nullptr || game->level != 1 || UiControl::isShowReward) return false;
    if (ui == nullptr || ui->isLockUI || ui->isCheckUI) return false;
    // Once the seed hint has shown, the player has found the seed menu, so the hint that leads
    // there is no longer due.
    return plan != nullptr && !plan->Shows() && !Shown(Hint::Seeds) && FirstPlot(empty).has_value();
}

// The cases look at things as they are now and keep nothing, so a moment can pass and come back
// between frames; Due adds the test of the flag. A watched object that is not set makes its moment
// false.
bool FirstPlayHints::MomentOf(Hint hint) const {
    switch (hint) {
        case Hint::Plots:
            return FirstStep();
        case Hint::Seeds:
            return plan != nullptr && shows(plan->dat);
        case Hint::Sickle:
            return FirstPlot(ripe).has_value();
        case Hint::FullOrder: {
            // Full and not sent yet, whether its board shows or waits closed.
            const PopupOrDer* o = order.get();
            return o != nullptr && o->totalNumberVend >= PopupOrDer::kMaxUnits;
        }
        case Hint::TruckBack:
            // Being home is not enough: a truck with goldVend at 0 brings no hint.
            return car != nullptr && !car->OnTrip() && car->goldVend > 0;
        case Hint::Machine:
            return plan != nullptr && shows(plan->maymoc);
        case Hint::Pen:
            return plan != nullptr && shows(plan->thucan);
    }
    return false;
}

// The order of the table is the priority. When a ripe crop and a full order are both due in one
// frame, the kind listed first is returned and the other waits its turn.
std::optional<Hint> FirstPlayHints::Due() const {
    for (const HintKind& kind : HintKinds::All()) {
        if (!Shown(kind.hint) && MomentOf(kind.hint)) return kind.hint;
    }
    return std::nullopt;
}

std::optional<FirstPlayHints::Pointee> FirstPlayHints::OnScreen(std::string target,
                                                                engine::Vec2 screen) const {
    const engine::Vec2 size = engine().screen().size();
    // NaN has to be caught first: it would slip through the range test below, where each
    // comparison with it is false. The edges themselves count as on the screen.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return std::nullopt;
    if (screen.x < 0.0F || screen.y < 0.0F || screen.x > size.x || screen.y > size.y) return std::nullopt;
    return Pointee{std::move(target), screen};
}

// The position goes through the main camera, so the same object can be pointed at in one frame and
// be off the screen in the next, once the view moves.
std::optional<FirstPlayHints::Pointee> FirstPlayHints::OnFarm(std::string target,
                                                              const engine::GameObject& object) const {
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr || !object.activeInHierarchy()) return std::nullopt;
    return OnScreen(std::move(target),
                    camera->worldToScreen(object.transform().position().xy(), engine().screen()));
}

std::optional<FirstPlayHints::Pointee> FirstPlayHints::PanelObject() const {
    const auto* anchor = plan != nullptr ? plan->gameObject().getComponent<PanelAnchor>() : nullptr;
    // A width of 0 stands for no panel, as in CollectOpen.
    if (anchor == nullptr || anchor->OnScreen().width <= 0.0F) return std::nullopt;
    const engine::Rect o = anchor->ObjectOnScreen();
    std::optional<Pointee> p = OnScreen("panel", {o.x + o.width * 0.5F, o.y + o.height * 0.5F});
    // The first menu that shows an entry with a rectangle turns the point into a drag, which
    // Fingertip tells by `from` not being empty. Without such an entry the hand bobs over the
    // middle of the object.
    for (const engine::Ref<engine::GameObject>* part : {&plan->dat, &plan->thucan, &plan->maymoc}) {
        const engine::GameObject* entry = shows(*part) ? firstEntry(**part) : nullptr;
        const auto* rect = entry != nullptr ? entry->getComponent<engine::RectTransform>() : nullptr;
        if (p && rect != nullptr) {
            p->from = "panel:" + entry->name();
            p->start = rect->screenCentre();
            break;
        }
    }
    return p;
}

std::optional<FirstPlayHints::Pointee> FirstPlayHints::SendButton() const {
    const PopupOrDer* o = order.get();
    // When the order's board is closed, or its button has no rectangle, the hand falls back on the
    // order board on the farm.
    if (o != nullptr && o->gameObject().activeInHierarchy() && o->btnCheck) {
        if (const auto* rect = o->btnCheck->gameObject().getComponent<engine::RectTransform>())
            return OnScreen("ui:PopupOrDer/btnCheck", rect->screenCentre());
    }
    return orderBoard ? OnFarm("orderboard", *orderBoard) : std::nullopt;
}

std::optional<FirstPlayHints::Pointee> FirstPlayHints::PointAt(Hint hint) const {
    const auto plot = [this](bool (*wanted)(const Dat&)) -> std::optional<Pointee> {
        // The first such plot in sight: the view may have been moved off the first ones.
        for (std::optional<size_t> i = FirstPlot(wanted); i; i = FirstPlot(wanted, *i + 1)) {
            const std::string target = std::string(PoolTable::Of(PoolTable::Id::Plots).target) + ":";
            // The pool can be dereferenced here because FirstPlot gives an index only when there
            // is one.
            if (std::optional<Pointee> p = OnFarm(target + std::to_string(*i), *plots->child(*i))) return p;
        }
        return std::nullopt;
    };
    switch (hint) {
        case Hint::Plots:
            return plot(empty);
        case Hint::Sickle:
            return plot(ripe);
        case Hint::Seeds:
        case Hint::Machine:
        case Hint::Pen:
            return PanelObject();
        case Hint::FullOrder:
            return SendButton();
        case Hint::TruckBack:
            return car != nullptr ? OnFarm("truck", car->gameObject()) : std::nullopt;
    }
    return std::nullopt;
}

void FirstPlayHints::update() {
    if (!engine().featureOn(kFeature)) {
        // Turned off in the settings while a hint shows: it goes at once, and its hand with it.
        if (!showing) return;
        Hide();
        Point();
        return;
    }
    // Due leaves out the kinds already shown, so `next` cannot be the hint now on the ribbon. With
    // nothing else due the present hint stays and runs out its time.
    if (showing && (KindOf(*showing).staysWhileDue || !MomentOf(*showing))) {
        // A hint whose moment has passed, or one that would stay, gives way at once to the next one due.
        const std::optional<Hint> next = Due();
        // Stand is asked before Show because Show flags the hint at once. Without room the new
        // hint stays unshown and is asked for again in the next frame.
        if (next && Stand()) Show(*next);
    }
    if (showing) {
        // Leaving out Tick is what stops the clock: an ordinary hint 2 seconds old when both
        // places are covered still has 4 of its 6 seconds to go when one clears.
        if (Stand()) Tick();
    } else if (const std::optional<Hint> due = Due(); due && Stand()) {
        Show(*due);
    }
    Point();
}

void FirstPlayHints::Tick() {
    // A hint that stays while due counts its time only once its moment has passed.
    if (!KindOf(*showing).staysWhileDue || !MomentOf(*showing)) shownFor_ += engine().time().deltaSeconds();
    // Hide empties `showing`, so it must not be dereferenced past this line.
    if (shownFor_ >= kShowSeconds) Hide();
}

bool FirstPlayHints::UnderABoard(const Pointee& p) const {
    // A control of a board is pointed at on it.
    if (p.target.starts_with("ui:")) return false;
    // A list of the boards alone is needed: open_ also holds the panel's object, which the hand
    // has to be able to point at.
    std::vector<engine::Rect> boards;
    AddBoards(boards);
    return std::any_of(boards.begin(), boards.end(),
                       [&p](const engine::Rect& r) { return r.contains(p.screen); });
}

void FirstPlayHints::Point() {
    // InSight is false without a hint, so `showing` can be dereferenced. It is also false while
    // the ribbon waits for room, which takes the hand away with it.
    pointing = InSight() ? PointAt(*showing) : std::nullopt;
    if (pointing && UnderABoard(*pointing)) pointing.reset();
    engine::Image* h = hand.get();
    if (h == nullptr) return;
    h->gameObject().setActive(pointing.has_value());
    auto* rect = h->gameObject().getComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    if (!pointing || canvas == nullptr) return;
    const float f = canvas->scaleFactor();
    const engine::Vec2 half = engine().screen().size() * 0.5F;
    // The fingertip is at the hand's bottom edge.
    const engine::Vec2 tip = Fingertip(*pointing, f);
    // Screen pixels run down from the top left and interface units up from the middle, so y is
    // turned over and both are divided by the scale. On a 1280 by 720 screen at scale 2, a tip at
    // (960, 180) gives (160, 90).
    rect->anchoredPosition = {(tip.x - half.x) / f, (half.y - tip.y) / f};
}

engine::Vec2 FirstPlayHints::Fingertip(const Pointee& p, float scale) const {
    const double now = engine().time().time();
    if (p.from.empty()) {
        // 1 - cos runs from 0 to 2 and is halved, so the hand rises from the point and comes back
        // to it, never below. At scale 2 the top of the bob is 12 * 2 = 24 pixels up.
        const double turn = 2.0 * std::numbers::pi * kBobsPerSecond * now;
        return {p.screen.x, p.screen.y - kBob * scale * 0.5F * static_cast<float>(1.0 - std::cos(turn))};
    }
    // A fifth of the round on the entry, three fifths on the way (easing in and out), a fifth on the object.
    const double phase = std::fmod(now, kDragSeconds) / kDragSeconds;
    // The clamp makes the two rests: t is 0 up to phase 0.2 and 1 from 0.8 on. At 0.7 seconds into
    // the 2 second round the phase is 0.35, `way` is 0.25 and t is about 0.16.
    const double way = std::clamp((phase - 0.2) / 0.6, 0.0, 1.0);
    const auto t = static_cast<float>(way * way * (3.0 - 2.0 * way));
    return {p.start.x + (p.screen.x - p.start.x) * t, p.start.y + (p.screen.y - p.start.y) * t};
}

void FirstPlayHints::CollectOpen() {
    open_.clear();
    if (plan != nullptr) {
        const auto* anchor = plan->gameObject().getComponent<PanelAnchor>();
        const engine::Rect panel = anchor != nullptr ? anchor->OnScreen() : engine::Rect{};
        if (panel.width > 0.0F) {
            open_.push_back(panel);
            // The object the panel serves is where the hint sends the player; its picture's box, less
            // the margins round what it shows.
            const engine::Rect o = anchor->ObjectOnScreen();
            // A box 200 wide at x 100 blocks only from 130 to 270: 30 comes off each side and 140
            // is left.
            open_.push_back({o.x + o.width * kObjectMargin, o.y + o.height * kObjectMargin,
                             o.width * (1.0F - 2.0F * kObjectMargin),
                             o.height * (1.0F - 2.0F * kObjectMargin)});
        }
    }
    AddBoards(open_);
}

// Boards are added to the list without clearing it, so CollectOpen can put the panel in first. A
// board is known by the DialogHandler beside its rectangle.
void FirstPlayHints::AddBoards(std::vector<engine::Rect>& into) const {
    for (const engine::Canvas* canvas : engine().ui().canvasesInDrawOrder()) {
        engine::UiWalk::visit(*canvas, [&into](const engine::UiNode& node) {
            const auto* board = node.object->getComponent<engine::RectTransform>();
            if (board != nullptr && node.object->getComponent<DialogHandler>() != nullptr)
                into.push_back(board->screenBounds());
        });
    }
}

// The ribbon is moved first and measured after, since the pixel bounds come from its own
// rectangle. It stays there even when the answer is false, so the caller has to put it back.
bool FirstPlayHints::StandAt(const UiBox& place) {
    auto* rect = ribbon ? ribbon->getComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    rect->anchorMin = rect->anchorMax = rect->pivot = place.anchor;
    rect->anchoredPosition = place.position;
    rect->sizeDelta = place.size;
    return FreeOfOpen(rect->screenBounds());
}

bool FirstPlayHints::InSight() const {
    return showing && ribbon && ribbon->activeInHierarchy();
}

// A ribbon out of sight covers nothing, so the answer is yes. The list is collected again because
// open_ may date from an earlier frame.
bool FirstPlayHints::Clear() {
    if (!InSight()) return true;
    const auto* rect = ribbon->getComponent<engine::RectTransform>();
    CollectOpen();
    return rect == nullptr || FreeOfOpen(rect->screenBounds());
}

bool FirstPlayHints::FreeOfOpen(const engine::Rect& here) const {
    return std::none_of(open_.begin(), open_.end(), [&here](const engine::Rect& r) {
        // Boxes overlap only if they do so on both axes. The comparisons are strict, so a ribbon
        // ending at y 50 is free of a board starting at 50.
        return here.x < r.xMax() && r.x < here.xMax() && here.y < r.yMax() && r.y < here.yMax();
    });
}

bool FirstPlayHints::Stand() {
    engine::GameObject* r = ribbon.get();
    auto* rect = r != nullptr ? r->getComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    CollectOpen();
    const UiBox now{rect->anchorMin, rect->anchoredPosition, rect->sizeDelta, rect->pivot};
    // The present place is tried first, so the ribbon does not jump back to the preferred one when
    // that clears, but moves only when its own is taken.
    bool free = StandAt(now);
    for (size_t i = 0; i < kPlaces.size() && !free; ++i)
        free = StandAt(kPlaces[i]);
    // The tries have moved the ribbon, so it goes back to where it was.
    if (!free) StandAt(now);
    // While nothing is free the ribbon is out of sight, its hint waiting.
    if (showing) r->setActive(free);
    return free;
}

void FirstPlayHints::Show(Hint hint) {
    const HintKind& kind = KindOf(hint);
    // The flag is kept at once: a hint that has shown never shows again, whatever becomes of this visit.
    engine::KeyValueStore& store = engine().store();
    store.setInt(std::string(kind.storeKey), 1);
    store.save();
    shown_.insert(hint);
    showing = hint;
    shownFor_ = 0.0;
    // A hint may come while the last one is still fading. Those tweens have to go before the
    // alphas are set to 1, or they would draw the new text down to 0 and switch the ribbon off.
    engine().tweens().kill(kFadeTween);
    if (engine::Text* t = txtHint.get()) {
        t->text = Helper::GetText(kind.text);
        t->color.a = 1.0F;
    }
    if (engine::Image* b = back.get()) b->color.a = 1.0F;
    if (engine::Image* h = hand.get()) h->color.a = 1.0F;
    if (engine::GameObject* r = ribbon.get()) r->setActive(true);
}

void FirstPlayHints::Hide() {
    // Emptied before the fade starts, so the hint counts as gone at once and the next Point takes
    // the hand away, while the ribbon needs another 0.4 seconds to fade.
    showing.reset();
    engine::GameObject* r = ribbon.get();
    // A ribbon that is already off, as when its hint was waiting for room, has nothing to fade.
    if (r == nullptr || !r->activeSelf()) return;
    engine::TweenManager& tweens = engine().tweens();
    if (engine::Text* t = txtHint.get()) tweens.fade(*t, 0.0F, kFadeSeconds).setId(kFadeTween);
    if (engine::Image* b = back.get()) {
        tweens.fade(*b, 0.0F, kFadeSeconds)
            .setId(kFadeTween)
            .onComplete([ref = engine::Ref<engine::GameObject>(r)] {
                // The reference is asked again because the ribbon may have been destroyed during
                // the fade.
                if (engine::GameObject* o = ref.get()) o->setActive(false);
            });
    }
}

}  // namespace game
