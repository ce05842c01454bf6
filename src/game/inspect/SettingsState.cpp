/*
 * Reports the player's settings from two sources: the stored values, read anew through
 * PlayerSettings at each dump, and the running engine's word on the screen and on the features it
 * has off. A second section gives the tip now showing, or an empty text.
 */
#include "game/inspect/SettingsState.hpp"

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/popups/ButtonTips.hpp"
#include "game/records/PlayerSettings.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

void writeSettings(engine::Engine& e, Json& s) {
    const engine::KeyValueStore& store = e.store();
    // As they are kept, which the farm writes through.
    s["sound"] = !PlayerSettings::SwitchedOff(store, PlayerSettings::kSoundOffKey);
    s["music"] = !PlayerSettings::SwitchedOff(store, PlayerSettings::kMusicOffKey);
    s["soundVolume"] = PlayerSettings::Volume(store, PlayerSettings::kSoundVolumeKey);
    s["musicVolume"] = PlayerSettings::Volume(store, PlayerSettings::kMusicVolumeKey);
    s["language"] = PlayerSettings::Language(store);
    s["fullscreen"] = e.screen().fullscreen();
    Json switchedOff = Json::array();
    // The stored choice stays under the feature's own name even when this run has the feature off;
    // switchedOff then names it too, so the two can differ.
    for (const PlayerSettings::Feature& feature : PlayerSettings::kFeatures) {
        s[std::string(feature.name)] = PlayerSettings::Chosen(store, feature);
        if (e.featureSwitchedOff(feature.name)) switchedOff.push_back(feature.name);
    }
    s["switchedOff"] = switchedOff;
}

}  // namespace

void SettingsState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    // The callback keeps a reference, so the engine must outlive the registered section.
    inspection.addSection("settings", [&engine](Json& s) { writeSettings(engine, s); });
    inspection.addSection("ui", [](Json& s) {
        const ButtonTips* tips = ButtonTips::Instance();
        s["tip"] = tips != nullptr ? tips->Showing() : "";
    });
}

}  // namespace game
