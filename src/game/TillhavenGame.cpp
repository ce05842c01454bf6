#include "game/TillhavenGame.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/scene/SpriteSheets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/core/GameConfig.hpp"
#include "game/inspect/EconomyState.hpp"
#include "game/inspect/FarmState.hpp"
#include "game/inspect/FarmTargets.hpp"
#include "game/inspect/PlayCommand.hpp"
#include "game/inspect/ProductionState.hpp"
#include "game/scenes/FarmSceneBuilder.hpp"
#include "game/scenes/ItemTemplates.hpp"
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

// The sheet "Plant": the pictures of everything the boards show, by item name.
void defineSheets(engine::SpriteSheets& sheets) {
    static constexpr std::array<std::string_view, 58> kItems{
        "Wheat", "Corn", "Sugarcane", "Carrot", "Soybean", "Lavender", "AppleTree", "RaspbenyTree", "BlacbenyTree",
        "CocoaTree", "CoffeeTree", "Egg", "Dairy Cow", "Pork", "Goat Milk", "Rabbit Meat", "Fleece", "Fish",
        "Chicken Feed", "Cow Feed", "Pig Feed", "Goat Feed", "Rabbit Feed", "Sheep Feed", "Fish Feed", "Molasses",
        "White Sugar", "Brown Sugar", "Cream", "Cheese", "Butter", "Bread", "Wafers", "Biscuit", "Smack", "Beanie",
        "Sweater", "Cake 1", "Cake 2", "Cake 3", "Popcorn 1", "Popcorn 2", "Saw", "Poleax", "Shovel", "Gunpowder",
        "Firework", "Big Wooden", "Bandage", "Screw", "Bulong", "Nail", "Small Wooden", "Cut", "ThuHoach", "Gold",
        "Ruby", "Empty"};
    std::vector<engine::SpriteSheets::Entry> plant;
    plant.reserve(kItems.size());
    for (std::string_view item : kItems) plant.push_back({std::string(item), "icon:" + std::string(item)});
    sheets.registerSheet("Plant", std::move(plant));
}

}  // namespace

std::string TillhavenGame::firstScene() const { return std::string(GameConfig::SplashScene); }

void TillhavenGame::install(engine::Engine& engine, engine::Inspection& inspection) {
    engine.scenes().registerScene(std::string(GameConfig::SplashScene), SplashSceneBuilder::Build);
    engine.scenes().registerScene(std::string(GameConfig::LobbyScene), LobbySceneBuilder::Build);
    engine.scenes().registerScene(std::string(GameConfig::GameScene), FarmSceneBuilder::Build);
    engine.sortingLayers().define({"Ground", "Default", "Panel", "patical", "Effects"});
    defineSounds(engine.audio());
    ItemTemplates::Register(engine);
    defineSheets(engine.sprites());
    FarmTargets::Install(engine, inspection);
    FarmState::Install(engine, inspection);
    ProductionState::Install(engine, inspection);
    EconomyState::Install(engine, inspection);
    PlayCommand::Install(inspection);
}

}  // namespace game
