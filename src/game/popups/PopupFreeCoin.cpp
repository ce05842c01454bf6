/*
 * Runs the daily chest and the buttons beside it. Opening fits the board to the host's channels,
 * starts the star's pulse and reads today's claim. A tap on the chest or on sharing pays and
 * announces nothing by itself: it stores an action in _okCallback and closes, and Finish runs that
 * action after the exit. The claim is looked up by date at each check, so isCheckFreeCoin is only
 * as fresh as the last CheckFree.
 */
#include "game/popups/PopupFreeCoin.hpp"

#include <array>
#include <cstdio>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/popups/EventListener.hpp"
#include "game/services/AdmodRewardVideo.hpp"
#include "game/services/HostBridge.hpp"
#include "game/services/Vungle.hpp"

namespace game {
namespace {

void notice(std::string_view key) {
    const std::string text = Helper::GetText(key);
    if (BaseScene* scene = BaseScene::Instance()) scene->ShowNotifiSystem(text);
}

}  // namespace

// Zero padding gives each day one fixed spelling, which the store key needs: 5 March 2026 is
// "03/05/2026", its key "03/05/2026freeCoinSignIn". The ten characters and the terminator fit the
// 16 bytes.
std::string PopupFreeCoin::DateText(engine::DateTime day) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d/%02d/%04d", day.month(), day.day(), day.year());
    return text.data();
}

engine::DateTime PopupFreeCoin::Now() const {
    return engine().clock().nowLocal();
}

bool PopupFreeCoin::Claimed(engine::DateTime day) const {
    return engine().store().getInt(SignInKey(day)) != 0;
}

void PopupFreeCoin::awake() {
    MovingDialog::awake();
    theDate = DateText(Now());
}

void PopupFreeCoin::start() {
    EventListener::AddEvent(btnFreeGold.get(), [this] { OnFreeCoinClick(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    EventListener::AddEvent(btnShareFace.get(), [this] { OnShareFaceClick(); });
    EventListener::AddEvent(btnWatchVideoVungLe.get(), [this] { OnWatchVideoVungLeClick(); });
    EventListener::AddEvent(btnWatchRewardVideo.get(), [this] { OnWatchAdmodRewardVideoClick(); });
}

void PopupFreeCoin::Open() {
    ShowChannels();
    MovingDialog::Open();
    StartStar();
    CheckFree();
}

// With a channel the board is 600 wide and the chest stands at -140; with none it is 340 wide and
// the chest returns to 0, the middle. Both branches set the value, so a reopened popup follows
// channels that have changed.
void PopupFreeCoin::ShowChannels() {
    const HostChannels channels = HostBridge::Call(
        "getChannels", [](HostActivity& host) { return host.getChannels(); }, HostChannels{});
    const auto show = [](auto& ref, bool shown) {
        if (auto* o = ref.get()) o->gameObject().setActive(shown);
    };
    show(btnWatchRewardVideo, channels.rewardVideo);
    show(btnWatchVideoVungLe, channels.vungle);
    show(btnShareFace, channels.share);
    if (engine::GameObject* pay = videoPay.get()) pay->setActive(channels.AnyVideo());
    if (engine::GameObject* offers = offerColumn.get()) offers->setActive(channels.Any());
    if (auto* board = gameObject().getComponent<engine::RectTransform>())
        board->sizeDelta.x = channels.Any() ? kWide : kNarrow;
    if (engine::GameObject* chest = chestColumn.get()) {
        if (auto* rect = chest->getComponent<engine::RectTransform>())
            rect->anchoredPosition.x = channels.Any() ? kChestX : 0.0F;
    }
}

void PopupFreeCoin::StartStar() {
    engine::GameObject* s = star.get();
    if (s == nullptr) return;
    engine::TweenManager& tweens = engine().tweens();
    // The pulse loops until killed, so an earlier one goes first, or each opening would add
    // another. Killing can stop it in mid-swing, hence the scale set back to 1.
    tweens.kill(kStarTween);
    s->transform().setLocalScale({1, 1, 1});
    engine::Sequence& pulse = tweens.sequence(s);
    pulse.append(tweens.scale(*s, {1.3F, 1.3F, 1.3F}, 0.3)).append(tweens.scale(*s, {1, 1, 1}, 0.3));
    pulse.setLoops(-1);
    pulse.setId(kStarTween);
}

void PopupFreeCoin::onDisable() {
    engine().tweens().kill(kStarTween);
}

// The picture is the button's own image; the highlight is its first child, so the order of
// children matters.
void PopupFreeCoin::ShowChest(const std::string& sprite, bool highlight) {
    engine::Button* chest = btnFreeGold.get();
    if (chest == nullptr) return;
    if (auto* image = chest->gameObject().getComponent<engine::Image>()) image->sprite = sprite;
    if (engine::GameObject* first = chest->gameObject().child(0)) first->setActive(highlight);
}

void PopupFreeCoin::CheckFree() {
    // The day is today's, also on a farm left open past midnight.
    theDate = DateText(Now());
    isCheckFreeCoin = engine().store().getInt(theDate + kKeySuffix) == 0;
    ShowChest(isCheckFreeCoin ? sprFullCoin : sprClose, isCheckFreeCoin);
}

void PopupFreeCoin::OnFreeCoinClick() {
    // A second tap during the exit must not replace the action already waiting.
    if (closing()) return;
    // One day for both keys: today's is written, and the one before it goes.
    const engine::DateTime now = Now();
    CheckFree();
    if (isCheckFreeCoin) {
        ShowChest(sprOpenEmtry, false);
        // The day is captured at the tap: a chest tapped on 03/05 just before midnight is still
        // booked on 03/05 when the exit ends on 03/06.
        _okCallback = [this, now] { TakeChest(now); };
    } else {
        _okCallback = [] { notice(kRefusalNotice); };
    }
    Close();
}

void PopupFreeCoin::TakeChest(engine::DateTime day) {
    engine::KeyValueStore& store = engine().store();
    store.setInt(SignInKey(day), 1);
    // A player who claims daily thus keeps one key in the store, not one for each day. Going back
    // by date also crosses months: a claim on 03/01/2026 drops 02/28/2026.
    store.deleteKey(SignInKey(day.addDays(-1)));
    if (GameManager* g = GameManager::Instance()) {
        engine::sat::addTo(g->gold, kGold);
        engine::sat::addTo(g->ruby, kRuby);
        FarmJournal::Note(JournalKind::Reward, "FreeCoins", 1, kGold, 0);
    }
    BaseScene::CommitWithFarm();
    notice(kRewardNotice);
}

void PopupFreeCoin::OnShareFaceClick() {
    if (closing()) return;
    _okCallback = [] { notice(kShareNotice); };
    Close();
}

void PopupFreeCoin::OnWatchVideoVungLeClick() {
    if (Vungle* channel = Vungle::Instance()) channel->Show();
    Close();
}

void PopupFreeCoin::OnWatchAdmodRewardVideoClick() {
    if (AdmodRewardVideo* channel = AdmodRewardVideo::Instance()) channel->Show();
    Close();
}

void PopupFreeCoin::OnQuitClick() {
    // With no action left, Finish only hides the popup.
    _okCallback = nullptr;
    Close();
}

void PopupFreeCoin::Finish() {
    HideWithContainer();
    // The action runs once: a later closing that sets none (a video button) runs nothing.
    const engine::Action ok = std::move(_okCallback);
    // A moved-from action need not be empty, so it is cleared by hand, and before the call, so
    // that an action set by ok() itself survives.
    _okCallback = nullptr;
    if (ok) ok();
}

}  // namespace game
