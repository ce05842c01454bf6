/*
 * Runs the lobby. LoadScene starts an asynchronous load of the game scene and update() draws its
 * progress on the bar. The back key opens or closes the exit popup, and confirming it leads to
 * Quit. loading_ is null until a load starts, and while it is null update() leaves the bar alone.
 */
#include "game/core/LobbyScene.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/GameConfig.hpp"
#include "game/services/MyAdvertisement.hpp"
#include "game/services/PopupExitGame.hpp"
#include "game/ui/EventListener.hpp"
#include "game/ui/LoadBar.hpp"

namespace game {

void LobbyScene::start() {
    EventListener::AddEvent(btnPlay.get(), [this] { OnPlayClick(); });
    engine().analytics().logEvent("LobbyScene", {{"lobby_id", "1"}});
}

void LobbyScene::update() {
    if (engine().input().backKeyDown()) ExitEvent();
    if (loading_ != nullptr && !loading_->isDone()) LoadBar::Show(progressBar.get(), loading_->progress());
}

void LobbyScene::LoadScene() {
    // A load already started is kept, so repeated calls do not begin a second one.
    if (loading_ != nullptr) return;
    if (engine::GameObject* panel = panelLoad.get()) panel->setActive(true);
    LoadBar::Show(progressBar.get(), 0.0F);
    loading_ = engine().scenes().loadAsync(std::string(GameConfig::GameScene));
}

void LobbyScene::ExitEvent() {
    PopupExitGame* popup = popupExit.get();
    if (popup == nullptr) return;
    // The back key pressed again while the popup is up closes it, with no further advertisement.
    if (popup->gameObject().activeInHierarchy()) {
        popup->Close();
        return;
    }
    MyAdvertisement::ShowFullWhenExit();
    popup->ShowWithContainer();
    popup->_okCallback = [this] { Quit(); };
    popup->Open();
}

void LobbyScene::Quit() {
    if (engine::GameObject* panel = panelLoad.get()) panel->setActive(true);
    engine::GameObject* bar = progressBar.get();
    // The quit request waits for the bar to fill; without a bar it goes out at once.
    if (bar == nullptr) {
        engine().requestQuit();
        return;
    }
    LoadBar::Show(bar, 0.0F);
    engine().tweens().scaleX(*bar, 1.0F, 1.0).onComplete([this] { engine().requestQuit(); });
}

}  // namespace game
