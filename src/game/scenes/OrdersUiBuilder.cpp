/*
 * Builds two boards of the farm screen, the order board and the level-up reward board, and returns
 * their popups with references filled in. The order board is made in two halves: a shelf with a
 * tile for each good, and a panel with the three ordered items and the buttons to send or cancel.
 * Texts and pictures that depend on play start empty or with a placeholder. References to the
 * farm's own parts come from FarmParts and are copied into the popups last.
 */
#include "game/scenes/OrdersUiBuilder.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/GoodTip.hpp"
#include "game/popups/PopupOrDer.hpp"
#include "game/popups/PopupReward.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/popups/Vend.hpp"
#include "game/scenes/FarmParts.hpp"
#include "game/scenes/GoodTipBuilder.hpp"

namespace game {
namespace {

constexpr int kColumns = 7;
// A tile and its gap take 76 units, the step used for both columns and rows.
constexpr float kTile = 70.0F;
constexpr float kGap = 6.0F;

}  // namespace

PopupOrDer& OrdersUiBuilder::OrderBoard(UiBuilder& ui, engine::GameObject& canvas, const FarmParts& parts) {
    auto& popup = ui.popup<PopupOrDer>(
        canvas, {"Order", "PopupOrDer", {790, 470}, {0, -4}, Helper::GetText("order_board_title")});
    engine::GameObject& board = popup.gameObject();
    // A board this wide keeps its close button inside its title band, within the screen.
    engine::Button& close = ui.closeButton(board);
    close.gameObject().getComponent<engine::RectTransform>()->anchoredPosition = {-10, -8};
    popup.btnQuit = close;
    BuildTiles(ui, board, popup);
    BuildOrder(ui, board, popup);
    popup.game = parts.game;
    return popup;
}

void OrdersUiBuilder::BuildTiles(UiBuilder& ui, engine::GameObject& board, PopupOrDer& popup) {
    // The size follows from the grid: 7 * 76 + 6 = 538 wide and 5 * 76 + 6 = 386 high, as tall as
    // the order panel. Five rows hold 35 tiles, so more goods than that would run off the shelf.
    engine::GameObject& shelf =
        ui.plain(board, "Shelf",
                 UiBox::at({0.0F, 0.5F}, {24, -24},
                           {kColumns * (kTile + kGap) + kGap, 5 * (kTile + kGap) + kGap}),
                 engine::Color::rgb(255, 240, 210, 200), 14)
            .gameObject();
    // The index i ties everything together: icons, labels and locks at i belong to the good at i
    // in OrderGoods::All().
    for (size_t i = 0; i < OrderGoods::kCount; ++i) {
        const OrderGoods::Good& good = OrderGoods::All()[i];
        const auto col = static_cast<float>(i % kColumns);
        // Whole-number division comes before the cast, so the row has no fraction. Good 9 falls in
        // column 2, row 1, at x = 6 + 2 * 76 = 158 and y = -6 - 76 = -82.
        const auto row = static_cast<float>(i / kColumns);
        const UiBox place = UiBox::at(
            {0.0F, 1.0F}, {kGap + col * (kTile + kGap), -kGap - row * (kTile + kGap)}, {kTile, kTile});
        engine::GameObject& tile = ui.image(shelf, std::string(good.item), place, "ui:Tile").gameObject();
        popup.icons[i] =
            ui.image(tile, "Icon", UiBox::centre({0, 6}, {50, 50}), "icon:" + std::string(good.item));
        engine::Text& label =
            ui.text(tile, std::string(good.label), UiBox::at({1.0F, 0.0F}, {-4, 2}, {60, 22}), "0", 17,
                    engine::TextAlign::BottomRight, engine::Color::white(), true);
        label.outline = true;
        popup.labels[i] = label;
        engine::GameObject& lock =
            ui.image(tile, "Lock", UiBox::at({0.0F, 1.0F}, {3, -3}, {26, 26}), "icon:Lock").gameObject();
        lock.setActive(false);
        popup.locks[i] = lock;
        // An invisible image over the whole tile, added after the icon, label and lock so that it
        // lies above them and takes the press wherever the tile is touched.
        engine::GameObject& pick = ui.stretched(tile, "Pick");
        pick.addComponent<engine::Image>().color = engine::Color::clear();
        auto& vend = pick.addComponent<Vend>();
        vend.board = &popup;
        // The listener holds a Ref and checks it, so a press after the Vend has gone does nothing.
        pick.addComponent<engine::Button>().addListener([v = engine::Ref<Vend>(vend)] {
            if (Vend* target = v.get()) target->OnClick();
        });
    }
    popup.tip = GoodTipBuilder::Build(ui, shelf);
}

void OrdersUiBuilder::BuildOrder(UiBuilder& ui, engine::GameObject& board, PopupOrDer& popup) {
    engine::GameObject& order = ui.plain(board, "Order", UiBox::at({1.0F, 0.5F}, {-22, -24}, {188, 386}),
                                         engine::Color::rgb(255, 240, 210, 200), 14)
                                    .gameObject();
    ui.text(order, "Caption", UiBox::at({0.5F, 1.0F}, {0, -8}, {170, 28}), Helper::GetText("your_order"), 20,
            engine::TextAlign::Centre, UiBuilder::kInk, true);
    // Pointers to the popup's three separate fields, so that one loop can fill them in order.
    const std::array<engine::Ref<engine::GameObject>*, 3> slots{&popup.Item1, &popup.Item2, &popup.Item3};
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slots are 70 tall and 78 apart, leaving 8 between them: their tops lie 44, 122 and 200
        // below the panel's top.
        const auto y = -44.0F - static_cast<float>(i) * 78.0F;
        engine::Image& slot = ui.image(order, "Item" + std::to_string(i + 1),
                                       UiBox::at({0.5F, 1.0F}, {0, y}, {70, 70}), "icon:Empty");
        engine::Text& count = ui.text(slot.gameObject(), "Count", UiBox::at({1.0F, 0.0F}, {8, -4}, {50, 26}),
                                      "", 20, engine::TextAlign::BottomRight, engine::Color::white(), true);
        count.outline = true;
        *slots[i] = &slot.gameObject();
    }
    popup.txtState = ui.text(order, "txtState", UiBox::at({0.5F, 0.0F}, {0, 86}, {180, 44}), "", 16,
                             engine::TextAlign::Centre, engine::Color::rgb(180, 40, 30), true);
    // Both buttons are 82 wide with a margin of 8 in a panel of 188, which leaves 8 between them.
    popup.btnDelete = ui.button(order, "btnDelete", UiBox::at({0.0F, 0.0F}, {8, 12}, {82, 52}),
                                "ui:ButtonRed", Helper::GetText("order_cancel"), 17);
    popup.btnCheck = ui.button(order, "btnCheck", UiBox::at({1.0F, 0.0F}, {-8, 12}, {82, 52}),
                               "ui:ButtonGreen", Helper::GetText("order_send"), 17);
}

PopupReward& OrdersUiBuilder::RewardBoard(UiBuilder& ui, engine::GameObject& canvas, const FarmParts& parts) {
    auto& popup = ui.popup<PopupReward>(
        canvas, {"Reward", "PopupReward", {440, 440}, {0, 0}, Helper::GetText("level_up")});
    engine::GameObject& board = popup.gameObject();
    // Everything stands down from the board's top edge, which grows to what the level brings.
    const auto fromTop = [](engine::Vec2 position, engine::Vec2 size) {
        // Anchored to the top edge but placed by its own middle, so y is the distance down to the
        // centre. The badge at -86, 64 tall, covers 54 to 118 below the edge.
        return UiBox{{0.5F, 1.0F}, position, size, {0.5F, 0.5F}};
    };
    constexpr engine::Vec2 kBadge{0.0F, -86.0F};
    ui.image(board, "Star", fromTop(kBadge, {64, 64}), "icon:Level");
    engine::Text& level = ui.text(board, "txtLevel", fromTop(kBadge + engine::Vec2{0, -2}, {60, 40}), "", 24,
                                  engine::TextAlign::Centre, engine::Color::white(), true);
    level.outline = true;
    popup.txtLevel = level;
    // The stars wait on the badge, hidden until the board opens.
    engine::GameObject& stars = ui.node(board, "Stars", fromTop(kBadge, {0, 0}));
    // Hidden by zero alpha and not by being inactive, so raising the alpha is enough to show them.
    // All twelve start piled on the same point.
    for (int i = 0; i < 12; ++i)
        ui.image(stars, "Star" + std::to_string(i), UiBox::centre({0, 0}, {30, 30}), "ui:Star").color.a =
            0.0F;
    popup.stars = stars;
    const std::array<engine::Ref<engine::Text>*, 5> lines{&popup.txtItem1, &popup.txtItem2, &popup.txtItem3,
                                                          &popup.txtItem4, &popup.txtItem5};
    // The five lines start empty on one spot in the middle of the top edge, as do the divider and
    // the unlocked text below; their final places are not decided here.
    for (size_t i = 0; i < lines.size(); ++i) {
        *lines[i] = ui.text(board, "txtItem" + std::to_string(i + 1), fromTop({0, 0}, {380, 30}), "", 22,
                            engine::TextAlign::Centre, UiBuilder::kInk, true);
    }
    popup.divider =
        ui.plain(board, "Divider", fromTop({0, 0}, {300, 3}), engine::Color::rgb(84, 52, 28, 110), 1.5F)
            .gameObject();
    popup.txtUnlocked = ui.text(board, "txtUnlocked", fromTop({0, 0}, {404, 46}), "", 18,
                                engine::TextAlign::Centre, engine::Color::rgb(52, 110, 36), true);
    // Anchored to the bottom edge, unlike the rest, so it stays at the foot of the board whatever
    // the height.
    popup.btnQuit = ui.button(board, "btnQuit", UiBox::at({0.5F, 0.0F}, {0, 18}, {170, 56}), "ui:ButtonGreen",
                              Helper::GetText("ok"), 26);
    auto& fanfare = board.addComponent<engine::AudioSource>();
    fanfare.clip = "LevelUp";
    fanfare.volume = 0.8F;
    popup.sound = fanfare;
    // A level's reward goes to the purse, the stores, the shop's limits and the truck.
    popup.game = parts.game;
    // The names differ on the two sides: the popup's crop is the silo and its breed is the barn.
    popup.crop = parts.silo;
    popup.breed = parts.barn;
    popup.buy = parts.buy;
    popup.car = parts.car;
    popup.uiControl = parts.ui;
    return popup;
}

}  // namespace game
