#include "game/popups/FirstPlayHints.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/farm/Dat.hpp"
#include "game/orders/Car.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupOrDer.hpp"

namespace game {
namespace {

constexpr const char* kFadeTween = "hint";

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
            const PopupOrDer* order = PopupOrDer::Instance();
            return order != nullptr && order->gameObject().activeInHierarchy() &&
                   order->totalNumberVend >= PopupOrDer::kMaxUnits;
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
        shownFor_ += engine().time().deltaSeconds();
        if (shownFor_ >= kShowSeconds) Hide();
        return;
    }
    if (const std::optional<Hint> due = Due()) Show(*due);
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
