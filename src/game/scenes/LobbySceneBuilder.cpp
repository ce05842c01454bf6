#include "game/scenes/LobbySceneBuilder.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/ApplicationManager.hpp"
#include "game/common/Helper.hpp"
#include "game/common/MasterManager.hpp"
#include "game/popups/LoadSpriteManager.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/popups/UiBuilder.hpp"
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
    lobby.btnPlay = ui.button(canvas, "btnPlay", UiBox::centre({0, -80}, {240, 110}), "ui:PlayButton",
                              Helper::GetText("play"), 40);

    engine::GameObject& panel = ui.stretched(canvas, "PanelLoad");
    panel.addComponent<engine::Image>().color = UiBuilder::kShade;
    lobby.progressBar = ui.bar(panel, "ProgressBar", UiBox::centre({0, -150}, {420, 30}));
    ui.text(panel, "Loading", UiBox::centre({0, -190}, {420, 30}), Helper::GetText("loading"), 20,
            engine::TextAlign::Centre, UiBuilder::kCream, true)
        .outline = true;
    panel.setActive(false);
    lobby.panelLoad = panel;

    lobby.popupExit = SystemPopupsBuilder::ExitGame(ui, canvas, Helper::GetText("quit_game"));
}

}  // namespace game
