/*
 * Assembles the farm screen in one pass and ties its pieces together by pointer. A FarmParts
 * record travels through the build: it starts empty, gains each manager as that manager is made,
 * and goes to the builders that need it, so a step must come after those that fill the fields it
 * reads. The map is built early because the managers of the barn and the silo sit on its
 * buildings; the sky, the interface and the saving follow. The two helpers make the links among
 * the managers and among the savers once both ends of each link exist.
 */
#include "game/scenes/FarmSceneBuilder.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/common/ApplicationManager.hpp"
#include "game/common/MasterManager.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/environment/GizmosController.hpp"
#include "game/events/HomeStay.hpp"
#include "game/farm/FlashItem.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/MenuFood.hpp"
#include "game/persistence/AutoSave.hpp"
#include "game/persistence/FarmSaver.hpp"
#include "game/persistence/Load.hpp"
#include "game/persistence/Save.hpp"
#include "game/popups/FirstPlayHints.hpp"
#include "game/popups/PanelAnchor.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupOrDer.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/EnvironmentBuilder.hpp"
#include "game/scenes/EventsUiBuilder.hpp"
#include "game/scenes/FarmParts.hpp"
#include "game/scenes/FarmUiBuilder.hpp"
#include "game/scenes/FarmWorldBuilder.hpp"
#include "game/scenes/PlanBuilder.hpp"
#include "game/scenes/PoolParts.hpp"
#include "game/screens/GameScene.hpp"
#include "game/screens/WelcomeBack.hpp"
#include "game/services/SoundManager.hpp"
#include "game/shop/BuyItemManager.hpp"
#include "game/shop/Shop.hpp"

namespace game {
namespace {

// The farm's managers work with one another and with the screen.
void handManagers(const FarmParts& parts) {
    // Needs the game, interface, barn, silo and screen pointers set, as none is checked here.
    parts.game->gameScene = parts.screen;
    parts.ui->game = parts.game;
    parts.silo->ui = parts.barn->ui = parts.ui;
    parts.silo->gameScene = parts.barn->gameScene = parts.ui->screen = parts.screen;
}

// The save, its restore and the savers work on the farm's managers, and tell the screen what failed.
void handSaving(const FarmParts& parts, Save& save, Load& load, FarmSaver& saver, AutoSave& autosave) {
    // The list is positional, so its order must match the fields of FarmManagers: game, barn,
    // silo, buy.
    const FarmManagers managers{parts.game, parts.barn, parts.silo, parts.buy};
    // The cast makes the assignment touch just the FarmManagers part of the save and of the
    // restore, so both work on the same four managers and keep their other fields.
    static_cast<FarmManagers&>(save) = managers;
    static_cast<FarmManagers&>(load) = managers;
    load.screen = saver.screen = parts.screen;
    // The savers form a chain: the autosave calls on the saver, and the saver on the save.
    saver.save = &save;
    autosave.saver = &saver;
}

}  // namespace

// Order matters throughout: each link is set after both of its ends are made, and the restore's
// object is created after the map, the sky and the interface.
void FarmSceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0, 0, -10});
    auto& view = camera.addComponent<engine::Camera>();
    // The value is half the height, so the view shows 16 units from top to bottom.
    view.orthographicSize = FarmLayout::kCameraHalfHeight;
    view.background = engine::Color::rgb(120, 178, 86);
    camera.addComponent<ApplicationManager>();
    camera.addComponent<MasterManager>();
    auto& controller = camera.addComponent<GameScene>();
    auto& music = camera.addComponent<engine::AudioSource>();
    music.clip = "Background";
    music.loop = true;
    music.playOnStart = true;
    music.category = std::string(SoundManager::kMusicCategory);
    controller.musicPlayer = music;

    // What the farm's components work with, handed to each as it is made.
    FarmParts parts;
    parts.screen = &controller;
    engine::GameObject& managers = scene.createObject("Managers");
    parts.game = &managers.addComponent<GameManager>();
    managers.addComponent<FarmJournal>();
    parts.ui = &managers.addComponent<UiControl>();
    parts.sound = &managers.addComponent<SoundManager>();
    auto& buy = managers.addComponent<BuyItemManager>();
    parts.buy = &buy;

    const FarmWorldBuilder::Built world = FarmWorldBuilder::Build(scene);
    // The world builder has already put these two managers on the barn and the silo. They are used
    // without a check just below, so it must go on adding them.
    parts.barn = world.barn->getComponent<BreedManager>();
    parts.silo = world.silo->getComponent<CropManager>();
    // A new farm's room is set while building, before the restore gets its turn.
    parts.barn->totalStorage = kStartingBarnRoom;
    parts.silo->numberStoreFood = kStartingSiloRoom;
    // The shop's manager was made before the map, so its links to the barn and the silo have to
    // wait until here.
    buy.game = parts.game;
    buy.crop = parts.silo;
    buy.breed = parts.barn;
    buy.gameScene = &controller;
    parts.flash = &scene.createObject("FlashItem").addComponent<FlashItem>();
    // At this point the parts still lack the plan, the car and the view; the plan's panel gets its
    // view separately, once that exists.
    Plan& plan = PlanBuilder::Build(scene, *world.farm, parts);
    parts.plan = &plan;

    parts.view = &world.farm->addComponent<GizmosController>();
    plan.gameObject().getComponent<PanelAnchor>()->view = parts.view;
    world.orderBoard->addComponent<MenuFood>();
    auto& car = world.truck->addComponent<Car>();
    car.game = &scene.createObject("CarCompanion", world.farm);
    car.ui = parts.ui;
    car.progress = parts.game;
    car.flash = parts.flash;
    parts.car = &car;
    parts.view->gameScene = parts.screen;
    parts.view->car = &car;
    handManagers(parts);
    world.shop->getComponent<Shop>()->screen = &controller;
    // By now each field of the parts has been filled, so the pools' components can be handed the
    // complete set.
    for (const PoolTable::Row& row : PoolTable::All())
        PoolParts::Hand(*world.pool(row.id), parts);

    // Built before the interface, because the event controls further down need the fireworks it
    // returns.
    const EnvironmentBuilder::Built sky = EnvironmentBuilder::Build(scene, *world.farm, camera);
    sky.fireworks->gameManager = parts.game;
    sky.fireworks->screen = parts.screen;

    auto& save = managers.addComponent<Save>();
    auto& autosave = managers.addComponent<AutoSave>();
    auto& saver = managers.addComponent<FarmSaver>();
    // Fills the controller's popup fields, among them the order popup that the saver's callbacks
    // take from it below.
    const FarmUiBuilder::Built ui = FarmUiBuilder::Build(scene, controller, parts);
    auto& welcome = managers.addComponent<WelcomeBack>();
    welcome.screen = &controller;
    welcome.board = ui.welcomeBack;
    plan.gameObject().getComponent<PanelAnchor>()->keepClearOf = ui.canvas;
    ui.hints->orderBoard = world.orderBoard;
    ui.hints->plots = world.pool(PoolTable::Id::Plots);
    UiBuilder events(scene);
    EventsUiBuilder::FarmCanvas(events, *ui.canvas, sky.fireworks, parts);

    // The restore runs after every other object of the farm has started.
    auto& load = scene.createObject("Load").addComponent<Load>();
    // Waits for the restore's object, the last of the four that are linked here.
    handSaving(parts, save, load, saver, autosave);
    controller.game = parts.game;
    controller.soundManager = parts.sound;
    controller.ui = parts.ui;
    controller.plan = parts.plan;
    controller.dayNight = sky.dayNight;
    controller.saver = &saver;
    for (const PoolTable::Row& row : PoolTable::All()) {
        // Each table row names its field through a member pointer, so the save and the restore get
        // the same container for the same pool. The buying manager finds that container by the
        // pool's id instead.
        save.*row.field = load.*row.field = world.pool(row.id);
        buy.pools[static_cast<size_t>(row.id)] = world.pool(row.id);
    }
    save.car = load.car = world.truck;
    // If the controller holds no order popup of this type the cast gives null, and the callback
    // then does nothing. The reference is asked again on each call.
    saver.returnUnsentGoods =
        [order = engine::Ref<PopupOrDer>(dynamic_cast<PopupOrDer*>(controller.popupOrder.get()))] {
            if (PopupOrDer* o = order.get()) o->DeleteMenu();
        };
    saver.withGoodsInStores = [order = engine::Ref<PopupOrDer>(dynamic_cast<PopupOrDer*>(
                                   controller.popupOrder.get()))](const std::function<void()>& write) {
        if (PopupOrDer* o = order.get()) {
            o->WithGoodsInStores(write);
        } else {
            // Without an order popup there are no goods to put back, but the write must still
            // happen, or the save would be skipped.
            write();
        }
    };
    // The flag is static and outlives the scene, so a farm built again would otherwise start with
    // the value the last one left.
    UiControl::isShowReward = false;
}

}  // namespace game
