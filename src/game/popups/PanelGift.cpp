/*
 * Runs the daily gift box from arming to payout. Once the farm has settled, update arms the box if
 * today has not been paid; the first click opens it and sets the stars pulsing, the second pays
 * random gold, records the day and starts the coins and the floating amount. CountEnd then hides
 * the box after a wait. start must run before a burst, since Init records the resting places to
 * which BurstCoins and ResetPositionCoin send the coins.
 */
#include "game/popups/PanelGift.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/GameEvent.hpp"
#include "game/records/DataManager.hpp"

namespace game {
namespace {

engine::RectTransform* rectOf(engine::GameObject* o) {
    return o != nullptr ? o->getComponent<engine::RectTransform>() : nullptr;
}

// Ten characters of the local time's text serve as the day's key, for the check and the save
// alike.
std::string today(engine::Engine& e) {
    return e.clock().nowLocal().toText().substr(0, 10);
}

}  // namespace

void PanelGift::start() {
    if (engine::GameObject* glow = effectGift.get()) glow->setActive(false);
    if (engine::Text* t = txtAddGold.get()) t->text.clear();
    for (const auto& star : listStar) {
        if (engine::GameObject* s = star.get()) s->setActive(false);
    }
    if (engine::GameObject* box = btnGift.get()) {
        if (auto* button = box->getComponent<engine::Button>())
            EventListener::AddEvent(button, [this] { OnGiftClick(); });
    }
    Init();
}

void PanelGift::update() {
    // Armed once, when the farm has settled after it opened, and only on a day it has not paid.
    if (armChecked_ || !GameEvent::FarmSettled()) return;
    // Set even when today is paid, so the question is asked once and a date that changes later
    // arms nothing here.
    armChecked_ = true;
    if (!PaidToday()) RunEffectGift();
}

void PanelGift::Init() {
    // Sized to listCoin and filled with zeros, so a coin without a rectangle keeps its index and
    // the others stay matched to theirs.
    listPositionX.assign(listCoin.size(), 0.0F);
    listPositionY.assign(listCoin.size(), 0.0F);
    for (size_t i = 0; i < listCoin.size(); ++i) {
        if (const engine::RectTransform* r = rectOf(listCoin[i].get())) {
            listPositionX[i] = r->anchoredPosition.x;
            listPositionY[i] = r->anchoredPosition.y;
        }
    }
}

bool PanelGift::PaidToday() const {
    return DataManager::GiftPaidOn(today(engine()));
}

bool PanelGift::Shown() const {
    const engine::GameObject* box = btnGift.get();
    return box != nullptr && box->activeInHierarchy();
}

void PanelGift::RunEffectGift() {
    ShowBox("ui:GiftBox");
    if (engine::GameObject* glow = effectGift.get()) glow->setActive(true);
    isRunEffect = true;
}

void PanelGift::ShowBox(const std::string& sprite) {
    engine::GameObject* box = btnGift.get();
    if (box == nullptr) return;
    box->setActive(true);
    if (auto* image = box->getComponent<engine::Image>()) image->sprite = sprite;
}

void PanelGift::OnGiftClick() {
    // Clicks count only after RunEffectGift; a third or later click fails the countClick test
    // below, so the box pays at most once.
    if (!isRunEffect) return;
    ++countClick;
    if (countClick == 1) {
        ShowBox(listHopQua[1]);
        RunStar();
        return;
    }
    // The day is asked again, as it may have been paid between arming and this click.
    if (countClick != 2 || PaidToday()) return;
    const int32_t gold = Utils::Random(kLeastGold, kMostGold);
    ShowMessangeEvent(Utils::Gain(gold) + "$");
    startRoutine(CountEnd());
    ShowBox(listHopQua[0]);
    if (engine::GameObject* glow = effectGift.get()) glow->setActive(false);
    if (GameManager* game = GameManager::Instance()) {
        engine::sat::addTo(game->gold, gold);
        FarmJournal::Note(JournalKind::Reward, "GiftBox", 1, gold, 0);
    }
    DataManager::SaveGiftDay(today(engine()));
    for (const auto& star : listStar) {
        if (engine::GameObject* s = star.get()) {
            // The star's pulse loops without end, so it has to be killed here; hiding the star is
            // not what stops it.
            engine().tweens().killTarget(*s);
            s->setActive(false);
        }
    }
}

void PanelGift::RunStar() {
    engine::TweenManager& tweens = engine().tweens();
    for (const auto& star : listStar) {
        engine::GameObject* s = star.get();
        if (s == nullptr) continue;
        s->setActive(true);
        engine::Sequence& pulse = tweens.sequence(s);
        // One beat lasts 0.6 seconds: 0.3 up to 2.3 and 0.3 back to 2.0.
        pulse.append(tweens.scale(*s, {2.3F, 2.3F, 2.3F}, 0.3))
            .append(tweens.scale(*s, {2.0F, 2.0F, 2.0F}, 0.3));
        pulse.setLoops(-1);
    }
}

void PanelGift::ShowMessangeEvent(const std::string& msg) {
    engine::Text* text = txtAddGold.get();
    if (text == nullptr) return;
    text->text = msg;
    // An earlier run ends with the text faded to 0 and scaled to 0, so both are put back before it
    // shows again.
    text->color.a = 1.0F;
    if (engine::RectTransform* burst = rectOf(effectGold.get())) burst->anchoredPosition = {0, 0};
    if (engine::GameObject* burst = effectGold.get()) burst->setActive(true);
    BurstCoins();
    engine::TweenManager& tweens = engine().tweens();
    engine::RectTransform* rect = rectOf(&text->gameObject());
    if (rect == nullptr) return;
    text->gameObject().transform().setLocalScale({1, 1, 1});
    engine::Sequence& rise = tweens.sequence(&text->gameObject());
    rise.append(tweens.anchorPositionY(*rect, rect->anchoredPosition.y + kFloatUp, 1.0))
        .append(tweens.fade(*text, 0.0F, 0.3));
    // The text may be destroyed while it floats, so the callbacks hold a Ref and check it. Rise,
    // fade and shrink take 1.0 + 0.3 + 0.1 = 1.4 seconds before the words are cleared.
    rise.onComplete([ref = engine::Ref<engine::Text>(text)] {
        engine::Text* t = ref.get();
        if (t == nullptr) return;
        t->engine().tweens().scale(t->gameObject(), {0, 0, 0}, 0.1).onComplete([ref] {
            if (engine::Text* done = ref.get()) done->text.clear();
        });
    });
}

void PanelGift::BurstCoins() {
    // The coins leap out of the box to their places around it.
    engine::TweenManager& tweens = engine().tweens();
    for (size_t i = 0; i < listCoin.size() && i < listPositionX.size(); ++i) {
        engine::RectTransform* r = rectOf(listCoin[i].get());
        if (r == nullptr) continue;
        r->anchoredPosition = {0, 0};
        // Coins leave 0.04 seconds apart: the one at index 5 starts at 0.2 and lands at 0.65.
        tweens.anchorPosition(*r, {listPositionX[i], listPositionY[i]}, 0.45)
            .setDelay(0.04 * static_cast<double>(i));
    }
}

engine::Routine PanelGift::CountEnd() {
    co_await engine::WaitSeconds{kCoinsShowSeconds};
    ResetPositionCoin();
    // The opened box has given what it held.
    if (engine::GameObject* box = btnGift.get()) box->setActive(false);
}

void PanelGift::ResetPositionCoin() {
    for (size_t i = 0; i < listCoin.size() && i < listPositionX.size(); ++i) {
        if (engine::RectTransform* r = rectOf(listCoin[i].get()))
            r->anchoredPosition = {listPositionX[i], listPositionY[i]};
    }
    if (engine::GameObject* burst = effectGold.get()) burst->setActive(false);
}

}  // namespace game
