#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class KeyValueStore;
}  // namespace engine

namespace game {

// The player's settings, kept in the key-value store beside the farm: the two sound switches (as
// SoundManager has always kept them), the two volumes, the language, and the features the player may
// turn off. They are the player's, not the farm's: a farm replaced by an import keeps them (Keys).
// Writing one does not commit it; the settings popup commits what it changed, and every save of the
// farm commits the store as well.
class PlayerSettings {
  public:
    // "True" while the animal sounds, or the music, are switched off.
    static constexpr std::string_view kSoundOffKey = "Sound";
    static constexpr std::string_view kMusicOffKey = "Music";
    // Floats from 0 to 1; a missing one is 1.
    static constexpr std::string_view kSoundVolumeKey = "SoundVolume";
    static constexpr std::string_view kMusicVolumeKey = "MusicVolume";
    // The language code the player chose ("de"); missing: the desktop's language.
    static constexpr std::string_view kLanguageKey = "Language";

    // A feature the player may turn off, as the command line's --no-NAME does for one run: its name
    // (the engine's and the command line's), its key in the store ("True" or "False"; missing: on) and
    // the key of its label in the string table.
    struct Feature {
        std::string_view name;
        std::string_view key;
        std::string_view label;
    };
    static constexpr std::string_view kHints = "hints";
    static constexpr std::string_view kNotifications = "notifications";
    static constexpr std::string_view kAutosave = "autosave";
    static constexpr std::array<Feature, 3> kFeatures{{
        {kHints, "Hints", "settings_hints"},
        {kNotifications, "Notifications", "settings_notifications"},
        {kAutosave, "Autosave", "settings_autosave"},
    }};

    // Whether a sound switch ("Sound", "Music") is switched off: only "True" is off.
    [[nodiscard]] static bool SwitchedOff(const engine::KeyValueStore& store, std::string_view key);
    // A volume from 0 to 1: a missing or unreadable one is 1, one out of range is brought into it.
    [[nodiscard]] static float Volume(const engine::KeyValueStore& store, std::string_view key);
    static void SetVolume(engine::KeyValueStore& store, std::string_view key, float volume);
    [[nodiscard]] static std::string Language(const engine::KeyValueStore& store);
    static void SetLanguage(engine::KeyValueStore& store, std::string_view code);
    // The player's choice of the feature; the command line may still turn it off for a run.
    [[nodiscard]] static bool Chosen(const engine::KeyValueStore& store, const Feature& feature);
    // Keeps the choice and tells the engine, so the feature follows at once.
    static void Choose(engine::Engine& engine, const Feature& feature, bool on);
    // Tells the engine the player's kept choices of the features (when the game starts).
    static void Apply(engine::Engine& engine);
    // Every key of the settings.
    [[nodiscard]] static std::vector<std::string> Keys();
};

}  // namespace game
