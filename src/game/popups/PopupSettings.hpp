#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"
#include "game/records/PlayerSettings.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// The settings, opened from the lobby and from the farm: the sounds and the music (each a switch and
// a volume), the language, full screen, and the features the player may turn off (hints, desktop
// notices, autosave). A change takes effect at once and is kept: a switch, the language or a feature
// is committed as it changes, the volumes when the popup closes. A feature the command line turned
// off for this run says so; the player's choice is kept all the same, for the runs after.
class PopupSettings final : public MovingDialog {
    // One a screen; the state dump finds it here.
    static inline engine::Ref<PopupSettings> instance_;

  public:
    struct LanguageButton {
        engine::Ref<engine::Button> button;
        std::string code;
    };
    struct FeatureRow {
        engine::Ref<engine::Toggle> toggle;
        // "Off for this run", shown while the command line holds the feature off.
        engine::Ref<engine::GameObject> offForRun;
    };
    static constexpr const char* kChosenFace = "ui:ButtonGreen";
    static constexpr const char* kOtherFace = "ui:ButtonBlue";

    [[nodiscard]] static PopupSettings* Instance() { return instance_.get(); }

    PopupSettings() : MovingDialog(Style::Pop) {}

    engine::Ref<engine::Button> btnQuit;
    // The help card's button: the settings close and the card opens (`showHelp`, set by the screen).
    engine::Ref<engine::Button> btnHelp;
    engine::Action showHelp;
    engine::Ref<engine::Toggle> tglSound;
    engine::Ref<engine::Toggle> tglMusic;
    engine::Ref<engine::Slider> sldSound;
    engine::Ref<engine::Slider> sldMusic;
    engine::Ref<engine::Toggle> tglFullscreen;
    // In the order of Helper::kSpoken.
    std::vector<LanguageButton> languages;
    // In the order of PlayerSettings::kFeatures.
    std::array<FeatureRow, PlayerSettings::kFeatures.size()> features;

    void Open() override;
    void Close() override;
    void OnQuitClick() { Close(); }
    void OnHelpClick();
    void OnSoundSwitch(bool on);
    void OnMusicSwitch(bool on);
    void OnSoundVolume(float volume);
    void OnMusicVolume(float volume);
    void OnLanguage(const std::string& code);
    void OnFullscreen(bool on);
    void OnFeature(size_t index, bool on);

    void awake() override;
    void start() override;
    // Follows the window's full screen, which F11 changes too, and the sound switches, which the farm's
    // keys change.
    void update() override;
    void onApplicationQuit() override;

  protected:
    void AfterExit() override { HideWithContainer(); }

  private:
    void Show();
    void ShowVolumes();
    void ShowLanguage();
    void ShowFeatures();
    // The sounds of the screen follow the switches and the volumes.
    void SoundsChanged();
    void Commit();

    bool dirty_ = false;
    bool fullscreenSeen_ = false;
};

}  // namespace game
