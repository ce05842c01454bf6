#include "game/scenes/SystemPopupsBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/scenes/UiBuilder.hpp"
#include "game/services/PopupBuyGold.hpp"
#include "game/services/PopupBuyRuby.hpp"
#include "game/services/PopupExitGame.hpp"
#include "game/services/PopupNotifiSystem.hpp"

namespace game {
namespace {

// Slide popups wait below the screen until their first opening.
constexpr float kSlideRest = 2000.0F;
constexpr float kShortSlideRest = 1500.0F;

// A row of priced offers on a board: an icon, the amount and the button that takes it.
engine::Button& offer(UiBuilder& ui, engine::GameObject& board, const std::string& name, float x,
                      const std::string& icon, const std::string& amount, const std::string& label) {
    engine::GameObject& tile = ui.image(board, name + "Tile", UiBox::centre({x, 10}, {150, 170}), "ui:Tile").gameObject();
    ui.image(tile, "Icon", UiBox::centre({0, 30}, {84, 84}), icon);
    ui.text(tile, "Amount", UiBox::centre({0, -35}, {140, 34}), amount, 24, engine::TextAlign::Centre, UiBuilder::kInk, true);
    return ui.button(board, name, UiBox::centre({x, -110}, {140, 56}), "ui:ButtonGreen", label);
}

}  // namespace

PopupExitGame& SystemPopupsBuilder::ExitGame(UiBuilder& ui, engine::GameObject& canvas, const char* question) {
    engine::GameObject& container = ui.popupContainer(canvas, "ExitGame", false);
    engine::GameObject& board = ui.popupBoard(container, "PopupExitGame", {460, 280}, {0, kSlideRest});
    ui.title(board, "Leaving?");
    ui.text(board, "Question", UiBox::centre({0, 20}, {380, 110}), question, 24);
    auto& popup = board.addComponent<PopupExitGame>();
    popup.btnYes = ui.button(board, "btnYes", UiBox::centre({-95, -80}, {150, 60}), "ui:ButtonGreen", "Yes");
    popup.btnNo = ui.button(board, "btnNo", UiBox::centre({95, -80}, {150, 60}), "ui:ButtonRed", "No");
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

PopupNotifiSystem& SystemPopupsBuilder::NotifiSystem(UiBuilder& ui, engine::GameObject& canvas) {
    engine::GameObject& container = ui.popupContainer(canvas, "NotifiSystem");
    engine::GameObject& board = ui.popupBoard(container, "PopupNotifiSystem", {500, 300}, {0, 0});
    board.transform().setLocalScale({0, 0, 1});
    ui.title(board, "Notice");
    auto& popup = board.addComponent<PopupNotifiSystem>();
    popup.txtNotify = ui.text(board, "txtNotify", UiBox::centre({0, 20}, {430, 140}), "", 24);
    popup.btnYes = ui.button(board, "btnYes", UiBox::centre({-100, -95}, {150, 60}), "ui:ButtonGreen", "Yes");
    popup.btnNo = ui.button(board, "btnNo", UiBox::centre({100, -95}, {150, 60}), "ui:ButtonRed", "No");
    return popup;
}

PopupBuyGold& SystemPopupsBuilder::BuyGold(UiBuilder& ui, engine::GameObject& canvas) {
    engine::GameObject& container = ui.popupContainer(canvas, "BuyGold");
    engine::GameObject& board = ui.popupBoard(container, "PopupBuyGold", {580, 360}, {0, kShortSlideRest});
    ui.title(board, "Gold");
    auto& popup = board.addComponent<PopupBuyGold>();
    popup.btnBuy1 = offer(ui, board, "btnBuy1", -175, "icon:Gold", "1000", "Take");
    popup.btnBuy2 = offer(ui, board, "btnBuy2", 0, "icon:Gold", "2000", "Take");
    popup.btnBuy3 = offer(ui, board, "btnBuy3", 175, "icon:Gold", "3000", "Take");
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

PopupBuyRuby& SystemPopupsBuilder::BuyRuby(UiBuilder& ui, engine::GameObject& canvas) {
    engine::GameObject& container = ui.popupContainer(canvas, "BuyRuby");
    engine::GameObject& board = ui.popupBoard(container, "PopupBuyRuby", {400, 340}, {0, kSlideRest});
    ui.title(board, "Diamonds");
    auto& popup = board.addComponent<PopupBuyRuby>();
    popup.btnBuy = offer(ui, board, "btnBuy", 0, "icon:Ruby", "5", "Take");
    popup.btnQuit = ui.closeButton(board);
    return popup;
}

}  // namespace game
