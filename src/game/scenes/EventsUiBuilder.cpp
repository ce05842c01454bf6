/*
 * Builds the light switch panel and the fireworks purchase among the popups, and the fireworks
 * button, gift box and greeting banner on the farm's canvas. Each part is made the same way:
 * widgets are created through UiBuilder, then handed to the component that drives them by filling
 * its fields. The two popups are also stored on the GameScene, which receives the action that
 * opens the light panel. Callbacks keep engine::Ref handles and check them when they run, so they
 * do nothing once their target is gone.
 */
#include "game/scenes/EventsUiBuilder.hpp"

#include <array>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/environment/PointLightManager.hpp"
#include "game/events/HomeStay.hpp"
#include "game/popups/ControlElectronic.hpp"
#include "game/popups/EventListener.hpp"
#include "game/popups/GameEvent.hpp"
#include "game/popups/PanelGift.hpp"
#include "game/popups/PopupBuyfireworks.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/FarmParts.hpp"
#include "game/screens/GameScene.hpp"

namespace game {
namespace {

// Starting y offset of both popups built here, which keeps them away from the centre until they
// are opened.
constexpr float kSlideRest = 2000.0F;
constexpr engine::Color kGold = engine::Color::rgb(255, 222, 110);

// One row of the light panel: the building's picture, its name and its switch.
// A building's light switch: its picture, its name and the switch.
engine::Button& lightRow(UiBuilder& ui, engine::GameObject& board, const char* name, const char* building,
                         float y, const std::string& face) {
    // The child names are derived from the button's name, so btnShopLight gets btnShopLightPicture
    // and btnShopLightLabel. The building string serves twice, as the sprite and as the key of the
    // shown name, so it has to be valid for both.
    ui.image(board, std::string(name) + "Picture", UiBox::centre({-140, y}, {64, 60}), building)
        .preserveAspect = true;
    ui.text(board, std::string(name) + "Label", UiBox::centre({-10, y}, {180, 40}), Helper::NameOf(building),
            24, engine::TextAlign::Left, UiBuilder::kCream, true)
        .outline = true;
    return ui.button(board, name, UiBox::centre({140, y}, {96, 60}), face);
}

}  // namespace

void EventsUiBuilder::Popups(UiBuilder& ui, engine::GameObject& popups, GameScene& controller) {
    BuildLightPanel(ui, popups, controller);
    BuildFireworksShop(ui, popups, controller);
}

void EventsUiBuilder::BuildLightPanel(UiBuilder& ui, engine::GameObject& popups, GameScene& controller) {
    // Its shade lets the pointer through: a second tap on the light button closes the panel.
    auto& panel = ui.popup<ControlElectronic>(popups, {"ControlElectronic",
                                                       "ControlElectronic",
                                                       {460, 330},
                                                       {0, kSlideRest},
                                                       Helper::GetText("lights_title"),
                                                       false});
    engine::GameObject& board = panel.gameObject();
    // The rows stand 72 apart, at 62, -10 and -82, and each is 60 high, which leaves 12 between
    // them. The building names are the same ones EnvironmentBuilder uses for its lamps. Each
    // switch starts with the dark face, whatever the lamp's state is at that moment.
    panel.btnMainHouseLight = lightRow(ui, board, "btnMainHouseLight", "MainHouse", 62, panel.sprLightDark);
    panel.btnWarehouseLight =
        lightRow(ui, board, "btnWarehouseLight", "Nhaluongthuc", -10, panel.sprLightDark);
    panel.btnShopLight = lightRow(ui, board, "btnShopLight", "Shop", -82, panel.sprLightDark);
    panel.btnClose = ui.closeButton(board, "btnClose");
    controller.popupControlElectronic = panel;
    // The manager is looked up on each call instead of being captured, so it need not exist while
    // the interface is being built. The panel is held by a Ref for the same caution at the other
    // end: if either one is missing, the action does nothing.
    controller.actions.lightSwitches = [switches = engine::Ref<ControlElectronic>(panel)] {
        ControlElectronic* s = switches.get();
        PointLightManager* lights = PointLightManager::Instance();
        if (s != nullptr && lights != nullptr) s->ShowFor(*lights);
    };
}

void EventsUiBuilder::BuildFireworksShop(UiBuilder& ui, engine::GameObject& popups, GameScene& controller) {
    auto& popup = ui.popup<PopupBuyfireworks>(popups, {"BuyFireworks",
                                                       "PopupBuyfireworks",
                                                       {480, 340},
                                                       {0, kSlideRest},
                                                       Helper::GetText("fireworks_title")});
    engine::GameObject& board = popup.gameObject();
    ui.image(board, "Icon", UiBox::centre({-170, 62}, {80, 80}), "icon:Firework");
    // The price is taken from the popup's own field and written into the text once, here. A later
    // change of that field would not reach this line by itself.
    ui.text(board, "Ask", UiBox::centre({40, 80}, {320, 40}),
            Helper::Format("fireworks_ask", {{"price", Helper::Number(popup.price)}}), 22,
            engine::TextAlign::Left, UiBuilder::kCream, true)
        .outline = true;
    engine::Image& box =
        ui.plain(board, "inputFiled", UiBox::centre({40, 30}, {240, 52}), UiBuilder::kCream, 10);
    // The input field is added to this box's object, so the box has to take the pointer for a tap
    // to reach the field.
    box.raycastTarget = true;
    engine::Text& typed = ui.text(box.gameObject(), "Text", UiBox::centre({0, 0}, {224, 44}), "", 28,
                                  engine::TextAlign::Centre, UiBuilder::kInk, true);
    auto& field = box.gameObject().addComponent<engine::InputField>();
    // The field shows what is typed through this text, a child of the box that is 8 units smaller
    // on each side, so the words keep clear of the box's edge.
    field.textComponent = typed;
    field.characterLimit = 10;
    popup.inputFiled = field;
    engine::Text& change = ui.text(board, "txtChange", UiBox::centre({0, -36}, {440, 56}), "", 21,
                                   engine::TextAlign::Centre, UiBuilder::kCream, true);
    change.outline = true;
    popup.txtChange = change;
    popup.btnBuy = ui.button(board, "btnBuy", UiBox::centre({0, -110}, {180, 60}), "ui:ButtonGreen",
                             Helper::GetText("fireworks_buy"));
    popup.btnQuit = ui.closeButton(board);
    controller.popupBuyFireworks = popup;
}

// The show may be null. The button is still built then, but gets no handler, and the banner is
// given the null as it is.
void EventsUiBuilder::FarmCanvas(UiBuilder& ui, engine::GameObject& canvas, HomeStay* show,
                                 const FarmParts& parts) {
    engine::Button& fireworks =
        ui.button(canvas, "btnPhaoHoa", UiBox::at({1.0F, 0.0F}, {-24, 182}, {64, 64}), "ui:FireworkButton");
    if (show != nullptr) {
        // The handler lives as long as the button and may outlast the show, so it holds a Ref and
        // asks for the pointer at each click.
        EventListener::AddEvent(&fireworks, [stay = engine::Ref<HomeStay>(show)] {
            if (HomeStay* s = stay.get()) s->OnPhaoHoaClick();
        });
    }
    BuildGift(ui, canvas);
    BuildBanner(ui, canvas, show, parts);
}

void EventsUiBuilder::BuildBanner(UiBuilder& ui, engine::GameObject& canvas, HomeStay* show,
                                  const FarmParts& parts) {
    // The stretched parent carries GameEvent while the ribbon below it is what gets hidden.
    // Keeping them apart means that switching the ribbon off leaves the object with the component
    // active.
    engine::GameObject& events = ui.stretched(canvas, "GameEvent");
    // A dark ribbon under the words, so they read over day and night alike.
    engine::GameObject& ribbon = ui.node(events, "effectEvent", UiBox::centre({0, 1000}, {700, 130}));
    auto& back = ribbon.addComponent<engine::Image>();
    back.sprite = "ui:Notice";
    // The ribbon is 700 wide and lies over the farm, so it must not catch taps meant for what is
    // behind it.
    back.raycastTarget = false;
    auto& banner = ribbon.addComponent<engine::Text>();
    banner.fontSize = 44;
    banner.bold = true;
    banner.color = kGold;
    banner.outline = true;
    banner.outlineColor = engine::Color::rgb(120, 40, 20);
    // The text and the ribbon's image are components of one object, so banner.gameObject() is the
    // ribbon itself. The scale and the switching off therefore apply to words and background
    // together.
    banner.gameObject().transform().setLocalScale({0.85F, 0.85F, 1.0F});
    banner.gameObject().setActive(false);
    auto& greeting = events.addComponent<GameEvent>();
    greeting.effectEvent = &banner.gameObject();
    greeting.gameScene = parts.screen;
    greeting.stay = show;
}

void EventsUiBuilder::BuildGift(UiBuilder& ui, engine::GameObject& canvas) {
    // Under the level badge, out of the way of the action panels that open beside the farm's objects.
    engine::GameObject& panel =
        ui.node(canvas, "PanelGift", {{0.0F, 1.0F}, {58, -132}, {130, 130}, {0.5F, 0.5F}});
    // PanelGift sits on the panel, which stays active, while the box and the coins below it start
    // hidden. The glow and the stars are left active here.
    auto& gift = panel.addComponent<PanelGift>();
    gift.effectGift =
        &ui.image(panel, "effectGift", UiBox::centre({0, 0}, {128, 128}), "ui:Glow").gameObject();
    // Offsets from the panel's centre. Entry i goes into listStar[i], which is indexed and not
    // grown, so adding a star here also needs room in that list. The coins below are appended
    // instead.
    constexpr std::array<engine::Vec2, 3> kStars{{{-44, 38}, {46, 32}, {6, -50}}};
    for (size_t i = 0; i < kStars.size(); ++i) {
        gift.listStar[i] =
            &ui.image(panel, "Star" + std::to_string(i), UiBox::centre(kStars[i], {18, 18}), "Spark")
                 .gameObject();
    }
    // Made after the glow and the stars, so it comes later among the panel's children and shows
    // above them where they overlap.
    engine::Button& box = ui.button(panel, "btnGift", UiBox::centre({0, 0}, {82, 82}), "ui:GiftBox");
    box.gameObject().setActive(false);
    gift.btnGift = &box.gameObject();
    // A common parent for the six coins, so one setActive shows or hides them all. Its own 10 by
    // 10 size does not matter to them, since they are placed from its centre and lie well outside
    // it.
    engine::GameObject& coins = ui.node(panel, "effectGold", UiBox::centre({0, 0}, {10, 10}));
    constexpr std::array<engine::Vec2, 6> kCoins{
        {{-58, 20}, {-34, 62}, {14, 74}, {56, 46}, {64, -6}, {-52, -34}}};
    for (size_t i = 0; i < kCoins.size(); ++i) {
        gift.listCoin.emplace_back(
            &ui.image(coins, "Coin" + std::to_string(i), UiBox::centre(kCoins[i], {28, 28}), "icon:Gold")
                 .gameObject());
    }
    coins.setActive(false);
    gift.effectGold = coins;
    engine::Text& amount = ui.text(panel, "txtAddGold", UiBox::centre({0, 70}, {180, 44}), "", 32,
                                   engine::TextAlign::Centre, kGold, true);
    amount.outline = true;
    gift.txtAddGold = amount;
}

}  // namespace game
