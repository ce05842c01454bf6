/*
 * Builds the farm's interface on two canvases, one for the top bar, its buttons and the notice,
 * the other for the popups. What is made is stored in the screen's controller, which is how the
 * controller reaches it afterwards. Three popups are also kept by reference until the end, when
 * the controller's actions are bound to them. Those actions hold checked references or look their
 * target up when called, so a popup that is not there turns the action into nothing instead of a
 * crash.
 */
#include "game/scenes/FarmUiBuilder.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/PopupBoardFoodItemStorage.hpp"
#include "game/popups/PopupBoardFoodPlantStorage.hpp"
#include "game/popups/PopupBoardMuaOWait.hpp"
#include "game/popups/PopupBuyFoodTree.hpp"
#include "game/popups/PopupBuyGold.hpp"
#include "game/popups/PopupBuyRuby.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/popups/PopupFreeCoin.hpp"
#include "game/popups/PopupHelp.hpp"
#include "game/popups/PopupNotifiSystem.hpp"
#include "game/popups/PopupOrDer.hpp"
#include "game/popups/PopupReward.hpp"
#include "game/popups/PopupSettings.hpp"
#include "game/popups/PopupShop.hpp"
#include "game/popups/PopupWelcomeBack.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/popups/UiPlant.hpp"
#include "game/popups/Wait.hpp"
#include "game/scenes/BuyPopupsBuilder.hpp"
#include "game/scenes/EventsUiBuilder.hpp"
#include "game/scenes/FreeCoinBuilder.hpp"
#include "game/scenes/HintsUiBuilder.hpp"
#include "game/scenes/OrdersUiBuilder.hpp"
#include "game/scenes/SettingsUiBuilder.hpp"
#include "game/scenes/ShopUiBuilder.hpp"
#include "game/scenes/StoresUiBuilder.hpp"
#include "game/scenes/SystemPopupsBuilder.hpp"
#include "game/scenes/TimelineUiBuilder.hpp"
#include "game/scenes/WelcomeBackUiBuilder.hpp"
#include "game/screens/GameScene.hpp"

namespace game {
namespace {

// Anchors are fractions of the parent, x from the left and y from the bottom. Offsets follow the
// same directions, so at a right or top edge they are negative to move inward: {-10, -8} from the
// top right is 10 units left and 8 down.
constexpr engine::Vec2 kTopLeft{0.0F, 1.0F};
constexpr engine::Vec2 kTopRight{1.0F, 1.0F};
constexpr engine::Vec2 kBottomLeft{0.0F, 0.0F};
constexpr engine::Vec2 kBottomRight{1.0F, 0.0F};

// A counter of the top bar: a pill with an icon on its left and the number in it.
engine::Text& counter(UiBuilder& ui, engine::GameObject& canvas, const std::string& name, float x,
                      const std::string& icon) {
    // The icon overhangs the pill: it starts 14 units before the left edge and is 50 wide, so it
    // ends at 36. The number's box runs from 40 to 142, clear of the icon and 8 units short of the
    // pill's right edge.
    engine::GameObject& pill =
        ui.image(canvas, name, UiBox::at(kTopLeft, {x, -12}, {150, 40}), "ui:Counter").gameObject();
    ui.image(pill, "Icon", UiBox::at({0.0F, 0.5F}, {-14, 0}, {50, 50}), icon);
    engine::Text& t = ui.text(pill, "Value", UiBox::at({0.0F, 0.5F}, {40, 0}, {102, 36}), "0", 22,
                              engine::TextAlign::Centre, engine::Color::white(), true);
    t.outline = true;
    // The caller keeps the text in the controller; the pill and the icon need no further handle.
    return t;
}

}  // namespace

// The top bar and the buttons come first, since the tips later read the buttons from the
// controller. The actions are wired last, when the popups they need have been made. The result
// holds plain pointers to objects of the scene, which the caller does not own.
FarmUiBuilder::Built FarmUiBuilder::Build(engine::Scene& scene, GameScene& controller,
                                          const FarmParts& parts) {
    UiBuilder ui(scene);
    engine::GameObject& canvas = ui.canvas("Canvas", UiBuilder::kTopBarOrder);
    BuildTopBar(ui, canvas, controller);
    BuildButtons(ui, canvas, controller);

    // Its offset of 74 keeps it just under the top bar, which reaches 70 units down. It starts
    // empty and inactive, so nothing shows until there is a message.
    engine::Text& notice = ui.text(canvas, "txtNotifiSystem", UiBox::at({0.5F, 1.0F}, {0, -74}, {640, 40}),
                                   "", 26, engine::TextAlign::Centre, engine::Color::white(), true);
    notice.outline = true;
    notice.gameObject().setActive(false);
    controller.txtNotifiSystem = notice;

    // A canvas of its own gives the popups their own drawing order, apart from that of the top
    // bar.
    engine::GameObject& popups = ui.canvas("PopupCanvas", UiBuilder::kPopupOrder);
    controller.popupShop = &ShopUiBuilder::Shop(ui, popups, parts);
    controller.popupOrder = OrdersUiBuilder::OrderBoard(ui, popups, parts);
    controller.popupBoardFoodItemStorage = &StoresUiBuilder::BarnBoard(ui, popups, parts);
    controller.popupBoardFoodPlantStorage = &StoresUiBuilder::SiloBoard(ui, popups, parts);
    // Kept as a typed reference besides the controller's field, because the actions below call the
    // board's own methods.
    PopupReward& reward = OrdersUiBuilder::RewardBoard(ui, popups, parts);
    controller.popupReward = reward;
    controller.popupExitGame = SystemPopupsBuilder::ExitGame(ui, popups, Helper::GetText("leave_farm"));
    PopupNotifiSystem& system = SystemPopupsBuilder::NotifiSystem(ui, popups);
    controller.popupNotifiSystem = system;
    EventsUiBuilder::Popups(ui, popups, controller);
    controller.popupBuyGold = SystemPopupsBuilder::BuyGold(ui, popups);
    PopupBuyFoodTree& missing = BuyPopupsBuilder::BuyFoodTree(ui, popups);
    controller.popupBuyFoodTree = missing;
    controller.popupBoardMuaOWait = BuyPopupsBuilder::BoardMuaOWait(ui, popups);
    controller.popupBuyRuby = SystemPopupsBuilder::BuyRuby(ui, popups);
    controller.popupFreeCoin = FreeCoinBuilder::FreeCoin(ui, popups);
    TimelineUiBuilder::Build(ui, canvas, popups, controller, parts);
    PopupWelcomeBack& welcome = WelcomeBackUiBuilder::Build(ui, popups, parts);
    PopupSettings& settings = SettingsUiBuilder::Settings(ui, popups, true);
    // The settings popup does not open the help itself: it goes through the screen's control
    // handler. The reference is checked on each press, in case the screen is gone.
    settings.showHelp = [farm = engine::Ref<GameScene>(&controller)] {
        if (GameScene* f = farm.get()) f->OnControl(Control::Help);
    };
    controller.popupSettings = &settings;
    controller.popupHelp = &SettingsUiBuilder::Help(ui, popups);
    // The controller's field has a more general type, so the order popup is cast back; the hints
    // receive null if it is something else.
    FirstPlayHints& hints =
        HintsUiBuilder::Build(ui, parts, dynamic_cast<PopupOrDer*>(controller.popupOrder.get()));
    BuildLoading(ui, popups, controller);
    // Takes the buttons out of the controller and the help button out of the settings, so it has
    // to follow the steps that make them.
    SettingsUiBuilder::Tips(
        ui, {settings.btnHelp.get(), controller.btnShop.get(), controller.btnTimeline.get(),
             controller.btnMusic.get(), controller.btnSound.get(), controller.btnSettings.get(),
             controller.btnPause.get(), controller.btnControlElectronic.get(), controller.btnEvent.get()});
    WireActions(controller.actions, reward, system, missing);
    return {&canvas, &popups, &hints, &welcome};
}

// Fills in the functions the controller calls for work inside a popup, so the controller does not
// depend on the popups' types. Actions bound to one popup capture a reference to it; the others
// ask for the current instance at the moment of the call.
void FarmUiBuilder::WireActions(PopupActions& actions, PopupReward& reward, PopupNotifiSystem& notice,
                                PopupBuyFoodTree& missing) {
    actions.reward = [board = engine::Ref<PopupReward>(reward)](int32_t level) {
        PopupReward* b = board.get();
        // With no board the answer is empty, so the caller has to cope with a level for which
        // nothing was granted.
        return b != nullptr ? b->Grant(level) : std::nullopt;
    };
    actions.showReward = [board = engine::Ref<PopupReward>(reward)](int32_t level,
                                                                    const LevelRewards::Lines& lines) {
        if (PopupReward* b = board.get()) b->ShowLevel(level, lines);
    };
    // Refreshes the planting menus and the shop for the new level. Each is looked up separately,
    // so one being absent does not hold back the other.
    actions.levelUnlocks = [](int32_t level) {
        if (UiPlant* menus = UiPlant::Instance()) menus->ShowItem(level);
        if (PopupShop* shop = PopupShop::Instance()) shop->ItemBar(level);
    };
    // The second food is optional; its number is passed on unchanged even when there is no second
    // food.
    actions.selectMissing = [popup = engine::Ref<PopupBuyFoodTree>(missing)](ItemId foodN1, int32_t number1,
                                                                             std::optional<ItemId> foodN2,
                                                                             int32_t number2) {
        if (PopupBuyFoodTree* p = popup.get()) p->SelectFood(foodN1, number1, foodN2, number2);
    };
    // Does nothing while no queue instance exists.
    actions.buyQueueSlot = [] {
        if (Wait* queue = Wait::Instance()) queue->BuyO();
    };
    actions.notice = [popup = engine::Ref<PopupNotifiSystem>(notice)](const std::string& message) {
        if (PopupNotifiSystem* p = popup.get()) p->Show(message);
    };
}

// Lays the bar out from the left edge: the level at 10 to 70, the score at 74 to 214, the gold at
// 250 to 400 and the ruby at 430 to 580. The gaps before the counters leave room for their
// overhanging icons, so moving one item means checking its neighbours.
void FarmUiBuilder::BuildTopBar(UiBuilder& ui, engine::GameObject& canvas, GameScene& controller) {
    engine::GameObject& level =
        ui.image(canvas, "Level", UiBox::at(kTopLeft, {10, -6}, {60, 60}), "icon:Level").gameObject();
    engine::Text& star = ui.text(level, "txtStar", UiBox::centre({0, -2}, {60, 40}), "0", 24,
                                 engine::TextAlign::Centre, engine::Color::white(), true);
    star.outline = true;
    controller.txtStar = star;
    engine::GameObject& score =
        ui.image(canvas, "Score", UiBox::at(kTopLeft, {74, -20}, {140, 30}), "ui:Counter").gameObject();
    // The bar is 128 by 20 inside a pill of 140 by 30, which leaves a rim of 6 units at the sides
    // and 5 above and below. The text is centred over it.
    controller.scoreBar = ui.bar(score, "ScoreBar", UiBox::centre({0, 0}, {128, 20}));
    engine::Text& scoreText = ui.text(score, "txtScore", UiBox::centre({0, 0}, {136, 28}), "0/0", 18,
                                      engine::TextAlign::Centre, engine::Color::white(), true);
    scoreText.outline = true;
    controller.txtScore = scoreText;
    controller.txtGold = counter(ui, canvas, "Gold", 250, "icon:Gold");
    engine::Image& glow = ui.image(canvas, "starRuby", UiBox::at(kTopLeft, {404, -2}, {60, 60}), "ui:Glow");
    // The controller keeps the object rather than the image, so it can switch the whole glow on
    // and off.
    controller.starRuby = &glow.gameObject();
    controller.txtRuby = counter(ui, canvas, "Ruby", 430, "icon:Ruby");
}

// The first three buttons take their opening pictures from the controller's own sprite fields, so
// those must hold their values before this runs.
void FarmUiBuilder::BuildButtons(UiBuilder& ui, engine::GameObject& canvas, GameScene& controller) {
    controller.btnPause =
        ui.button(canvas, "btnPause", UiBox::at(kTopRight, {-10, -8}, {54, 54}), controller.sprPlay);
    // The row grows leftwards in steps of 62 units, 54 for a button and 8 for the gap: offsets of
    // -10, -72 and -134.
    controller.btnMusic =
        ui.button(canvas, "btnMusic", UiBox::at(kTopRight, {-72, -8}, {54, 54}), controller.sprMusicOn);
    controller.btnSound =
        ui.button(canvas, "btnSound", UiBox::at(kTopRight, {-134, -8}, {54, 54}), controller.sprSoundOn);
    // Under the timeline's button, on the right edge: the top bar has no room left on a 5:3 screen,
    // and the edge's lower half is the fireworks'. The help card opens from the settings.
    controller.btnSettings =
        ui.button(canvas, "btnSettings", UiBox::at(kTopRight, {-10, -132}, {54, 54}), "ui:SettingsButton");
    controller.btnShop =
        ui.button(canvas, "btnShop", UiBox::at(kBottomRight, {-12, 12}, {88, 88}), "ui:ShopButton");
    // Centred above the shop button, whose middle is 12 + 44 = 56 units from the right edge, as
    // this one's is at 24 + 32. The shop button ends at a height of 100, so 10 units stay free
    // between them.
    engine::Button& light = ui.button(canvas, "btnControlElectronic",
                                      UiBox::at(kBottomRight, {-24, 110}, {64, 64}), "ui:LightButton");
    controller.btnControlElectronic = light;
    // The glow spans 4 to 88 and the gift button 12 to 80, so an even rim of 8 units shows around
    // the button.
    engine::Image& coinGlow =
        ui.image(canvas, "starFreeCoin", UiBox::at(kBottomLeft, {4, 4}, {84, 84}), "ui:Glow");
    controller.starFreeCoin = &coinGlow.gameObject();
    engine::Button& gift =
        ui.button(canvas, "btnEvent", UiBox::at(kBottomLeft, {12, 12}, {68, 68}), "ui:GiftButton");
    controller.btnEvent = gift;
}

// Builds a shade across the whole canvas with a progress bar and a label, and hands the panel and
// the bar to the controller.
void FarmUiBuilder::BuildLoading(UiBuilder& ui, engine::GameObject& canvas, GameScene& controller) {
    engine::GameObject& panel = ui.stretched(canvas, "panelLoading");
    panel.addComponent<engine::Image>().color = UiBuilder::kShade;
    // The bar lies 150 units below the middle and the label 190. Both are 30 high, which leaves 10
    // units between them.
    controller.progress = ui.bar(panel, "progress", UiBox::centre({0, -150}, {420, 30}));
    ui.text(panel, "Loading", UiBox::centre({0, -190}, {420, 30}), Helper::GetText("loading"), 20,
            engine::TextAlign::Centre, UiBuilder::kCream, true)
        .outline = true;
    // Starts hidden; the controller switches it on through the panel it is given next.
    panel.setActive(false);
    controller.panelLoading = panel;
}

}  // namespace game
