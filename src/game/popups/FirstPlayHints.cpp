#include "game/popups/FirstPlayHints.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiWalk.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/farm/Dat.hpp"
#include "game/orders/Car.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/PanelAnchor.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupOrDer.hpp"

namespace game {
namespace {

constexpr const char* kFadeTween = "hint";
// The share of a farm object's picture box, on each side, that shows no part of it.
constexpr float kObjectMargin = 0.15F;

const HintKind& KindOf(Hint hint) {
    for (const HintKind& kind : HintKinds::All()) {
        if (kind.hint == hint) return kind;
    }
    return HintKinds::All().front();
}

bool shows(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeInHierarchy();
}

bool anyRipePlot(const engine::Scene& scene) {
    const engine::GameObject* plots = scene.findPath(PoolTable::Path(PoolTable::Of(PoolTable::Id::Plots)));
    if (plots == nullptr) return false;
    for (const engine::GameObject* plot : plots->children()) {
        const Dat* dat = plot->getComponent<Dat>();
        if (plot->activeInHierarchy() && dat != nullptr && dat->state && dat->statePlant) return true;
    }
    return false;
}

}  // namespace

void FirstPlayHints::start() {
    Hide();
}

bool FirstPlayHints::Shown(Hint hint) const {
    return engine().store().getInt(std::string(KindOf(hint).storeKey)) != 0;
}

bool FirstPlayHints::MomentOf(Hint hint) const {
    const Plan* plan = Plan::Instance();
    switch (hint) {
        case Hint::Seeds:
            return plan != nullptr && shows(plan->dat);
        case Hint::Sickle:
            return anyRipePlot(gameObject().scene());
        case Hint::FullOrder: {
            // Full and not sent yet, whether its board shows or waits closed.
            const PopupOrDer* order = PopupOrDer::Instance();
            return order != nullptr && order->totalNumberVend >= PopupOrDer::kMaxUnits;
        }
        case Hint::TruckBack: {
            const Car* car = Car::Instance();
            return car != nullptr && !car->OnTrip() && car->goldVend > 0;
        }
        case Hint::Machine:
            return plan != nullptr && shows(plan->maymoc);
        case Hint::Pen:
            return plan != nullptr && shows(plan->thucan);
    }
    return false;
}

std::optional<Hint> FirstPlayHints::Due() const {
    for (const HintKind& kind : HintKinds::All()) {
        if (!Shown(kind.hint) && MomentOf(kind.hint)) return kind.hint;
    }
    return std::nullopt;
}

void FirstPlayHints::update() {
    if (!engine().featureOn(kFeature)) return;
    if (showing) {
        if (!Stand()) return;
        shownFor_ += engine().time().deltaSeconds();
        if (shownFor_ >= kShowSeconds) Hide();
        return;
    }
    const std::optional<Hint> due = Due();
    if (due && Stand()) Show(*due);
}

void FirstPlayHints::CollectOpen() {
    open_.clear();
    if (const Plan* plan = Plan::Instance()) {
        const auto* anchor = plan->gameObject().getComponent<PanelAnchor>();
        const engine::Rect panel = anchor != nullptr ? anchor->OnScreen() : engine::Rect{};
        if (panel.width > 0.0F) {
            open_.push_back(panel);
            // The object the panel serves is where the hint sends the player; its picture's box, less
            // the margins round what it shows.
            const engine::Rect o = anchor->ObjectOnScreen();
            open_.push_back({o.x + o.width * kObjectMargin, o.y + o.height * kObjectMargin,
                             o.width * (1.0F - 2.0F * kObjectMargin),
                             o.height * (1.0F - 2.0F * kObjectMargin)});
        }
    }
    for (const engine::Canvas* canvas : engine().ui().canvasesInDrawOrder()) {
        engine::UiWalk::visit(*canvas, [this](const engine::UiNode& node) {
            const auto* board = node.object->getComponent<engine::RectTransform>();
            if (board != nullptr && node.object->getComponent<DialogHandler>() != nullptr)
                open_.push_back(board->screenBounds());
        });
    }
}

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

bool FirstPlayHints::Clear() {
    if (!InSight()) return true;
    const auto* rect = ribbon->getComponent<engine::RectTransform>();
    CollectOpen();
    return rect == nullptr || FreeOfOpen(rect->screenBounds());
}

bool FirstPlayHints::FreeOfOpen(const engine::Rect& here) const {
    return std::none_of(open_.begin(), open_.end(), [&here](const engine::Rect& r) {
        return here.x < r.xMax() && r.x < here.xMax() && here.y < r.yMax() && r.y < here.yMax();
    });
}

bool FirstPlayHints::Stand() {
    engine::GameObject* r = ribbon.get();
    auto* rect = r != nullptr ? r->getComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    CollectOpen();
    const UiBox now{rect->anchorMin, rect->anchoredPosition, rect->sizeDelta, rect->pivot};
    bool free = StandAt(now);
    for (size_t i = 0; i < kPlaces.size() && !free; ++i)
        free = StandAt(kPlaces[i]);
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
    engine().tweens().kill(kFadeTween);
    if (engine::Text* t = txtHint.get()) {
        t->text = std::string(kind.text);
        t->color.a = 1.0F;
    }
    if (engine::Image* b = back.get()) b->color.a = 1.0F;
    if (engine::GameObject* r = ribbon.get()) r->setActive(true);
}

void FirstPlayHints::Hide() {
    showing.reset();
    engine::GameObject* r = ribbon.get();
    if (r == nullptr || !r->activeSelf()) return;
    engine::TweenManager& tweens = engine().tweens();
    if (engine::Text* t = txtHint.get()) tweens.fade(*t, 0.0F, kFadeSeconds).setId(kFadeTween);
    if (engine::Image* b = back.get()) {
        tweens.fade(*b, 0.0F, kFadeSeconds)
            .setId(kFadeTween)
            .onComplete([ref = engine::Ref<engine::GameObject>(r)] {
                if (engine::GameObject* o = ref.get()) o->setActive(false);
            });
    }
}

}  // namespace game
