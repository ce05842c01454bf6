/*
 * Builds a board with a line of text above a scrolling list, a second line below it and a button
 * at the bottom. The rows are made blank and hidden, the first ones by Build and later ones by the
 * popup through makeRow, with the same helper and so the same layout. Build sets no scene field;
 * the caller gets the popup back.
 */
#include "game/scenes/WelcomeBackUiBuilder.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/PopupWelcomeBack.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/FarmParts.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kBoardSize{600, 460};
// With its centre at y -6 the list spans -137 to 125. That just meets txtAway's lower edge at 125
// and stays clear of txtRunning, which begins at -146, so a higher list needs those two moved.
constexpr engine::Vec2 kListSize{548, 262};
constexpr engine::Color kWell = engine::Color::rgb(226, 196, 150);
constexpr engine::Color kReady = engine::Color::rgb(214, 240, 178);
constexpr engine::Color kSoft = engine::Color::rgb(128, 96, 64);

PopupWelcomeBack::Row row(UiBuilder& ui, engine::GameObject& content, int index) {
    // The index alone decides the place, counted down from the content's top edge with 3 units of
    // margin, so two rows with one index would cover each other.
    const float top = -PopupWelcomeBack::kRowHeight * static_cast<float>(index) - 3.0F;
    engine::Image& back =
        ui.plain(content, "Row" + std::to_string(index),
                 UiBox::at({0.5F, 1.0F}, {0, top}, {kListSize.x - 12, PopupWelcomeBack::kRowHeight - 5}),
                 kReady, 12.0F);
    back.raycastTarget = true;
    engine::GameObject& o = back.gameObject();
    o.addComponent<engine::Button>();
    PopupWelcomeBack::Row r;
    r.root = o;
    r.icon = ui.image(o, "Icon", UiBox::at({0.0F, 0.5F}, {10, 0}, {38, 38}), "");
    r.icon->preserveAspect = true;
    r.icon->raycastTarget = false;
    r.text = ui.text(o, "Text", UiBox::at({0.0F, 0.5F}, {58, 0}, {440, 30}), "", 19, engine::TextAlign::Left,
                     UiBuilder::kInk, true);
    // The arrow is the same in each row and is not kept in Row, as nothing has to change it later.
    ui.text(o, "Go", UiBox::at({1.0F, 0.5F}, {-14, 0}, {30, 30}), "\u203A", 26, engine::TextAlign::Right,
            kSoft, true);
    o.setActive(false);
    return r;
}

}  // namespace

PopupWelcomeBack& WelcomeBackUiBuilder::Build(UiBuilder& ui, engine::GameObject& popups,
                                              const FarmParts& parts) {
    auto& popup = ui.popup<PopupWelcomeBack>(
        popups, {"WelcomeBack", "PopupWelcomeBack", kBoardSize, {0, 0}, Helper::GetText("welcome_title")});
    popup.view = parts.view;
    engine::GameObject& board = popup.gameObject();
    // Hidden by scale, not by setActive, until it is opened.
    board.transform().setLocalScale({0, 0, 1});
    popup.btnQuit = ui.closeButton(board);
    popup.txtAway = ui.text(board, "txtAway", UiBox::centre({0, 140}, {540, 30}), "", 20);
    engine::GameObject& content = ui.scrollWell(board, UiBox::centre({0, -6}, kListSize), kWell);
    popup.content = content.getComponent<engine::RectTransform>();
    // The popup may call this at any later time, so the UiBuilder is captured by copy and the
    // content by a Ref that is tested first; without content the Row comes back empty.
    popup.makeRow = [ui, content = engine::Ref<engine::GameObject>(&content)](size_t index) mutable {
        return content ? row(ui, *content, static_cast<int>(index)) : PopupWelcomeBack::Row{};
    };
    for (int i = 0; i < kFirstRows; ++i)
        popup.rows.push_back(row(ui, content, i));
    popup.txtRunning = ui.text(board, "txtRunning", UiBox::centre({0, -160}, {540, 28}), "", 17,
                               engine::TextAlign::Centre, kSoft);
    popup.btnOk = ui.button(board, "btnOk", UiBox::centre({0, -200}, {160, 50}), "ui:ButtonGreen",
                            Helper::GetText("welcome_ok"));
    return popup;
}

}  // namespace game
