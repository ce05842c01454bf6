/*
 * Assembles two purchase popups through UiBuilder and returns each by reference, with its widgets
 * stored in the popup's own fields. Both methods follow one path: make the popup, take its board,
 * hang texts and buttons on the board, then assign them to the popup. No click handlers are
 * attached here, and the amounts and the price start as the text "0".
 */
#include "game/scenes/BuyPopupsBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/PopupBoardMuaOWait.hpp"
#include "game/popups/PopupBuyFoodTree.hpp"
#include "game/popups/UiBuilder.hpp"

namespace game {
namespace {

// Slide popups wait below the screen until their first opening.
constexpr float kSlideRest = 2000.0F;

// One missing item: its picture on a tile, with the amount inside the picture so that both hide together.
engine::Image& food(UiBuilder& ui, engine::GameObject& board, const char* name, float x,
                    engine::Ref<engine::Text>& amount) {
    // The picture is 110 wide and centred on x, so the callers' -80 and 80 give spans of -135 to
    // -25 and 25 to 135, a gap of 50 in the middle of the board.
    engine::Image& picture = ui.image(board, name, UiBox::centre({x, 20}, {110, 110}), "icon:Wheat");
    engine::Text& text = ui.text(picture.gameObject(), "Amount", UiBox::at({1.0F, 0.0F}, {0, 0}, {60, 34}),
                                 "0", 26, engine::TextAlign::BottomRight, engine::Color::white(), true);
    text.outline = true;
    // The text goes back through the reference parameter because the return value is already taken
    // by the picture.
    amount = text;
    return picture;
}

}  // namespace

PopupBuyFoodTree& BuyPopupsBuilder::BuyFoodTree(UiBuilder& ui, engine::GameObject& canvas) {
    auto& popup = ui.popup<PopupBuyFoodTree>(
        canvas, {"BuyFoodTree", "PopupBuyFoodTree", {440, 320}, {0, 0}, Helper::GetText("missing_items")});
    engine::GameObject& board = popup.gameObject();
    popup.imgFood1 = food(ui, board, "imgFood1", -80, popup.txtFood1);
    popup.imgFood2 = food(ui, board, "imgFood2", 80, popup.txtFood2);
    engine::Button& buy = ui.button(board, "btnBuy", UiBox::centre({0, -100}, {180, 60}), "ui:ButtonGreen");
    ui.image(buy.gameObject(), "Ruby", UiBox::at({0.0F, 0.5F}, {12, 0}, {40, 40}), "icon:Ruby");
    // Set 20 right of centre, the 110 wide price spans -35 to 75 on a button that reaches from -90
    // to 90, which leaves the left end to the ruby.
    engine::Text& price = ui.text(buy.gameObject(), "txtPrice", UiBox::centre({20, 0}, {110, 44}), "0", 28,
                                  engine::TextAlign::Centre, engine::Color::white(), true);
    price.outline = true;
    popup.txtPrice = price;
    popup.btnBuy = buy;
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

PopupBoardMuaOWait& BuyPopupsBuilder::BoardMuaOWait(UiBuilder& ui, engine::GameObject& canvas) {
    // Starts at kSlideRest, whereas BuyFoodTree is built at {0, 0}.
    auto& popup = ui.popup<PopupBoardMuaOWait>(canvas, {"BoardMuaOWait",
                                                        "PopupBoardMuaOWait",
                                                        {440, 280},
                                                        {0, kSlideRest},
                                                        Helper::GetText("queue_slot_title")});
    engine::GameObject& board = popup.gameObject();
    popup.txtCount =
        ui.text(board, "txtCount", UiBox::centre({0, 20}, {380, 100}), Helper::GetText("queue_slot"), 24);
    popup.btnBuy = ui.button(board, "btnBuy", UiBox::centre({0, -90}, {180, 60}), "ui:ButtonGreen",
                             Helper::GetText("queue_slot_open"));
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

}  // namespace game
