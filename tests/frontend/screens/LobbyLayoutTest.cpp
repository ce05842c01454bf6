// The lobby on the screens players have: its farm pictures stand clear of the play button and of the
// settings, quit and help buttons, whatever the screen's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/scene/Screen.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// The item's box on the screen, in pixels.
engine::Rect screenBox(const engine::DrawItem& item) {
    // Two opposite corners are mapped, then put in order with min and abs, because toScreen may
    // flip an axis: if y is flipped, a.y is larger than b.y and a plain difference would give a
    // negative height. Two corners describe the whole box only while the item isn't rotated.
    const engine::Vec2 a = item.toScreen.apply({item.local.x, item.local.y});
    const engine::Vec2 b = item.toScreen.apply({item.local.xMax(), item.local.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST(LobbyLayout, TheFarmPicturesStandClearOfTheButtons) {
    const std::set<std::string> scenery{"TreeBig",     "Nhaluongthuc", "Nhathucpham", "MainHouse",
                                        "AppleTree_2", "Wheat_4",      "Cow_Idle",    "Chicken_Idle"};
    // Only the first size has to spell out std::pair: the list's element type is deduced from it,
    // and the bare braces after it convert to that type.
    for (const auto& [width, height] :
         {std::pair{1280, 720}, {1600, 900}, {1920, 1080}, {1024, 768}, {800, 600}}) {
        GameHarness h("lobby-layout");
        h.engine().screen().resize(width, height);
        // Runs frame by frame until the lobby scene is reported, at most 200 frames, so a game
        // that never gets there fails the checks below instead of hanging.
        for (int i = 0; i < 200 && h.state()["scene"] != "Menu"; ++i)
            h.frames(1);
        h.seconds(0.5);
        const engine::DrawList list = engine::DrawList::build(h.engine());
        std::vector<engine::Rect> buttons;
        for (const engine::DrawItem& item : list.overlay) {
            if (item.sprite == "ui:PlayButton" || item.sprite == "ui:ButtonBlue" ||
                item.sprite == "ui:ButtonRed" || item.sprite == "ui:HelpButton")
                buttons.push_back(screenBox(item));
        }
        // Without this count, a renamed button sprite would leave the overlap loop with less to
        // compare, and it would pass unnoticed.
        EXPECT_EQ(buttons.size(), 4U) << width << "x" << height;
        // A set, so a sprite drawn several times counts once here, while each of its items is
        // still compared with every button.
        std::set<std::string> seen;
        for (const engine::DrawItem& item : list.overlay) {
            if (!scenery.contains(item.sprite)) continue;
            seen.insert(item.sprite);
            for (const engine::Rect& b : buttons)
                EXPECT_FALSE(screenBox(item).overlaps(b)) << item.sprite << " at " << width << "x" << height;
        }
        EXPECT_EQ(seen, scenery) << width << "x" << height;  // the farm is there, each in its own picture
    }
}

// The quit question's shade dims the whole lobby under it: every picture of the farm is drawn before
// the shade, and the question's board after it.
TEST(LobbyLayout, TheQuitQuestionsShadeDimsEveryPictureUnderIt) {
    GameHarness h("lobby-shade");
    for (int i = 0; i < 200 && h.state()["scene"] != "Menu"; ++i)
        h.frames(1);
    h.engine().input().backKeyPressed();
    h.seconds(0.5);
    ASSERT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupExitGame"}));
    const engine::DrawList list = engine::DrawList::build(h.engine());
    // Gives the matching positions in the overlay in ascending order, so front() is the earliest
    // drawn match; a higher position is painted later, over the lower ones.
    const auto at = [&list](const std::function<bool(const engine::DrawItem&)>& is) {
        std::vector<size_t> found;
        for (size_t i = 0; i < list.overlay.size(); ++i) {
            if (is(list.overlay[i])) found.push_back(i);
        }
        return found;
    };
    const std::set<std::string> scenery{"TreeBig",     "Nhaluongthuc", "Nhathucpham", "MainHouse",
                                        "AppleTree_2", "Wheat_4",      "Cow_Idle",    "Chicken_Idle"};
    // The shade has no sprite to be found by, so it is picked out as a plain image that is partly
    // see-through: an alpha of 0.5 matches, 0 or 1 does not.
    const std::vector<size_t> shades = at([](const engine::DrawItem& i) {
        return i.sprite.empty() && i.kind == engine::DrawItem::Kind::Image && i.color.a > 0.3F &&
               i.color.a < 0.6F;
    });
    ASSERT_EQ(shades.size(), 1U);
    const std::vector<size_t> pictures =
        at([&scenery](const engine::DrawItem& i) { return scenery.contains(i.sprite); });
    // With no pictures found, the loop below would pass without comparing anything.
    ASSERT_FALSE(pictures.empty());
    for (const size_t p : pictures)
        EXPECT_LT(p, shades.front()) << list.overlay[p].sprite;
    const std::vector<size_t> boards = at([](const engine::DrawItem& i) { return i.sprite == "ui:Panel"; });
    ASSERT_FALSE(boards.empty());
    // The first board is the lowest position, so if it comes after the shade, every other board
    // does too.
    EXPECT_GT(boards.front(), shades.front());
}

}  // namespace
