#include "game/TillhavenGame.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/core/GameConfig.hpp"
#include "game/inspect/FarmState.hpp"
#include "game/inspect/FarmTargets.hpp"
#include "game/inspect/PlayCommand.hpp"
#include "game/scenes/FarmSceneBuilder.hpp"
#include "game/scenes/LobbySceneBuilder.hpp"
#include "game/scenes/SplashSceneBuilder.hpp"

namespace game {
namespace {

void defineSounds(engine::AudioManager& audio) {
    const std::array<std::pair<const char*, const char*>, 10> animalSounds{{{"ChickenHunger", "Chicken"},
                                                                            {"ChickenFinish", "Chicken"},
                                                                            {"CowHungger", "Cow"},
                                                                            {"CowFinish", "Cow"},
                                                                            {"PigHungger", "Pig"},
                                                                            {"PigFinish", "Pig"},
                                                                            {"GoatHunger", "Goat"},
                                                                            {"GoatFinish", "Goat"},
                                                                            {"SheepHungger", "Sheep"},
                                                                            {"SheepFinish", "Sheep"}}};
    for (const auto& [id, category] : animalSounds) audio.defineItem(id, category);
    audio.defineItem("Background", "Music");
}

}  // namespace

std::string TillhavenGame::firstScene() const { return std::string(GameConfig::SplashScene); }

void TillhavenGame::install(engine::Engine& engine, engine::Inspection& inspection) {
    engine.scenes().registerScene(std::string(GameConfig::SplashScene), SplashSceneBuilder::Build);
    engine.scenes().registerScene(std::string(GameConfig::LobbyScene), LobbySceneBuilder::Build);
    engine.scenes().registerScene(std::string(GameConfig::GameScene), FarmSceneBuilder::Build);
    engine.sortingLayers().define({"Ground", "Default", "Panel", "patical", "Effects"});
    defineSounds(engine.audio());
    FarmTargets::Install(engine, inspection);
    FarmState::Install(engine, inspection);
    PlayCommand::Install(inspection);
}

}  // namespace game
