#include <gtest/gtest.h>

#include <string>

#include "engine/render/DrawList.hpp"
#include "game/popups/FloatingFigures.hpp"
#include "support/FarmFixture.hpp"

namespace {

using testing_support::FarmFixture;

// The first item of the overlay that is that text, or that picture; the list's size when none is.
size_t firstOf(const engine::DrawList& list, const std::string& text, const std::string& sprite) {
    for (size_t i = 0; i < list.overlay.size(); ++i) {
        const engine::DrawItem& item = list.overlay[i];
        if ((!text.empty() && item.text == text) || (!sprite.empty() && item.sprite == sprite)) return i;
    }
    return list.overlay.size();
}

// A gain's figure rises under a popup opened over it, as the farm does: it never covers a board's text.
TEST(Figures, AFigureIsDrawnUnderThePopupsAndOverTheFarmsInterface) {
    FarmFixture f("figures-under-popups");
    game::FloatingFigures::Instance()->Spawn({640, 360}, {{"icon:Gold", 7}});
    ASSERT_TRUE(f.h.tap("ui:btnTimeline"));
    f.h.seconds(0.1);
    const engine::DrawList list = engine::DrawList::build(f.h.engine());
    const size_t figure = firstOf(list, "+7", "");
    const size_t board = firstOf(list, "", "ui:Panel");
    const size_t topBar = firstOf(list, "", "ui:Counter");
    ASSERT_LT(figure, list.overlay.size());
    ASSERT_LT(board, list.overlay.size());
    EXPECT_LT(figure, board);
    EXPECT_GT(figure, topBar);
}

}  // namespace
