#include "game/scenes/LobbySceneBuilder.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/ApplicationManager.hpp"
#include "game/common/MasterManager.hpp"
#include "game/popups/LoadSpriteManager.hpp"
#include "game/popups/LocalText.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/popups/PopupHelp.hpp"
#include "game/popups/PopupSettings.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/SettingsUiBuilder.hpp"
#include "game/scenes/SystemPopupsBuilder.hpp"
#include "game/screens/LobbyScene.hpp"

namespace game {
namespace {

// A picture of the farm around the play button: where it stands and how tall it is, in canvas units.
struct Scenery {
    const char* sprite;
    engine::Vec2 at;
    float height;
    float aspect = 1.0F;
};

// Each picture has its own box, so it keeps its shape on a screen of any size and stays clear of the
// play button (120 units either side of the middle, 25 to 135 below it); the logo has the sky.
constexpr Scenery kScenery[] = {
    {"TreeBig", {-370, -40}, 150},     {"Nhaluongthuc", {-285, -10}, 150, 0.6F},
    {"Nhathucpham", {-222, -50}, 160}, {"MainHouse", {222, -50}, 150},
    {"AppleTree_2", {345, -32}, 150},  {"Wheat_4", {-96, -182}, 66},
    {"Wheat_4", {-60, -182}, 66},      {"Wheat_4", {-24, -182}, 66},
    {"Wheat_4", {12, -182}, 66},       {"Wheat_4", {48, -182}, 66},
    {"Cow_Idle", {112, -176}, 76},     {"Chicken_Idle", {170, -183}, 62},
};

}  // namespace

void LobbySceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>().background = engine::Color::rgb(142, 196, 96);
    camera.addComponent<ApplicationManager>();
    camera.addComponent<MasterManager>();
    auto& lobby = camera.addComponent<LobbyScene>();
    scene.createObject("LoadSpriteManager").addComponent<LoadSpriteManager>();

    UiBuilder ui(scene);
    engine::GameObject& canvas = ui.canvas("Canvas", 0);
    ui.image(canvas, "Back", UiBox::centre({0, 0}, {1400, 800}), "ui:LobbyBack");
    engine::GameObject& farm = ui.stretched(canvas, "Scenery");
    for (const Scenery& piece : kScenery) {
        ui.image(farm, piece.sprite, UiBox::centre(piece.at, {piece.height * piece.aspect, piece.height}),
                 piece.sprite);
    }
    ui.image(canvas, "Logo", UiBox::centre({0, 120}, {520, 200}), "ui:Logo");
    lobby.btnPlay =
        ui.localButton(canvas, "btnPlay", UiBox::centre({0, -80}, {240, 110}), "ui:PlayButton", "play", 40);
    // In the bottom corners, clear of the farm's pictures, and the help card's button in the sky.
    lobby.btnSettings = ui.localButton(canvas, "btnSettings", UiBox::at({0.0F, 0.0F}, {16, 16}, {180, 56}),
                                       "ui:ButtonBlue", "settings_title", 22);
    lobby.btnQuit = ui.localButton(canvas, "btnQuit", UiBox::at({1.0F, 0.0F}, {-16, 16}, {180, 56}),
                                   "ui:ButtonRed", "quit", 22);
    lobby.btnHelp =
        ui.button(canvas, "btnHelp", UiBox::at({1.0F, 1.0F}, {-12, -12}, {54, 54}), "ui:HelpButton");

    engine::GameObject& panel = ui.stretched(canvas, "PanelLoad");
    panel.addComponent<engine::Image>().color = UiBuilder::kShade;
    lobby.progressBar = ui.bar(panel, "ProgressBar", UiBox::centre({0, -150}, {420, 30}));
    ui.localText(panel, "Loading", UiBox::centre({0, -190}, {420, 30}), "loading", 20,
                 engine::TextAlign::Centre, UiBuilder::kCream, true)
        .outline = true;
    panel.setActive(false);
    lobby.panelLoad = panel;

    PopupExitGame& exit = SystemPopupsBuilder::ExitGame(ui, canvas, "");
    if (auto* question = exit.gameObject().findChild("Question"))
        LocalText::Set(*question->getComponent<engine::Text>(), "quit_game");
    lobby.popupExit = exit;
    PopupSettings& settings = SettingsUiBuilder::Settings(ui, canvas);
    settings.showHelp = [screen = engine::Ref<LobbyScene>(&lobby)] {
        if (LobbyScene* l = screen.get()) l->TogglePopup(l->popupHelp.get());
    };
    lobby.popupSettings = &settings;
    lobby.popupHelp = &SettingsUiBuilder::Help(ui, canvas);
    SettingsUiBuilder::Tips(ui, {lobby.btnHelp.get(), settings.btnHelp.get()});
}

}  // namespace game
