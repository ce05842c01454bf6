/*
 * Builds four popups under a given canvas. Each method has the UiBuilder make a board from a name,
 * a size, a resting place and a title, then adds texts and buttons and stores those the popup
 * works with in its fields. The gold and ruby boards share one helper for their offers. The
 * methods attach no click handlers and open nothing themselves: they hand the finished popup back
 * to the caller.
 */
#include "game/scenes/SystemPopupsBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/PopupBuyGold.hpp"
#include "game/popups/PopupBuyRuby.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/popups/PopupNotifiSystem.hpp"
#include "game/popups/UiBuilder.hpp"

namespace game {
namespace {

// Slide popups wait below the screen until their first opening.
constexpr float kSlideRest = 2000.0F;
// The gold board rests at 1500 instead of 2000, so its slide to the middle is shorter.
constexpr float kShortSlideRest = 1500.0F;

// A row of priced offers on a board: an icon, the amount and the button that takes it.
engine::Button& offer(UiBuilder& ui, engine::GameObject& board, const std::string& name, float x,
                      const std::string& icon, const std::string& amount, const std::string& label) {
    // Named after its button, so the tiles in a row keep distinct names. It spans y -75 to 95 and
    // the button below spans -138 to -82, which leaves 7 units between them; a taller tile would
    // run under the button.
    engine::GameObject& tile =
        ui.image(board, name + "Tile", UiBox::centre({x, 10}, {150, 170}), "ui:Tile").gameObject();
    ui.image(tile, "Icon", UiBox::centre({0, 30}, {84, 84}), icon);
    ui.text(tile, "Amount", UiBox::centre({0, -35}, {140, 34}), amount, 24, engine::TextAlign::Centre,
            UiBuilder::kInk, true);
    // A child of the board, not of the tile, so its place is given in the board's coordinates,
    // like the tile's own.
    return ui.button(board, name, UiBox::centre({x, -110}, {140, 56}), "ui:ButtonGreen", label);
}

}  // namespace

PopupExitGame& SystemPopupsBuilder::ExitGame(UiBuilder& ui, engine::GameObject& canvas,
                                             const std::string& question) {
    // Its shade lets the pointer through: the pause button answers the confirmation too.
    auto& popup = ui.popup<PopupExitGame>(
        canvas,
        {"ExitGame", "PopupExitGame", {460, 280}, {0, kSlideRest}, Helper::GetText("leave_title"), false});
    engine::GameObject& board = popup.gameObject();
    ui.text(board, "Question", UiBox::centre({0, 20}, {380, 110}), question, 24);
    popup.btnYes = ui.button(board, "btnYes", UiBox::centre({-95, -80}, {150, 60}), "ui:ButtonGreen",
                             Helper::GetText("yes"));
    popup.btnNo =
        ui.button(board, "btnNo", UiBox::centre({95, -80}, {150, 60}), "ui:ButtonRed", Helper::GetText("no"));
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

PopupNotifiSystem& SystemPopupsBuilder::NotifiSystem(UiBuilder& ui, engine::GameObject& canvas) {
    auto& popup = ui.popup<PopupNotifiSystem>(
        canvas, {"NotifiSystem", "PopupNotifiSystem", {500, 300}, {0, 0}, Helper::GetText("notice_title")});
    engine::GameObject& board = popup.gameObject();
    // The board rests in the middle of the screen, so scale zero is what hides it; it stays unseen
    // until its scale is raised.
    board.transform().setLocalScale({0, 0, 1});
    // Room for six lines between the title and the buttons: a notice may name why the farm cannot be saved.
    popup.txtNotify = ui.text(board, "txtNotify", UiBox::centre({0, 15}, {440, 150}), "", 20);
    popup.btnYes = ui.button(board, "btnYes", UiBox::centre({-100, -95}, {150, 60}), "ui:ButtonGreen",
                             Helper::GetText("yes"));
    popup.btnNo = ui.button(board, "btnNo", UiBox::centre({100, -95}, {150, 60}), "ui:ButtonRed",
                            Helper::GetText("no"));
    return popup;
}

PopupBuyGold& SystemPopupsBuilder::BuyGold(UiBuilder& ui, engine::GameObject& canvas) {
    auto& popup = ui.popup<PopupBuyGold>(
        canvas,
        {"BuyGold", "PopupBuyGold", {580, 360}, {0, kShortSlideRest}, Helper::GetText("currency_gold")});
    engine::GameObject& board = popup.gameObject();
    // The tiles are 150 wide and 175 apart, so 25 units lie between neighbours and the outer edges
    // at -250 and 250 stay inside the 580 wide board. The amounts are text on the tile and grant
    // nothing by themselves.
    popup.btnBuy1 = offer(ui, board, "btnBuy1", -175, "icon:Gold", "1000", Helper::GetText("offer_take"));
    popup.btnBuy2 = offer(ui, board, "btnBuy2", 0, "icon:Gold", "2000", Helper::GetText("offer_take"));
    popup.btnBuy3 = offer(ui, board, "btnBuy3", 175, "icon:Gold", "3000", Helper::GetText("offer_take"));
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

PopupBuyRuby& SystemPopupsBuilder::BuyRuby(UiBuilder& ui, engine::GameObject& canvas) {
    auto& popup = ui.popup<PopupBuyRuby>(
        canvas,
        {"BuyRuby", "PopupBuyRuby", {400, 340}, {0, kSlideRest}, Helper::GetText("currency_diamonds")});
    engine::GameObject& board = popup.gameObject();
    // The 5 is the number of rubies GameScene::ShowBuyRuby adds in its callback; the two have to
    // change together.
    popup.btnBuy = offer(ui, board, "btnBuy", 0, "icon:Ruby", "5", Helper::GetText("offer_take"));
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

}  // namespace game
