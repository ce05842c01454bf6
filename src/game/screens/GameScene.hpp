#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.hpp"
#include "game/catalogue/ControlKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/PopupQueue.hpp"
#include "game/popups/PopupActions.hpp"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class SceneLoad;
class Text;
}  // namespace engine

namespace game {

class ActionPanel;
class DialogHandler;
class FarmSaver;
class GameManager;
class PointLightManager;
class SoundManager;
class UiControl;

// The farm screen's controller: it draws the top bar, wires the top-bar buttons, opens the farm's
// popups on behalf of the other parts of the game (the builder registers each popup under its name and
// wires what it does beyond opening in `actions`), shows short notices, and has the farm saved when the
// player leaves for the lobby or quits.
class GameScene final : public BaseScene {
  public:
    [[nodiscard]] static GameScene* Instance() { return instance_.get(); }

    engine::Ref<engine::GameObject> panelLoading;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnPause;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnControlElectronic;
    engine::Ref<engine::Button> btnEvent;
    engine::Ref<engine::Button> btnTimeline;
    engine::Ref<engine::Button> btnSettings;
    engine::Ref<DialogHandler> popupExitGame;
    engine::Ref<DialogHandler> popupShop;
    engine::Ref<DialogHandler> popupReward;
    engine::Ref<DialogHandler> popupBoardMuaOWait;
    engine::Ref<DialogHandler> popupBuyRuby;
    engine::Ref<DialogHandler> popupBuyGold;
    engine::Ref<DialogHandler> popupBuyFoodTree;
    engine::Ref<DialogHandler> popupBoardFoodPlantStorage;
    engine::Ref<DialogHandler> popupBoardFoodItemStorage;
    engine::Ref<DialogHandler> popupOrder;
    engine::Ref<DialogHandler> popupControlElectronic;
    engine::Ref<DialogHandler> popupBuyFireworks;
    engine::Ref<DialogHandler> popupNotifiSystem;
    engine::Ref<DialogHandler> popupFreeCoin;
    engine::Ref<DialogHandler> popupTimeline;
    engine::Ref<DialogHandler> popupSettings;
    engine::Ref<DialogHandler> popupHelp;
    // What the popups above do beyond opening and closing, wired by the builder.
    PopupActions actions;
    std::string sprSoundOn = "ui:SoundOn";
    std::string sprSoundOff = "ui:SoundOff";
    std::string sprMusicOn = "ui:MusicOn";
    std::string sprMusicOff = "ui:MusicOff";
    // The pause button's faces: while the leave confirmation shows, the sign that goes back to the farm;
    // while the farm plays, a door to leave by (a farm on the wall clock cannot be paused).
    std::string sprPause = "ui:Play";
    std::string sprPlay = "ui:Leave";
    engine::Ref<engine::Text> txtStar;
    engine::Ref<engine::Text> txtScore;
    // The experience bar's fill under txtScore: it grows with the level's progress.
    engine::Ref<engine::GameObject> scoreBar;
    engine::Ref<engine::Text> txtRuby;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtNotifiSystem;
    engine::Ref<engine::GameObject> starRuby;
    engine::Ref<engine::GameObject> starFreeCoin;
    // The farm screen's own music player.
    engine::Ref<engine::AudioSource> musicPlayer;

    GameManager* game = nullptr;
    SoundManager* soundManager = nullptr;
    UiControl* ui = nullptr;
    // The back key closes the action panel; the light switches need the day and night; the saver
    // saves on leaving and quitting.
    ActionPanel* plan = nullptr;
    PointLightManager* dayNight = nullptr;
    FarmSaver* saver = nullptr;
    bool isPause = false;
    float time_click_shop = 0.0F;

    // Popups opened on behalf of the rest of the game.
    void RewardGame(int32_t level) override;
    void ShowLevelUnlocks(int32_t level) override;
    void ShowPopupOrder() override;
    void ShowBoardFoodItemStorage() override;
    void ShowBoardFoodPlantStorage() override;
    void ShowBoardMuaOWait() override;
    void ShowBuyFoodTree(ItemId foodN1, int32_t number1, std::optional<ItemId> foodN2,
                         int32_t number2) override;
    void ShowBuyRuby() override;
    void ShowBuyGold() override;
    void ShopPopupBuyFireworks() override;
    void ShowShop() override;
    void CloseShop() override;
    [[nodiscard]] bool CheckShop() const override;
    void ShowNotifiSystem(const std::string& msg) override;
    void ShowPopupNotifiSystem(const std::string& msg, engine::Action callback) override;
    void ShowHolidayQuestion(const std::string& msg, engine::Action callback) override;
    // Opens the welcome back board in its turn.
    void ShowWelcomeBack(engine::Action open);
    void UpdateGameInfo();
    void UpdateLevel();
    void UpdateGold();
    void UpdateRuby();
    void UpdateScore();
    // Leaves the farm for the lobby, saving it first.
    void LoadScene() override;
    // True from the save on leaving until the lobby replaces the farm: what the farm gains meanwhile
    // is not saved.
    [[nodiscard]] bool IsLeaving() const override { return leaving_ != nullptr; }

    // The top bar's buttons.
    void OnSoundClick();
    void OnMusicClick();
    void OnPlayClick() { EventPause(); }
    void OnShopClick() { ShowShop(); }
    void OnControlElectronicClick();
    void OnEventClick();
    void EventPause();
    void EventShop();
    void CancelExit();
    // Escape, as on a desktop, closes the innermost thing first: the topmost popup as its refusing button
    // would, else the action panel; with neither open, the leave confirmation opens as the pause button
    // opens it.
    void BackKey();
    // A key of the controls' table: it does what its button does.
    void OnControl(Control control);
    void FollowSoundSettings() override;

    static constexpr float kShopDebounceSeconds = 0.35F;
    static constexpr float kNoticeSeconds = 3.5F;

    void awake() override;
    void onEnable() override { SetInstance(this); }
    void onDisable() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;

  private:
    // Shows the popup's container and the popup, then opens it.
    static void OpenPopup(DialogHandler* popup);
    // Closes the popup when it shows; otherwise opens it unless another popup holds the UI lock.
    void TogglePopup(DialogHandler* popup);
    void ShowSoundFaces();
    // The popups the game opens by itself open here, one at a time, when their turn comes.
    void Ask(PopupQueue::Turn turn, engine::Action open);
    void ServePopups();
    // The topmost popup that shows, if one does.
    [[nodiscard]] DialogHandler* TopPopup() const;
    void OpenNotice(const std::string& msg, engine::Action callback);
    void StartPulse(engine::GameObject* star);
    bool SaveFarmWithMarks() override;

    std::shared_ptr<const engine::SceneLoad> leaving_;
    PopupQueue waiting_;
    static inline engine::Ref<GameScene> instance_;
};

}  // namespace game
