/*
 * Builds the free-coin board once and returns its popup, which keeps references to the parts it
 * will drive. The board is split into two columns, the daily chest and the offers, each under a
 * node of its own so that the popup can treat either as a whole. Two local helpers make the
 * repeated pieces: a line of gold and ruby amounts, and an offer button with icon and label. No
 * press is wired up here; the popup is only handed its buttons.
 */
#include "game/scenes/FreeCoinBuilder.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/common/Utils.hpp"
#include "game/popups/PopupFreeCoin.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/services/VideoReward.hpp"

namespace game {
namespace {

// The popup slides in from below and waits there until its first opening.
constexpr float kRest = 1500.0F;
// Middle of the offers column: at 260 wide it runs from 20 to 280 right of the board's middle.
constexpr float kOfferX = 150.0F;
constexpr engine::Vec2 kColumn{260.0F, 300.0F};

// "15 [coin]  5 [ruby]": what a button or the chest pays, centred on x.
void payLine(UiBuilder& ui, engine::GameObject& board, const std::string& name, float x, float y,
             int32_t gold, int32_t ruby) {
    engine::GameObject& line = ui.node(board, name, UiBox::centre({x, y}, {220, 34}));
    // Gold and ruby share this layout. The amount is right-aligned against its icon, so a short
    // figure stays beside the icon instead of drifting left. For gold, at -50, the text box spans
    // -102 to -42 and the icon -46 to -14.
    const auto amount = [&](const char* part, float at, int32_t value, const char* icon) {
        ui.text(line, std::string(part) + "Amount", UiBox::centre({at - 22, 0}, {60, 30}), Utils::Gain(value),
                22, engine::TextAlign::Right, UiBuilder::kInk, true);
        ui.image(line, std::string(part) + "Icon", UiBox::centre({at + 20, 0}, {32, 32}), icon);
    };
    amount("Gold", -50, gold, "icon:Gold");
    amount("Ruby", 50, ruby, "icon:Ruby");
}

// The label sits right of centre to clear the icon: on the 220-wide button the icon takes 14 to 54
// from the left edge and the label 57 to 207.
engine::Button& action(UiBuilder& ui, engine::GameObject& board, const char* name, float y,
                       const char* sprite, const char* icon, const std::string& label) {
    engine::Button& b = ui.button(board, name, UiBox::centre({0, y}, {220, 56}), sprite);
    ui.image(b.gameObject(), "Icon", UiBox::at({0.0F, 0.5F}, {14, 2}, {40, 40}), icon);
    engine::Text& text = ui.text(b.gameObject(), "Label", UiBox::centre({22, 2}, {150, 44}), label, 22,
                                 engine::TextAlign::Centre, engine::Color::white(), true);
    text.outline = true;
    return b;
}

}  // namespace

PopupFreeCoin& FreeCoinBuilder::FreeCoin(UiBuilder& ui, engine::GameObject& canvas) {
    auto& popup =
        // Its shade lets the pointer through: a second press of the gift button closes the popup.
        ui.popup<PopupFreeCoin>(canvas, {"FreeCoin",
                                         "PopupFreeCoin",
                                         {PopupFreeCoin::kWide, 380},
                                         {0, kRest},
                                         Helper::GetText("free_coins"),
                                         false});
    engine::GameObject& board = popup.gameObject();

    engine::GameObject& daily = ui.node(board, "Daily", UiBox::centre({PopupFreeCoin::kChestX, 0}, kColumn));
    popup.chestColumn = daily;
    ui.image(daily, "ChestTile", UiBox::centre({0, -6}, {250, 270}), "ui:Tile");
    engine::Button& chest =
        ui.button(daily, "btnFreeGold", UiBox::centre({0, 28}, {190, 160}), popup.sprFullCoin);
    // The chest's first child: its sparkle while today's gift waits.
    ui.image(chest.gameObject(), "Sparkle", UiBox::centre({0, 0}, {210, 180}), "ui:Sparkle").raycastTarget =
        false;
    // The star overlaps the chest's upper right corner and draws over it, so it must not take the
    // pointer, or presses there would miss the chest button.
    engine::Image& star = ui.image(daily, "star", UiBox::centre({80, 92}, {48, 48}), "ui:Star");
    star.raycastTarget = false;
    popup.star = &star.gameObject();
    ui.text(daily, "DailyGift", UiBox::centre({0, -78}, {220, 30}), Helper::GetText("daily_gift"), 24,
            engine::TextAlign::Centre, UiBuilder::kInk, true);
    payLine(ui, daily, "DailyPay", 0, -112, PopupFreeCoin::kGold, PopupFreeCoin::kRuby);
    popup.btnFreeGold = chest;

    engine::GameObject& offers = ui.node(board, "Offers", UiBox::centre({kOfferX, 0}, kColumn));
    popup.offerColumn = offers;
    engine::GameObject& videos = ui.node(offers, "VideoOffer", UiBox::centre({0, 87}, {240, 70}));
    popup.videoPay = videos;
    ui.text(videos, "Videos", UiBox::centre({0, 17}, {240, 30}), Helper::GetText("watch_video"), 24,
            engine::TextAlign::Centre, UiBuilder::kInk, true);
    payLine(ui, videos, "VideoPay", 0, -17, VideoReward::kGold, VideoReward::kRuby);
    // The three buttons are 56 tall and 68 apart, which leaves 12 between them; the last, at -122,
    // ends at -150, the column's bottom edge.
    popup.btnWatchRewardVideo = action(ui, offers, "btnWatchRewardVideo", 14, "ui:ButtonBlue", "ui:Video",
                                       Helper::Format("free_coin_video", {{"number", "1"}}));
    popup.btnWatchVideoVungLe = action(ui, offers, "btnWatchVideoVungLe", -54, "ui:ButtonBlue", "ui:Video",
                                       Helper::Format("free_coin_video", {{"number", "2"}}));
    popup.btnShareFace =
        action(ui, offers, "btnShareFace", -122, "ui:ButtonGreen", "ui:Share", Helper::GetText("share"));
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

}  // namespace game
