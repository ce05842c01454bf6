#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;
using Json = nlohmann::json;

// The texts of the screen that belong to `owner`, in drawing order.
std::vector<std::string> textsOf(const Json& texts, const std::string& owner) {
    std::vector<std::string> found;
    for (const Json& t : texts) {
        if (t["owner"] == owner) found.push_back(t["text"]);
    }
    return found;
}

const Json* find(const Json& texts, const std::string& text) {
    for (const Json& t : texts) {
        if (t["text"] == text) return &t;
    }
    return nullptr;
}

TEST(TextsOnScreen, ABoardsTextsComeAfterTheTopBarsTopToBottomWhereTheyStand) {
    GameHarness h("texts-reward");
    h.farm();
    h.seconds(2.0);
    const Json texts = h.state()["texts"];
    EXPECT_EQ(textsOf(texts, "PopupReward"),
              (std::vector<std::string>{"Level up!", "1", "Gold: 2000", "Diamonds: 100", "Plot: 6",
                                        "Wheat: 6", "OK"}));
    EXPECT_EQ(textsOf(texts, "Gold"), std::vector<std::string>{"2000"});
    // The top bar is drawn first, the board over it.
    EXPECT_EQ(texts.front()["owner"], "Level");
    EXPECT_EQ(texts.back()["text"], "OK");
    // Where the player reads them: the board's lines down the middle of a 1280 by 720 screen.
    const Json* gold = find(texts, "Gold: 2000");
    const Json* ruby = find(texts, "Diamonds: 100");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(ruby, nullptr);
    EXPECT_EQ((*gold)["x"], 640);
    EXPECT_LT((*gold)["y"].get<int>(), (*ruby)["y"].get<int>());
}

TEST(TextsOnScreen, WhatDoesNotShowIsNotRead) {
    GameHarness h("texts-hidden");
    h.newFarm();
    const Json texts = h.state()["texts"];
    // The closed reward board, the empty notice line and the other shop pages are not on the screen.
    EXPECT_TRUE(textsOf(texts, "PopupReward").empty());
    ASSERT_TRUE(h.tap("ui:btnShop"));
    h.seconds(0.5);
    Json shop = h.state()["texts"];
    EXPECT_NE(find(shop, "Chicken Coop"), nullptr);
    EXPECT_EQ(find(shop, "Sunflower"), nullptr);
    ASSERT_TRUE(h.tap("ui:PopupShop/btnTrangTri"));
    shop = h.state()["texts"];
    EXPECT_NE(find(shop, "Sunflower"), nullptr);
    EXPECT_EQ(find(shop, "Chicken Coop"), nullptr);
    // The last card lies beyond the screen's edge until the page is scrolled to it.
    EXPECT_EQ(find(shop, "Pamilion"), nullptr);
    // A text faded out to nothing is not read.
    engine::Text& notice = *game::GameScene::Instance()->txtNotifiSystem;
    game::GameScene::Instance()->ShowNotifiSystem("Full warehouse");
    EXPECT_NE(find(h.state()["texts"], "Full warehouse"), nullptr);
    notice.color.a = 0.0F;
    EXPECT_EQ(find(h.state()["texts"], "Full warehouse"), nullptr);
}

}  // namespace
