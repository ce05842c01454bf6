/*
 * Connects the settings controls to the sound flags, the language, the window and the feature
 * choices, and writes changes to the store. Opening reads the stored values into the controls;
 * after that each handler applies its change at once. Handlers that alter stored values set
 * dirty_, and Commit turns that flag into one save. Each frame the switches are compared with the
 * live state, because other code can change it while the popup shows.
 */
#include "game/popups/PopupSettings.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/LocalText.hpp"
#include "game/services/SoundManager.hpp"

namespace game {
namespace {

// Setting the value without notifying keeps a refresh from running OnSoundVolume or OnMusicVolume,
// which would mark the settings dirty though the player touched nothing.
void showVolume(engine::Slider* slider, float volume) {
    if (slider != nullptr) slider->setValueWithoutNotify(volume);
}

void showSwitch(engine::Toggle* toggle, bool on) {
    if (toggle != nullptr) toggle->setIsOnWithoutNotify(on);
}

}  // namespace

void PopupSettings::awake() {
    DialogHandler::awake();
    instance_ = this;
}

// Each lambda captures this, and the language ones also hold their own copy of the code, so they
// do not depend on the loop variable.
void PopupSettings::start() {
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    EventListener::AddEvent(btnHelp.get(), [this] { OnHelpClick(); });
    EventListener::AddEvent(tglSound.get(), [this](bool on) { OnSoundSwitch(on); });
    EventListener::AddEvent(tglMusic.get(), [this](bool on) { OnMusicSwitch(on); });
    EventListener::AddEvent(sldSound.get(), [this](float v) { OnSoundVolume(v); });
    EventListener::AddEvent(sldMusic.get(), [this](float v) { OnMusicVolume(v); });
    EventListener::AddEvent(tglFullscreen.get(), [this](bool on) { OnFullscreen(on); });
    for (const LanguageButton& language : languages) {
        EventListener::AddEvent(language.button.get(), [this, code = language.code] { OnLanguage(code); });
    }
    // The index is captured because it also picks the matching entry of PlayerSettings::kFeatures
    // in OnFeature.
    for (size_t i = 0; i < features.size(); ++i) {
        EventListener::AddEvent(features[i].toggle.get(), [this, i](bool on) { OnFeature(i, on); });
    }
}

void PopupSettings::Open() {
    Show();
    MovingDialog::Open();
}

// The volume handlers only mark the settings dirty, so this is where a moved slider normally
// reaches the disk.
void PopupSettings::Close() {
    Commit();
    MovingDialog::Close();
}

// Closing first commits pending changes before the card opens; an empty showHelp just closes the
// settings.
void PopupSettings::OnHelpClick() {
    Close();
    if (showHelp) showHelp();
}

void PopupSettings::Show() {
    // The store is the truth in the lobby as on the farm, which writes its switches through.
    SoundManager::Read(engine().store());
    // The flags mean "silenced", the reverse of the toggles: isAnimal true shows the sound switch
    // off.
    showSwitch(tglSound.get(), !SoundManager::isAnimal);
    showSwitch(tglMusic.get(), !SoundManager::isBackground);
    ShowVolumes();
    // Remembering the state shown here keeps the first update from taking it for a change.
    fullscreenSeen_ = engine().screen().fullscreen();
    showSwitch(tglFullscreen.get(), fullscreenSeen_);
    ShowLanguage();
    ShowFeatures();
}

void PopupSettings::ShowVolumes() {
    showVolume(sldSound.get(), SoundManager::soundVolume);
    showVolume(sldMusic.get(), SoundManager::musicVolume);
}

// Both faces are written on every pass, so the button chosen before goes back to kOtherFace.
void PopupSettings::ShowLanguage() {
    const std::string& current = Helper::Current();
    for (const LanguageButton& language : languages) {
        engine::Button* button = language.button.get();
        if (button == nullptr) continue;
        if (auto* face = button->gameObject().getComponent<engine::Image>())
            face->sprite = language.code == current ? kChosenFace : kOtherFace;
    }
}

// The toggle shows the stored choice and the note shows the override for this run, so a feature
// can read as on while its note says it is off. Rows and kFeatures are paired by index.
void PopupSettings::ShowFeatures() {
    for (size_t i = 0; i < features.size(); ++i) {
        const PlayerSettings::Feature& feature = PlayerSettings::kFeatures[i];
        showSwitch(features[i].toggle.get(), PlayerSettings::Chosen(engine().store(), feature));
        if (engine::GameObject* note = features[i].offForRun.get())
            note->setActive(engine().featureSwitchedOff(feature.name));
    }
}

void PopupSettings::update() {
    // The farm's keys and buttons switch the sounds while the settings show.
    if (engine::Toggle* sound = tglSound.get(); sound != nullptr && sound->isOn() == SoundManager::isAnimal)
        sound->setIsOnWithoutNotify(!SoundManager::isAnimal);
    // As the flag is the inverse of the toggle, equal values mean they disagree. With the music
    // silenced (isBackground true) and the toggle still on, both are true and the toggle is turned
    // off.
    if (engine::Toggle* music = tglMusic.get();
        music != nullptr && music->isOn() == SoundManager::isBackground)
        music->setIsOnWithoutNotify(!SoundManager::isBackground);
    // The toggle is rewritten only when the window's state differs from the last one seen, so a
    // request still pending is not undone on the next frame.
    const bool fullscreen = engine().screen().fullscreen();
    if (fullscreen == fullscreenSeen_) return;
    fullscreenSeen_ = fullscreen;
    showSwitch(tglFullscreen.get(), fullscreen);
}

void PopupSettings::OnSoundSwitch(bool on) {
    SoundManager::isAnimal = !on;
    SoundsChanged();
    Commit();
}

void PopupSettings::OnMusicSwitch(bool on) {
    SoundManager::isBackground = !on;
    SoundsChanged();
    Commit();
}

// Nothing is committed here, since a dragged slider can report many values; the save waits for
// Close, quitting or another control's commit.
void PopupSettings::OnSoundVolume(float volume) {
    SoundManager::soundVolume = volume;
    SoundsChanged();
}

void PopupSettings::OnMusicVolume(float volume) {
    SoundManager::musicVolume = volume;
    SoundsChanged();
}

// The values go into the store before any Commit, which only saves what the store already holds.
// Without a BaseScene there is no farm to notify and the rest still happens.
void PopupSettings::SoundsChanged() {
    SoundManager::Keep(engine().store());
    dirty_ = true;
    if (BaseScene* farm = BaseScene::Instance()) farm->FollowSoundSettings();
}

// A code that Helper::Use refuses changes nothing. The language must be switched before
// RefreshAll, so that the texts are rebuilt in the new one.
void PopupSettings::OnLanguage(const std::string& code) {
    if (!Helper::Use(code)) return;
    PlayerSettings::SetLanguage(engine().store(), code);
    dirty_ = true;
    Commit();
    LocalText::RefreshAll(engine());
    ShowLanguage();
}

// This only asks the window; update follows the state that results, and nothing is stored.
void PopupSettings::OnFullscreen(bool on) {
    engine().screen().requestFullscreen(on);
}

void PopupSettings::OnFeature(size_t index, bool on) {
    if (index >= features.size()) return;
    PlayerSettings::Choose(engine(), PlayerSettings::kFeatures[index], on);
    dirty_ = true;
    Commit();
}

// Calls without a change cost nothing. The flag is cleared before the attempt, so a failed save
// logs one warning and the next attempt comes with the next change.
void PopupSettings::Commit() {
    if (!dirty_) return;
    dirty_ = false;
    // As the sound switches and the calendar flags are: the store alone, not a save of the farm.
    if (!engine().store().save())
        engine().log().warning("the settings cannot be kept: the save cannot be written");
}

// Covers quitting with the popup still open, when a volume may have changed without a commit.
void PopupSettings::onApplicationQuit() {
    Commit();
}

}  // namespace game
