/*
 * Connects the farm game to the engine. install prepares a run: it sets the host, guards the save,
 * applies the settings and registers scenes, sounds, templates, sheets and the inspection's parts.
 * The other methods answer the engine's questions, mostly by handing them to the class that knows,
 * and keep nothing in the game object themselves. Export and import work on a store alone, without
 * a running engine, and report trouble as a text, with an empty result meaning success.
 */
#include "game/TillhavenGame.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/SpriteSheets.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/GameConfig.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/JournalTable.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/FarmTimeline.hpp"
#include "game/inspect/AssistState.hpp"
#include "game/inspect/BoardsState.hpp"
#include "game/inspect/BookState.hpp"
#include "game/inspect/EconomyState.hpp"
#include "game/inspect/FarmCommands.hpp"
#include "game/inspect/FarmState.hpp"
#include "game/inspect/FarmTargets.hpp"
#include "game/inspect/MachineState.hpp"
#include "game/inspect/OrchardState.hpp"
#include "game/inspect/PenState.hpp"
#include "game/inspect/ProductionState.hpp"
#include "game/inspect/ServicesState.hpp"
#include "game/inspect/SettingsState.hpp"
#include "game/inspect/ShopState.hpp"
#include "game/inspect/SkyState.hpp"
#include "game/inspect/TextsState.hpp"
#include "game/persistence/JournalCsv.hpp"
#include "game/persistence/LoadGame.hpp"
#include "game/persistence/SaveGame.hpp"
#include "game/records/PlayerSettings.hpp"
#include "game/records/SaveVersion.hpp"
#include "game/scenes/FarmSceneBuilder.hpp"
#include "game/scenes/FireworkTemplates.hpp"
#include "game/scenes/ItemTemplates.hpp"
#include "game/scenes/LobbySceneBuilder.hpp"
#include "game/scenes/ShopTemplates.hpp"
#include "game/scenes/SplashSceneBuilder.hpp"
#include "game/screens/PostcardRibbon.hpp"
#include "game/services/DesktopHost.hpp"
#include "game/services/HostBridge.hpp"
#include "game/services/SoundManager.hpp"

namespace game {
namespace {

void defineSounds(engine::AudioManager& audio) {
    // Each animal's sounds play in the category of its name, which the animal-sound switch mutes.
    for (const AnimalKind& kind : AnimalKinds::All()) {
        // Kinds without sounds are passed over, so no item is defined for them.
        if (!kind.hasSounds()) continue;
        audio.defineItem(std::string(kind.hungerSound), std::string(kind.animal));
        audio.defineItem(std::string(kind.finishSound), std::string(kind.animal));
    }
    audio.defineItem("Background", std::string(SoundManager::kMusicCategory));
}

// The sheet "Plant": the pictures of everything the boards show, by item name: every item the barn
// and the silo hold, and the few pictures of the boards' own.
void defineSheets(engine::SpriteSheets& sheets) {
    std::vector<engine::SpriteSheets::Entry> plant;
    // Empty names are dropped here so that the loops below needn't check. The name is copied into
    // the entry, which therefore doesn't depend on the view it came from.
    const auto add = [&plant](std::string_view item) {
        if (!item.empty()) plant.push_back({std::string(item), FarmItems::Icon(item)});
    };
    for (const auto& c : CropManager::Counters())
        add(c.item);
    for (const auto& c : BreedManager::Counters())
        add(c.item);
    for (std::string_view extra : {"Cut", "ThuHoach", "Gold", "Ruby", "Empty"})
        add(extra);
    // The list is moved into the sheet, so everything has to be added before this call.
    sheets.registerSheet("Plant", std::move(plant));
}

}  // namespace

// Either sign is enough: a "Gold" entry counts whatever its value, even 0, and without one a level
// of 1 or more does.
bool TillhavenGame::holdsSave(const engine::KeyValueStore& store) const {
    return store.hasKey("Gold") || store.getInt("Level") >= 1;
}

std::optional<std::string> TillhavenGame::exportSave(const engine::KeyValueStore& store,
                                                     const std::filesystem::path& dir,
                                                     engine::Log& /*log*/) const {
    // The version is checked before anything is written, so a refused store leaves the directory
    // as it was.
    if (auto refusal = SaveVersion::Refusal(store)) return "the saved farm cannot be exported: " + *refusal;
    return SaveGame(store).Write(dir);
}

std::optional<std::string> TillhavenGame::importSave(const std::filesystem::path& dir,
                                                     engine::KeyValueStore& into, engine::Log& log,
                                                     engine::DateTime now) const {
    // Here the version can only be checked after reading, because it is judged from what the
    // documents put into the store. A refusal doesn't undo that reading, so a caller who gets a
    // text back must not take the store as untouched.
    if (auto problem = LoadGame(into, log, now).Read(dir)) return problem;
    if (auto refusal = SaveVersion::Refusal(into)) return "the documents cannot be imported: " + *refusal;
    return std::nullopt;
}

std::optional<std::string> TillhavenGame::exportJournal(const engine::KeyValueStore& store,
                                                        const std::filesystem::path& file,
                                                        engine::Log& log) const {
    if (auto refusal = SaveVersion::Refusal(store)) return "the farm book cannot be exported: " + *refusal;
    const JournalTable::Read read = JournalTable::Lines(store);
    // A table of the same name that isn't the game's own stops the export, whereas single
    // unreadable lines only bring a warning and the rest is still written.
    if (read.foreign) return "the save file holds no farm book (its table of that name is another's)";
    if (read.skipped > 0)
        log.warning("the farm book: " + std::to_string(read.skipped) +
                    " lines could not be read and are left out");
    return JournalCsv::Write(store, file);
}

// Each ready entry becomes a key and the line to show for it. The count closes the key, so a group
// going from 2 to 3 changes its ending from |2 to |3 and no longer matches the earlier key, while
// an unchanged group keeps its key from call to call.
std::vector<engine::ReadyThing> TillhavenGame::readyThings(engine::Engine& engine) const {
    std::vector<engine::ReadyThing> things;
    for (const TimelineEntry& entry : FarmTimeline::Collect(engine)) {
        if (!entry.ready) continue;
        // A group that grows (more plots ripe, more products waiting) is news again.
        things.push_back(
            {entry.kind + "|" + entry.target + "|" + entry.product + "|" + std::to_string(entry.count),
             FarmTimeline::ReadyLine(entry)});
    }
    return things;
}

std::vector<engine::DrawItem> TillhavenGame::postcardRibbon(engine::Engine& engine) const {
    return PostcardRibbon::Draw(engine);
}

void TillhavenGame::postcardSaved(engine::Engine& /*engine*/, const std::filesystem::path& file) const {
    const GameManager* progress = GameManager::Instance();
    // Without a game manager or an open farm scene there is nowhere to show the notice, and it is
    // dropped.
    if (progress != nullptr && progress->gameScene != nullptr)
        progress->gameScene->ShowNotifiSystem(Helper::Format("postcard_saved", {{"path", file.string()}}));
}

std::vector<engine::GameCommand> TillhavenGame::commands() const {
    return FarmCommands::Rows();
}

std::vector<std::string> TillhavenGame::settingKeys() const {
    return PlayerSettings::Keys();
}

// This has to be a name that install registers, which holds because both take it from the same
// constant.
std::string TillhavenGame::firstScene() const {
    return std::string(GameConfig::SplashScene);
}

// Runs once at the start of a run, before the first scene is asked for by name. A save from a
// newer version doesn't stop it: the store is only told to refuse saves, and everything after that
// is still set up.
void TillhavenGame::install(engine::Engine& engine, engine::Inspection& inspection) {
    // Each run of the game has its own host, as each process on a phone has its activity.
    HostBridge::Install(std::make_shared<DesktopHost>());
    // A newer game's farm is kept whole from the first screen on: the farm tells why when it opens.
    if (auto refusal = SaveVersion::Refusal(engine.store())) engine.store().refuseSaves(*refusal);
    Helper::Reset();
    PlayerSettings::Apply(engine);
    // Scenes are registered as a name with the function that builds them, so nothing is built
    // here.
    engine.scenes().registerScene(std::string(GameConfig::SplashScene), SplashSceneBuilder::Build);
    engine.scenes().registerScene(std::string(GameConfig::LobbyScene), LobbySceneBuilder::Build);
    engine.scenes().registerScene(std::string(GameConfig::GameScene), FarmSceneBuilder::Build);
    // Layers are known by these exact spellings, so changing one here means changing it wherever a
    // layer is named.
    engine.sortingLayers().define({"Ground", "Default", "patical", "Effects"});
    defineSounds(engine.audio());
    ItemTemplates::Register(engine);
    FireworkTemplates::Register(engine);
    ShopTemplates::Register(engine);
    // The boards' pictures come from the crop and breed counters, so an item added to either list
    // gets its picture in the sheet without a change here.
    defineSheets(engine.sprites());
    // From here on each part adds itself to the same inspection. ShopState, SkyState, BoardsState
    // and ServicesState are given no engine and have to reach what they report by other means.
    FarmTargets::Install(engine, inspection);
    FarmState::Install(engine, inspection);
    ProductionState::Install(engine, inspection);
    PenState::Install(engine, inspection);
    MachineState::Install(engine, inspection);
    EconomyState::Install(engine, inspection);
    ShopState::Install(inspection);
    SkyState::Install(inspection);
    OrchardState::Install(engine, inspection);
    BoardsState::Install(inspection);
    ServicesState::Install(inspection);
    AssistState::Install(engine, inspection);
    TextsState::Install(engine, inspection);
    BookState::Install(engine, inspection);
    SettingsState::Install(engine, inspection);
}

}  // namespace game
