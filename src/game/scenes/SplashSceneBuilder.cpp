/*
 * Builds the splash scene in one pass: a camera object that also carries the application manager
 * and the splash component, three service objects, and a canvas with the backdrop, logo, bar and
 * caption. The loading bar is the one link between the camera and the canvas.
 */
#include "game/scenes/SplashSceneBuilder.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/ApplicationManager.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/screens/SplashScene.hpp"
#include "game/services/AdmodRewardVideo.hpp"
#include "game/services/RevicePush.hpp"
#include "game/services/Vungle.hpp"

namespace game {

void SplashSceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>().background = engine::Color::rgb(142, 196, 96);
    camera.addComponent<ApplicationManager>();
    auto& splash = camera.addComponent<SplashScene>();
    // The host's channels and the ad configuration live from here to the end of the run.
    scene.createObject("AdmodRewardVideo").addComponent<AdmodRewardVideo>();
    scene.createObject("Vungle").addComponent<Vungle>();
    scene.createObject("RevicePush").addComponent<RevicePush>();

    UiBuilder ui(scene);
    engine::GameObject& canvas = ui.canvas("Canvas", 0);
    ui.image(canvas, "Back", UiBox::centre({0, 0}, {1400, 800}), "ui:SplashBack");
    ui.image(canvas, "Logo", UiBox::centre({0, 60}, {520, 200}), "ui:Logo");
    // The splash component was added before the canvas existed, so its bar is handed over here;
    // code that moves the bar must not run before this line.
    splash.progressLoad = ui.bar(canvas, "ProgressLoad", UiBox::centre({0, -150}, {420, 30}));
    ui.text(canvas, "Loading", UiBox::centre({0, -190}, {420, 30}), Helper::GetText("loading"), 20,
            engine::TextAlign::Centre, UiBuilder::kCream, true)
        .outline = true;
}

}  // namespace game
