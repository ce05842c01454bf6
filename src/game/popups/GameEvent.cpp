/*
 * Marks holidays and the very first play. At the start CheckEvent puts a question on a holiday,
 * and its callback sets off the event of the stay. The greeting takes a path of its own: update
 * waits until the farm is settled and runs CheckDateEvent once, which picks the welcome or the
 * holiday's greeting, and a routine shows it on the banner after a delay. The flags are written
 * before the banner is scheduled, so they do not tell whether it was seen.
 */
#include "game/popups/GameEvent.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/HolidayKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/GameManager.hpp"
#include "game/events/HomeStay.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/records/DataManager.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kBannerPlace{0.0F, 7.0F};
constexpr engine::Vec2 kBannerAway{0.0F, 1000.0F};

// Takes null, so that an unset banner can be passed straight in.
engine::Text* textOf(engine::GameObject* banner) {
    return banner != nullptr ? banner->getComponent<engine::Text>() : nullptr;
}

void placeBanner(engine::GameObject& banner, engine::Vec2 at) {
    if (auto* rect = banner.getComponent<engine::RectTransform>()) rect->anchoredPosition = at;
}

}  // namespace

void GameEvent::awake() {
    instance_ = this;
    // Bounded by both lists, so a slot without a holiday keeps what it holds.
    for (size_t i = 0; i < listEvent.size() && i < HolidayKinds::All().size(); ++i)
        listEvent[i] = std::string(HolidayKinds::All()[i].key);
}

void GameEvent::start() {
    if (engine::Text* t = textOf(effectEvent.get())) t->text.clear();
    // Read before any greeting, as a show changes the banner's scale.
    if (const engine::GameObject* banner = effectEvent.get()) bannerScale_ = banner->transform().localScale();
    CheckEvent();
}

void GameEvent::update() {
    if (greetingChecked_ || !FarmSettled()) return;
    // Set whatever the check finds, so a day without a holiday is not looked up again each frame.
    greetingChecked_ = true;
    CheckDateEvent();
}

bool GameEvent::FarmSettled() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->level >= 1 && !TouchGuard::Locked() && !TouchGuard::RewardShowing();
}

void GameEvent::CheckEvent() {
    const engine::DateTime today = engine().clock().nowLocal();
    const HolidayKind* holiday = HolidayKinds::On(today.day(), today.month());
    if (holiday == nullptr || gameScene == nullptr) return;
    // No flag is read or written here, so the question comes at each start on a holiday. The stay
    // is looked up again in the callback, as it may be gone by then.
    gameScene->ShowHolidayQuestion(Helper::GetText(holiday->notice), [show = engine::Ref<HomeStay>(stay)] {
        if (HomeStay* s = show.get()) s->EventPhaoHoa();
    });
}

void GameEvent::CheckDateEvent() {
    // The first play gets the welcome alone. The holiday's flag is left as it was, so a holiday on
    // that day can still greet at a later start.
    if (DataManager::IsFirstPlay() == 0) {
        DataManager::SaveFirstPlay(1);
        ScheduleGreeting(Helper::GetText(HolidayKinds::kWelcome));
        return;
    }
    const engine::DateTime today = engine().clock().nowLocal();
    const HolidayKind* holiday = HolidayKinds::On(today.day(), today.month());
    if (holiday == nullptr) return;
    // The flag holds the year of the last greeting, so each holiday greets once a year.
    if (DataManager::Get(holiday->key) == today.year()) return;
    DataManager::Set(holiday->key, today.year());
    // Compared by address, so On must point into All(). With a copy all five would be false, and
    // the year just written would be reset to 0.
    const auto is = [holiday](size_t i) { return holiday == &HolidayKinds::All()[i]; };
    SetEventAllStatus(is(0), is(1), is(2), is(3), is(4));
    ScheduleGreeting(Helper::GetText(holiday->greeting));
}

void GameEvent::SetEventAllStatus(bool isNewYear, bool isValentine, bool isWomenDay,
                                  bool isInternationalLabour, bool isNoel) {
    // One entry for each kind, in the order of All(), which the loop walks to its end: a kind
    // added there needs an entry here. A flag of 0 matches no year, so that holiday greets when
    // its day comes.
    const bool keep[] = {isNewYear, isValentine, isWomenDay, isInternationalLabour, isNoel};
    for (size_t i = 0; i < HolidayKinds::All().size(); ++i) {
        if (!keep[i]) DataManager::Set(HolidayKinds::All()[i].key, 0);
    }
}

void GameEvent::ScheduleGreeting(std::string_view msg) {
    isStartGameEvent = true;
    // The text is copied into a parameter the coroutine keeps over the wait; a view might outlive
    // what it looks at.
    startRoutine(WaitToStartNotifie(std::string(msg)));
}

engine::Routine GameEvent::WaitToStartNotifie(std::string msg) {
    co_await engine::WaitSeconds{kGreetingAfterSeconds};
    ShowMessangeEvent(msg);
}

void GameEvent::ShowMessangeEvent(const std::string& msg) {
    engine::GameObject* banner = effectEvent.get();
    engine::Text* text = textOf(banner);
    if (banner == nullptr || text == nullptr) return;
    banner->setActive(true);
    placeBanner(*banner, kBannerPlace);
    // A banner shown before ends shrunk away; each one starts from the scene's size.
    banner->transform().setLocalScale(bannerScale_);
    text->text = msg;
    text->color.a = 1.0F;
    engine::TweenManager& tweens = engine().tweens();
    // A tween left from an earlier banner, such as its shrink to 0, would work against the size
    // just set.
    tweens.killTarget(*banner);
    engine::Sequence& show = tweens.sequence(banner);
    // The steps follow one another: hold, grow to 1, fade. If the scene's size is already 1, the
    // middle step only adds its time.
    show.appendInterval(kBannerHoldSeconds)
        .append(tweens.scale(*banner, {1, 1, 1}, kBannerGrowSeconds))
        .append(tweens.fade(*text, 0.0F, kBannerFadeSeconds));
    show.onComplete([this, ref = engine::Ref<engine::GameObject>(banner)] {
        engine::GameObject* b = ref.get();
        if (b == nullptr) return;
        engine().tweens().scale(*b, {0, 0, 0}, kBannerShrinkSeconds);
        if (engine::Text* t = textOf(b)) t->text.clear();
        b->setActive(false);
        placeBanner(*b, kBannerAway);
        isStartGameEvent = false;
    });
}

// An empty answer covers a banner that is not set, has no text part or is hidden.
std::string GameEvent::BannerText() const {
    const engine::GameObject* banner = effectEvent.get();
    const engine::Text* text = banner != nullptr ? banner->getComponent<engine::Text>() : nullptr;
    return text != nullptr && banner->activeInHierarchy() ? text->text : std::string();
}

}  // namespace game
