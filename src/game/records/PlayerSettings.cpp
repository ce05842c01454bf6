/*
 * Translates the player's settings between the store's raw values and usable ones, with a fallback
 * for what is missing or malformed. Feature choices also go to the engine: Choose stores one and
 * passes it on, while Apply passes on those already stored without writing anything.
 */
#include "game/records/PlayerSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/common/Utils.hpp"

namespace game {

// A missing key reads as the text "false", so the sound is on by default.
bool PlayerSettings::SwitchedOff(const engine::KeyValueStore& store, std::string_view key) {
    return Utils::IsBool(store.getString(key, "false"));
}

float PlayerSettings::Volume(const engine::KeyValueStore& store, std::string_view key) {
    if (!store.hasKey(key)) return 1.0F;
    const float volume = store.getFloat(key);
    // NaN would pass through clamp unchanged, so it is caught first. A stored 1.7 becomes 1 and
    // -0.2 becomes 0, while either infinity gives 1.
    return std::isfinite(volume) ? std::clamp(volume, 0.0F, 1.0F) : 1.0F;
}

void PlayerSettings::SetVolume(engine::KeyValueStore& store, std::string_view key, float volume) {
    store.setFloat(key, std::isfinite(volume) ? std::clamp(volume, 0.0F, 1.0F) : 1.0F);
}

std::string PlayerSettings::Language(const engine::KeyValueStore& store) {
    return store.getString(kLanguageKey);
}

void PlayerSettings::SetLanguage(engine::KeyValueStore& store, std::string_view code) {
    store.setString(kLanguageKey, std::string(code));
}

bool PlayerSettings::Chosen(const engine::KeyValueStore& store, const Feature& feature) {
    // Only a clear "False" turns a feature off: what cannot be read leaves it as it comes.
    if (!store.hasKey(feature.key)) return true;
    std::string text = store.getString(feature.key);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // which it does not accept.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text != "false";
}

void PlayerSettings::Choose(engine::Engine& engine, const Feature& feature, bool on) {
    engine.store().setString(feature.key, Utils::FlagText(on));
    engine.chooseFeature(feature.name, on);
}

void PlayerSettings::Apply(engine::Engine& engine) {
    for (const Feature& feature : kFeatures)
        engine.chooseFeature(feature.name, Chosen(engine.store(), feature));
}

// Features are taken from kFeatures, so one added there is included by itself; a new setting
// outside that table must be added to the list here.
std::vector<std::string> PlayerSettings::Keys() {
    std::vector<std::string> keys;
    for (const std::string_view key :
         {kSoundOffKey, kMusicOffKey, kSoundVolumeKey, kMusicVolumeKey, kLanguageKey})
        keys.emplace_back(key);
    for (const Feature& feature : kFeatures)
        keys.emplace_back(feature.key);
    return keys;
}

}  // namespace game
