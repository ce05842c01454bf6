#include "game/screens/LobbyScene.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/catalogue/ControlKinds.hpp"
#include "game/catalogue/GameConfig.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/LoadBar.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/services/MyAdvertisement.hpp"

namespace game {

void LobbyScene::start() {
    EventListener::AddEvent(btnPlay.get(), [this] { OnPlayClick(); });
    EventListener::AddEvent(btnSettings.get(), [this] { TogglePopup(popupSettings.get()); });
    EventListener::AddEvent(btnHelp.get(), [this] { TogglePopup(popupHelp.get()); });
    EventListener::AddEvent(btnQuit.get(), [this] { ExitEvent(); });
    // The quit bar starts with the player's yes, while the question slides away; the question's own
    // accepting action, at the end of its slide, then finds the quit under way.
    if (PopupExitGame* popup = popupExit.get())
        EventListener::AddEvent(popup->btnYes.get(), [this] { Quit(); });
    engine().analytics().logEvent("LobbyScene", {{"lobby_id", "1"}});
}

void LobbyScene::update() {
    if (engine().input().backKeyDown()) BackKey();
    Keys();
    if (loadFrame_ != 0 && loading_ == nullptr && engine().time().frame() >= loadFrame_) {
        loading_ = engine().scenes().loadAsync(std::string(GameConfig::GameScene));
    }
    if (loading_ != nullptr && !loading_->isDone()) LoadBar::Show(progressBar.get(), loading_->progress());
}

void LobbyScene::LoadScene() {
    if (loadFrame_ != 0) return;
    if (engine::GameObject* panel = panelLoad.get()) panel->setActive(true);
    LoadBar::Show(progressBar.get(), 0.0F);
    // The farm starts loading next frame: the loading panel is drawn first, and stays on the screen
    // while the window paints the farm's pictures.
    loadFrame_ = engine().time().frame() + 1;
}

DialogHandler* LobbyScene::ShownPopup() const {
    for (DialogHandler* popup : {popupSettings.get(), popupHelp.get()}) {
        if (popup != nullptr && popup->IsOpen()) return popup;
    }
    return nullptr;
}

void LobbyScene::BackKey() {
    if (DialogHandler* shown = ShownPopup()) {
        shown->Refuse();
        return;
    }
    ExitEvent();
}

void LobbyScene::Keys() {
    if (loadFrame_ != 0 || quitting_) return;
    const std::optional<Control> control = ControlKinds::Pressed(engine().input());
    if (control == Control::Help) TogglePopup(popupHelp.get());
    if (control == Control::Settings) TogglePopup(popupSettings.get());
}

void LobbyScene::TogglePopup(DialogHandler* popup) {
    if (popup == nullptr || loadFrame_ != 0 || quitting_) return;
    if (popup->gameObject().activeInHierarchy()) {
        popup->Close();
        return;
    }
    const PopupExitGame* exit = popupExit.get();
    if (ShownPopup() != nullptr || (exit != nullptr && exit->IsOpen())) return;
    popup->ShowWithContainer();
    popup->Open();
}

void LobbyScene::ExitEvent() {
    PopupExitGame* popup = popupExit.get();
    if (popup == nullptr || quitting_) return;
    // A second back key refuses the question, as its no does: closing alone would keep the quit.
    if (popup->gameObject().activeInHierarchy()) {
        popup->OnNoClick();
        return;
    }
    MyAdvertisement::ShowFullWhenExit();
    popup->ShowWithContainer();
    popup->_okCallback = [this] { Quit(); };
    popup->Open();
}

void LobbyScene::Quit() {
    if (quitting_) return;
    quitting_ = true;
    if (engine::GameObject* panel = panelLoad.get()) panel->setActive(true);
    engine::GameObject* bar = progressBar.get();
    if (bar == nullptr) {
        engine().requestQuit();
        return;
    }
    LoadBar::Show(bar, 0.0F);
    engine().tweens().scaleX(*bar, 1.0F, 1.0).onComplete([this] { engine().requestQuit(); });
}

}  // namespace game
