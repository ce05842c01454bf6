#include "game/scenes/LobbySceneBuilder.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/ApplicationManager.hpp"
#include "game/core/LobbyScene.hpp"
#include "game/core/MasterManager.hpp"
#include "game/scenes/SystemPopupsBuilder.hpp"
#include "game/scenes/UiBuilder.hpp"
#include "game/services/PopupExitGame.hpp"
#include "game/ui/LoadSpriteManager.hpp"

namespace game {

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
    ui.image(canvas, "Logo", UiBox::centre({0, 120}, {520, 200}), "ui:Logo");
    lobby.btnPlay = ui.button(canvas, "btnPlay", UiBox::centre({0, -80}, {240, 110}), "ui:PlayButton", "Play", 40);

    engine::GameObject& panel = ui.stretched(canvas, "PanelLoad");
    panel.addComponent<engine::Image>().color = UiBuilder::kShade;
    lobby.progressBar = ui.bar(panel, "ProgressBar", UiBox::centre({0, -150}, {420, 30}));
    ui.text(panel, "Loading", UiBox::centre({0, -190}, {420, 30}), "Loading...", 20, engine::TextAlign::Centre,
            UiBuilder::kCream, true)
        .outline = true;
    panel.setActive(false);
    lobby.panelLoad = panel;

    lobby.popupExit = SystemPopupsBuilder::ExitGame(ui, canvas, "Do you want to quit Tillhaven?");
}

}  // namespace game
