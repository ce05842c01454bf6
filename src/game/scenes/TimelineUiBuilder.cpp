/*
 * Builds a board with a scrolling list of rows and the button that toggles it. A helper makes one
 * blank, hidden row; Build uses it for the first rows and leaves it with the popup as makeRow for
 * later ones. Build also stores the button and the popup in the GameScene, whose start binds the
 * click, so Build has to run before that start.
 */
#include "game/scenes/TimelineUiBuilder.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/PopupTimeline.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/FarmParts.hpp"
#include "game/screens/GameScene.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kBoardSize{600, 440};
constexpr engine::Vec2 kListSize{548, 330};

PopupTimeline::Row row(UiBuilder& ui, engine::GameObject& content, int index) {
    // Rows hang from the top of the content, so places go down into the negative: row 0 starts 3
    // units under the edge, row 2 at two row heights plus 3. The back is 5 units lower than a row
    // height, which leaves the gap between rows.
    const float top = -PopupTimeline::kRowHeight * static_cast<float>(index) - 3.0F;
    engine::Image& back =
        ui.plain(content, "Row" + std::to_string(index),
                 UiBox::at({0.5F, 1.0F}, {0, top}, {kListSize.x - 12, PopupTimeline::kRowHeight - 5}),
                 UiBuilder::kCream, 12.0F);
    // The back takes the press for the row's Button; the icon is taken out of the raycast below so
    // it does not catch the press instead.
    back.raycastTarget = true;
    engine::GameObject& o = back.gameObject();
    o.addComponent<engine::Button>();
    PopupTimeline::Row r;
    r.root = o;
    r.back = back;
    r.icon = ui.image(o, "Icon", UiBox::at({0.0F, 0.5F}, {10, 0}, {40, 40}), "");
    r.icon->preserveAspect = true;
    r.icon->raycastTarget = false;
    r.product = ui.text(o, "Product", UiBox::at({0.0F, 1.0F}, {60, -3}, {300, 24}), "", 19,
                        engine::TextAlign::Left, UiBuilder::kInk, true);
    r.place = ui.text(o, "Place", UiBox::at({0.0F, 0.0F}, {60, 2}, {300, 19}), "", 14,
                      engine::TextAlign::Left, engine::Color::rgb(128, 96, 64));
    r.time = ui.text(o, "Time", UiBox::at({1.0F, 0.5F}, {-14, 0}, {170, 28}), "", 20,
                     engine::TextAlign::Right, UiBuilder::kInk, true);
    // Blank until the popup fills it, so it must be switched on once it has something to show.
    o.setActive(false);
    return r;
}

}  // namespace

PopupTimeline& TimelineUiBuilder::Build(UiBuilder& ui, engine::GameObject& canvas, engine::GameObject& popups,
                                        GameScene& controller, const FarmParts& parts) {
    // Its shade lets the pointer through: a second press of the timeline's button closes the board.
    auto& popup = ui.popup<PopupTimeline>(
        popups,
        {"Timeline", "PopupTimeline", kBoardSize, {0, 0}, Helper::GetText(PopupTimeline::kTitle), false});
    popup.view = parts.view;
    engine::GameObject& board = popup.gameObject();
    board.transform().setLocalScale({0, 0, 1});
    popup.btnQuit = ui.closeButton(board);
    // The rows scroll inside a parchment well under the title.
    engine::GameObject& content =
        ui.scrollWell(board, UiBox::centre({0, -24}, kListSize), engine::Color::rgb(226, 196, 150));
    popup.content = content.getComponent<engine::RectTransform>();
    // Runs long after Build has returned, so it holds its own copy of the UiBuilder and a Ref to
    // the content. If the content is gone it gives back an empty Row, whose fields are unset.
    popup.makeRow = [ui, content = engine::Ref<engine::GameObject>(&content)](size_t index) mutable {
        return content ? row(ui, *content, static_cast<int>(index)) : PopupTimeline::Row{};
    };
    // These take indices 0 to kFirstRows - 1. A later row needs the next free index, the present
    // size of rows, or it would lie on top of another.
    for (int i = 0; i < kFirstRows; ++i)
        popup.rows.push_back(row(ui, content, i));
    // Hung on the content's parent, not on the content, so the message keeps its place while the
    // list scrolls.
    popup.txtEmpty = ui.text(*content.parent(), "txtEmpty", UiBox::centre({0, 0}, {440, 120}),
                             Helper::GetText(PopupTimeline::kEmpty), 22);
    popup.txtEmpty->gameObject().setActive(false);

    // At the top bar's right end, under the pause button: the bar itself has no room left on a 5:3 screen.
    controller.btnTimeline =
        ui.button(canvas, "btnTimeline", UiBox::at({1.0F, 1.0F}, {-10, -70}, {54, 54}), "ui:TimelineButton");
    controller.popupTimeline = &popup;
    return popup;
}

}  // namespace game
