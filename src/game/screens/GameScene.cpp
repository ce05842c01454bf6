/*
 * Runs the farm's screen: it binds the buttons, refreshes level, money and experience each frame,
 * and opens and closes popups. Popups the player calls for open directly, while notices, level
 * rewards and the like go through Ask into the waiting_ queue and are served when no finger, popup
 * or leave is in the way. Work that belongs to other parts is reached through the actions
 * callbacks, which may be unset. Once leaving_ holds the load of the lobby, the back key and the
 * control keys are ignored.
 */
#include "game/screens/GameScene.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiWalk.hpp"
#include "game/catalogue/GameConfig.hpp"
#include "game/common/Helper.hpp"
#include "game/common/MainThreadManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/environment/PointLightManager.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/UiControl.hpp"
#include "game/persistence/FarmSaver.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/LoadBar.hpp"
#include "game/services/SoundManager.hpp"
#include "game/services/VideoReward.hpp"

namespace game {
namespace {

// A missing button, or one without an Image, is passed over, so callers need no checks of their
// own.
void setFace(engine::Button* button, const std::string& sprite) {
    if (button == nullptr) return;
    if (auto* image = button->gameObject().getComponent<engine::Image>()) image->sprite = sprite;
}

void setText(engine::Text* text, std::string value) {
    if (text != nullptr) text->text = std::move(value);
}

// The shared id of the notice's fade, by which a new notice finds and ends the fade of the one
// before.
constexpr const char* kNoticeTween = "notice";

}  // namespace

// The first scene to wake takes the slot; a later one leaves it as it is.
void GameScene::awake() {
    if (instance_.get() == nullptr) instance_ = this;
}

// Clears the slot only if it still points here, so a scene that has since taken it over is not
// wiped out.
void GameScene::onDisable() {
    if (BaseScene::Instance() == this) SetInstance(nullptr);
}

// The handlers look their popup up when clicked, not now, so a popup field may still be set after
// this. The buttons themselves must be in place already.
void GameScene::start() {
    EventListener::AddEvent(btnSound.get(), [this] { OnSoundClick(); });
    EventListener::AddEvent(btnMusic.get(), [this] { OnMusicClick(); });
    EventListener::AddEvent(btnPause.get(), [this] { OnPlayClick(); });
    EventListener::AddEvent(btnShop.get(), [this] { OnShopClick(); });
    EventListener::AddEvent(btnControlElectronic.get(), [this] { OnControlElectronicClick(); });
    EventListener::AddEvent(btnEvent.get(), [this] { OnEventClick(); });
    EventListener::AddEvent(btnTimeline.get(), [this] { TogglePopup(popupTimeline.get()); });
    EventListener::AddEvent(btnSettings.get(), [this] { TogglePopup(popupSettings.get()); });
    // Loading comes before the faces and the mutes, since both read SoundManager's flags.
    if (soundManager != nullptr) soundManager->Load();
    ShowSoundFaces();
    // The flag reads the other way round from its name: true means the music is off.
    if (engine::AudioSource* music = musicPlayer.get()) music->setMuted(SoundManager::isBackground);
    if (soundManager != nullptr) {
        soundManager->MuteSoundAnimal();
        soundManager->ApplyMusicVolume();
    }
    StartPulse(starRuby.get());
    StartPulse(starFreeCoin.get());
    engine().analytics().logEvent("GameScene");
    // Once this frame's starts (the restore among them) are done.
    MainThreadManager::ExecuteOnMainThread(VideoReward::PayWaiting);
}

void GameScene::StartPulse(engine::GameObject* star) {
    if (star == nullptr) return;
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence& pulse = tweens.sequence(star);
    // One beat is 0.3 up to 1.2 and 0.3 back to 1, so 0.6 in all. It has to end at scale 1, or the
    // endless loop would jump at each restart.
    pulse.append(tweens.scale(*star, {1.2F, 1.2F, 1.2F}, 0.3)).append(tweens.scale(*star, {1, 1, 1}, 0.3));
    pulse.setLoops(-1);
}

void GameScene::update() {
    if (engine().input().backKeyDown()) BackKey();
    if (leaving_ == nullptr) {
        if (const std::optional<Control> control = ControlKinds::Pressed(engine().input()))
            OnControl(*control);
    }
    // Served after the keys, so the queue judges the popups as this frame's key has left them.
    ServePopups();
    UpdateGameInfo();
    // Follows the load until it is done; LoadScene has put the bar at zero.
    if (leaving_ != nullptr && !leaving_->isDone()) LoadBar::Show(progress.get(), leaving_->progress());
}

// Copies the figures from the game each frame, so code that changes gold, rubies or experience
// need not tell the screen.
void GameScene::UpdateGameInfo() {
    UpdateLevel();
    UpdateGold();
    UpdateRuby();
    UpdateScore();
}

void GameScene::UpdateLevel() {
    if (game != nullptr) setText(txtStar.get(), std::to_string(game->level));
}

void GameScene::UpdateGold() {
    if (game != nullptr) setText(txtGold.get(), Helper::Number(game->gold));
}

void GameScene::UpdateRuby() {
    if (game != nullptr) setText(txtRuby.get(), Helper::Number(game->ruby));
}

void GameScene::UpdateScore() {
    if (game == nullptr) return;
    setText(txtScore.get(), std::to_string(game->experience) + "/" + std::to_string(game->hasExperienced));
    // With 30 of 120 points the bar stands at 0.25. A target of zero gives an empty bar instead of
    // a division by zero, and points beyond the target are cut to a full one.
    const float share = game->hasExperienced > 0
                            ? static_cast<float>(game->experience) / static_cast<float>(game->hasExperienced)
                            : 0.0F;
    LoadBar::Show(scoreBar.get(), std::clamp(share, 0.0F, 1.0F));
}

// Methods that must set a callback or choose contents between the two calls repeat this pair
// themselves.
void GameScene::OpenPopup(DialogHandler* popup) {
    if (popup == nullptr) return;
    popup->ShowWithContainer();
    popup->Open();
}

// The lock on the UI is tested after the closing branch: it keeps popups from opening, but an open
// one can still be closed.
void GameScene::TogglePopup(DialogHandler* popup) {
    if (popup == nullptr) return;
    if (popup->gameObject().activeInHierarchy()) {
        popup->Close();
        return;
    }
    if (ui != nullptr && ui->isLockUI) return;
    OpenPopup(popup);
}

void GameScene::RewardGame(int32_t level) {
    if (!popupReward || !actions.reward) {
        // Without a reward board a new game still gets its first level.
        if (level == 0 && game != nullptr) game->CheckLevel();
        return;
    }
    // The gifts are the player's at once; the board that tells them waits its turn (a finger still
    // cutting, another popup). A level without gifts opens no board.
    const std::optional<std::array<std::string, 5>> lines = actions.reward(level);
    // A new farm has its purse now; what waited for it is paid at the end of the frame.
    if (level == 1) MainThreadManager::ExecuteOnMainThread(VideoReward::PayWaiting);
    // Tested after the payment above, so a first level without gifts still has its waiting rewards
    // paid.
    if (!lines) return;
    // The board may open many frames later, so the level and the lines are copied into the action;
    // the local lines are gone by then.
    Ask(PopupQueue::Turn::LevelUp, [this, level, lines = *lines] {
        if (actions.showReward) actions.showReward(level, lines);
    });
}

void GameScene::Ask(PopupQueue::Turn turn, engine::Action open) {
    waiting_.Ask(turn, std::move(open));
    // Opened at once when nothing holds it back, or it would come a frame late.
    ServePopups();
}

// Called from update each frame and from Ask. The early return spares the walk over the canvases
// in TopPopup while nothing waits.
void GameScene::ServePopups() {
    if (waiting_.Empty()) return;
    // Not under a finger: a level reached in a sweep of the sickle opens its board when it lifts.
    const bool free = !engine().input().pointerHeld() && TopPopup() == nullptr && leaving_ == nullptr;
    // The second argument tells the queue whether the farm has reached level 1; it is false at
    // level 0 and without a game.
    waiting_.Serve(free, game != nullptr && game->level >= 1);
}

DialogHandler* GameScene::TopPopup() const {
    // The topmost popup is the one drawn last.
    DialogHandler* top = nullptr;
    for (engine::Canvas* canvas : engine().ui().canvasesInDrawOrder()) {
        // Each popup found replaces the one before, so the walk has to run to the end of the last
        // canvas. The result is null when no popup is met.
        engine::UiWalk::visit(*canvas, [&top](const engine::UiNode& node) {
            if (auto* popup = node.object->getComponent<DialogHandler>()) top = popup;
        });
    }
    return top;
}

void GameScene::ShowPopupOrder() {
    OpenPopup(popupOrder.get());
}

void GameScene::ShowBoardFoodItemStorage() {
    OpenPopup(popupBoardFoodItemStorage.get());
}

void GameScene::ShowBoardFoodPlantStorage() {
    OpenPopup(popupBoardFoodPlantStorage.get());
}

// The callback is set anew at each opening and before Open, so an OK runs the present buyQueueSlot
// action.
void GameScene::ShowBoardMuaOWait() {
    DialogHandler* popup = popupBoardMuaOWait.get();
    if (popup == nullptr) return;
    popup->ShowWithContainer();
    popup->_okCallback = actions.buyQueueSlot;
    popup->Open();
}

void GameScene::ShowBuyFoodTree(ItemId foodN1, int32_t number1, std::optional<ItemId> foodN2,
                                int32_t number2) {
    DialogHandler* popup = popupBuyFoodTree.get();
    if (popup == nullptr) return;
    popup->ShowWithContainer();
    // The missing items are handed over before Open, so the board has its contents when it opens.
    // The second item may be absent; number2 is passed on either way.
    if (actions.selectMissing) actions.selectMissing(foodN1, number1, foodN2, number2);
    popup->Open();
}

void GameScene::ShowBuyRuby() {
    DialogHandler* popup = popupBuyRuby.get();
    if (popup == nullptr) return;
    popup->ShowWithContainer();
    // The reward comes with the OK, not with the opening. The addition saturates, so a purse near
    // its limit stops there and does not wrap round to a negative sum.
    popup->_okCallback = [g = game] {
        if (g != nullptr) engine::sat::addTo(g->ruby, 5);
    };
    popup->Open();
}

void GameScene::ShowBuyGold() {
    OpenPopup(popupBuyGold.get());
}

void GameScene::ShopPopupBuyFireworks() {
    OpenPopup(popupBuyFireworks.get());
}

void GameScene::ShowShop() {
    const auto now = static_cast<float>(engine().time().time());
    const float previous = time_click_shop;
    // Stored before the test, so a refused press counts too: someone tapping faster than
    // kShopDebounceSeconds keeps pushing the wait ahead and gets through only after a pause of
    // that length.
    time_click_shop = now;
    if (now - previous < kShopDebounceSeconds) return;
    EventShop();
}

void GameScene::EventShop() {
    DialogHandler* shop = popupShop.get();
    if (shop != nullptr && shop->gameObject().activeInHierarchy()) {
        shop->Close();
        return;
    }
    if (ui != nullptr && ui->isLockUI) return;
    if (shop == nullptr) return;
    // Logged past all the returns, so closing the shop or pressing under the lock does not count
    // as a visit.
    engine().analytics().logEvent("Shop", {{"shop_id", "1"}});
    OpenPopup(shop);
}

void GameScene::CloseShop() {
    DialogHandler* shop = popupShop.get();
    if (shop != nullptr && shop->gameObject().activeInHierarchy()) shop->Close();
}

void GameScene::ShowLevelUnlocks(int32_t level) {
    if (actions.levelUnlocks) actions.levelUnlocks(level);
}

bool GameScene::CheckShop() const {
    const DialogHandler* shop = popupShop.get();
    return shop != nullptr && shop->gameObject().activeInHierarchy();
}

void GameScene::ShowNotifiSystem(const std::string& msg) {
    engine::Text* line = txtNotifiSystem.get();
    if (line == nullptr) return;
    // The old fade has to go first, or it would keep dimming the new message and hide it when it
    // ended.
    engine().tweens().kill(kNoticeTween);
    line->gameObject().setActive(true);
    line->text = msg;
    // Full white also brings back the alpha that an earlier fade took down to zero.
    line->color = engine::Color::white();
    engine()
        .tweens()
        .fade(*line, 0.0F, kNoticeSeconds)
        .setId(kNoticeTween)
        .onComplete([ref = engine::Ref<engine::Text>(line)] {
            // The text may be gone when the fade ends, so it is held by a Ref and tested here.
            if (engine::Text* t = ref.get()) t->gameObject().setActive(false);
        });
}

// Message and callback are kept in the queued action, as the notice may open well after this
// returns. The same box serves ShowHolidayQuestion, which differs in its turn.
void GameScene::ShowPopupNotifiSystem(const std::string& msg, engine::Action callback) {
    Ask(PopupQueue::Turn::Other, [this, msg, callback = std::move(callback)] { OpenNotice(msg, callback); });
}

void GameScene::ShowHolidayQuestion(const std::string& msg, engine::Action callback) {
    Ask(PopupQueue::Turn::Holiday,
        [this, msg, callback = std::move(callback)] { OpenNotice(msg, callback); });
}

void GameScene::ShowWelcomeBack(engine::Action open) {
    Ask(PopupQueue::Turn::WelcomeBack, std::move(open));
}

// Sets the callback before the message is shown, so an answer finds the right one. There is no
// Open here, as the rest is left to actions.notice. Without the popup or that action the request
// is dropped and the callback does not run.
void GameScene::OpenNotice(const std::string& msg, engine::Action callback) {
    DialogHandler* popup = popupNotifiSystem.get();
    if (popup == nullptr || !actions.notice) return;
    popup->ShowWithContainer();
    popup->_okCallback = std::move(callback);
    actions.notice(msg);
}

// Both flags stand for muted, so true picks the off picture.
void GameScene::ShowSoundFaces() {
    setFace(btnMusic.get(), SoundManager::isBackground ? sprMusicOff : sprMusicOn);
    setFace(btnSound.get(), SoundManager::isAnimal ? sprSoundOff : sprSoundOn);
}

void GameScene::OnSoundClick() {
    engine().log().info(std::string("Music click ") + (SoundManager::isAnimal ? "True" : "False"));
    // The flag and the button's face change even without a sound manager; the muting and the
    // saving need one.
    SoundManager::isAnimal = !SoundManager::isAnimal;
    if (soundManager != nullptr) soundManager->MuteSoundAnimal();
    ShowSoundFaces();
    if (soundManager != nullptr) soundManager->Save();
}

void GameScene::OnMusicClick() {
    SoundManager::isBackground = !SoundManager::isBackground;
    ShowSoundFaces();
    if (engine::AudioSource* music = musicPlayer.get()) {
        music->setMuted(SoundManager::isBackground);
        if (soundManager != nullptr) soundManager->Save();
    }
}

void GameScene::OnControlElectronicClick() {
    DialogHandler* panel = popupControlElectronic.get();
    if (panel == nullptr || dayNight == nullptr) return;
    if (panel->gameObject().activeInHierarchy()) {
        panel->Close();
        return;
    }
    if (ui != nullptr && ui->isLockUI) return;
    // The panel is not opened here: that is left to the action, so without one the button can
    // close the panel but not open it.
    if (actions.lightSwitches) actions.lightSwitches();
}

void GameScene::OnEventClick() {
    TogglePopup(popupFreeCoin.get());
}

void GameScene::EventPause() {
    DialogHandler* popup = popupExitGame.get();
    if (popup == nullptr) return;
    if (popup->gameObject().activeInHierarchy()) {
        isPause = false;
        setFace(btnPause.get(), sprPlay);
        // Taken off before closing, so a popup put away by the pause button no longer holds the
        // order to leave.
        popup->_okCallback = nullptr;
        popup->Close();
        return;
    }
    if (ui != nullptr && ui->isLockUI) return;
    // The flag and the face change as the question opens; CancelExit or a second press of the
    // button turns both back.
    isPause = true;
    setFace(btnPause.get(), sprPause);
    popup->ShowWithContainer();
    popup->_okCallback = [this] { LoadScene(); };
    popup->_cancelCallback = [this] { CancelExit(); };
    popup->Open();
}

// One press does one thing, nearest first: it refuses the topmost popup, else unlocks the plan if
// that shows, else asks whether to leave. During a leave it does nothing.
void GameScene::BackKey() {
    if (leaving_ != nullptr) return;
    if (DialogHandler* top = TopPopup()) {
        top->Refuse();
        return;
    }
    if (plan != nullptr && plan->Shows()) {
        plan->UnLock();
        return;
    }
    EventPause();
}

// Keys go through the same methods as the buttons, so the lock and the closing by a second press
// hold for both.
void GameScene::OnControl(Control control) {
    switch (control) {
        case Control::Help:
            TogglePopup(popupHelp.get());
            break;
        case Control::Shop:
            OnShopClick();
            break;
        case Control::Timeline:
            TogglePopup(popupTimeline.get());
            break;
        case Control::Music:
            OnMusicClick();
            break;
        case Control::Sound:
            OnSoundClick();
            break;
        case Control::Settings:
            TogglePopup(popupSettings.get());
            break;
        default:
            // The window's own keys, and the buttons without one.
            break;
    }
}

// Brings faces, mutes and volume in line with the flags as they stand. Unlike the click handlers
// it neither flips nor saves them, so the caller must have set them already.
void GameScene::FollowSoundSettings() {
    ShowSoundFaces();
    if (engine::AudioSource* music = musicPlayer.get()) music->setMuted(SoundManager::isBackground);
    if (soundManager == nullptr) return;
    soundManager->MuteSoundAnimal();
    soundManager->ApplyMusicVolume();
}

void GameScene::CancelExit() {
    isPause = false;
    setFace(btnPause.get(), sprPlay);
}

void GameScene::LoadScene() {
    // A second yes during the load would otherwise save again and start another load.
    if (leaving_ != nullptr) return;
    engine::GameObject* panel = panelLoading.get();
    if (panel != nullptr) panel->setActive(true);
    // The save comes before the load. If it fails, leaving_ stays null, so keys and popups go on
    // working and the player can try again.
    if (saver != nullptr && !saver->SaveOnLeave()) {
        // Leaving now would lose the visit: the farm stays, and the next leave saves again.
        if (panel != nullptr) panel->setActive(false);
        return;
    }
    LoadBar::Show(progress.get(), 0.0F);
    // From here on update moves the bar, and the keys and the queue count the farm as being left.
    leaving_ = engine().scenes().loadAsync(std::string(GameConfig::LobbyScene));
}

void GameScene::onApplicationQuit() {
    if (saver != nullptr) saver->SaveOnQuit();
}

// Without a saver the store is written as it is, and the caller still learns whether that worked.
bool GameScene::SaveFarmWithMarks() {
    return saver != nullptr ? saver->SaveWithMarks() : engine().store().save();
}

}  // namespace game
