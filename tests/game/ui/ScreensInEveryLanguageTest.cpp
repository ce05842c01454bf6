#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/Helper.hpp"
#include "support/GameHarness.hpp"

// The screens a new player opens first read in the language of the game, whatever it is: no text that
// the English game shows stays English in another language, unless the language writes it so itself.
namespace {

using testing_support::GameHarness;

// The texts of the lobby, the first level's reward board, the shop, the order board, the barn's board and
// the timeline, in the order the player opens them.
std::vector<std::string> firstScreens(const std::string& language) {
    GameHarness h("screens-" + language, "2026-12-24 10:00:00", 0, language);
    std::vector<std::string> texts;
    const auto read = [&] {
        const nlohmann::json state = h.state();
        for (const auto& t : state["texts"])
            texts.push_back(t["text"].get<std::string>());
    };
    h.seconds(3.0);
    read();
    const auto open = [&](const std::string& target, double settle) {
        EXPECT_TRUE(h.tap(target)) << language << " " << target;
        h.seconds(settle);
        read();
    };
    // The farm's first level comes a moment after it opens.
    open("ui:btnPlay", 2.5);
    const std::pair<const char*, const char*> boards[] = {
        {"ui:PopupReward/btnQuit", "ui:btnShop"},
        {"ui:PopupShop/btnQuit", "orderboard"},
        {"ui:PopupOrDer/btnQuit", "barn"},
        {"ui:PopupBoardFoodItemStorage/btnQuit", "ui:btnTimeline"}};
    for (const auto& [close, next] : boards) {
        EXPECT_TRUE(h.tap(close)) << language << " " << close;
        h.seconds(0.6);
        open(next, 0.6);
    }
    return texts;
}

// Every text of a language as a pattern, its places standing for any value: "Stufe {level}" reads
// "Stufe 7".
std::vector<std::regex> patternsOf(const nlohmann::json& texts) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex place(R"(\\\{[^{}]*\\\})");
    std::vector<std::regex> patterns;
    for (const auto& [key, value] : texts.items()) {
        const std::string escaped = std::regex_replace(value.get<std::string>(), special, R"(\$&)");
        patterns.emplace_back(std::regex_replace(escaped, place, ".+"));
    }
    return patterns;
}

bool hasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

TEST(ScreensInEveryLanguage, NoEnglishIsLeftOnTheFirstScreensOfAnotherLanguage) {
    const std::vector<std::string> english = firstScreens("en");
    const std::set<std::string> englishSet(english.begin(), english.end());
    // The walk reached every screen: each says what it is.
    for (const char* shown : {"Play", "Level up!", "Pens", "Your order", "Barn room", "Farm timeline"})
        ASSERT_EQ(englishSet.count(shown), 1U) << shown;

    std::ifstream file(testing_support::kSourceAssets / game::Helper::kTable);
    const nlohmann::json table = nlohmann::json::parse(file);
    for (const auto& [language, name] : game::Helper::kSpoken) {
        const std::vector<std::regex> own = patternsOf(table.at(std::string(language)));
        std::set<std::string> leftInEnglish;
        for (const std::string& text : firstScreens(std::string(language))) {
            if (!hasLetters(text) || englishSet.count(text) == 0) continue;
            const bool written = std::any_of(own.begin(), own.end(),
                                             [&](const std::regex& p) { return std::regex_match(text, p); });
            if (!written) leftInEnglish.insert(text);
        }
        EXPECT_TRUE(leftInEnglish.empty()) << language << ": " << ::testing::PrintToString(leftInEnglish);
    }
}

// Every name on the first screens, each page of the shop and the silo's board is spelt as the player
// reads it, and the currency the catalogue calls "Ruby" reads "Diamonds" on every one of them.
TEST(ScreensInEveryLanguage, TheFirstScreensAndEveryShopPageSpellTheirNamesAsThePlayerReadsThem) {
    std::vector<std::string> texts = firstScreens("en");
    GameHarness h("screens-names", "2026-12-24 10:00:00", 0, "en");
    const auto read = [&] {
        const nlohmann::json state = h.state();
        for (const auto& t : state["texts"])
            texts.push_back(t["text"].get<std::string>());
    };
    h.seconds(3.0);
    ASSERT_TRUE(h.tap("ui:btnPlay"));
    h.seconds(2.5);
    ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    h.seconds(0.6);
    for (const char* page :
         {"ui:btnShop", "ui:PopupShop/btnAnimal", "ui:PopupShop/btnMachine", "ui:PopupShop/btnTree",
          "ui:PopupShop/btnTrangTri", "ui:PopupShop/btnQuit", "silo"}) {
        ASSERT_TRUE(h.tap(page)) << page;
        h.seconds(0.6);
        read();
    }
    const std::set<std::string> shown(texts.begin(), texts.end());
    for (const char* name : {"Raspberry Tree", "Blackberry Tree", "White Brick", "Scarecrow", "Gravel Path",
                             "Feed Mill", "Dairy", "Flower Arch", "Silo room"})
        EXPECT_EQ(shown.count(name), 1U) << name << " is not on the screens";
    static const std::regex misspelt(
        R"(\b(Raspbeny|Blacbeny|While|Scanecrow|Graved|Bind Away|Bulong|FeedMill|DailyMaker|Daily Maker|Ruby|Rubies|Hunger|Finish)\b)",
        std::regex::icase);
    for (const std::string& text : shown)
        EXPECT_FALSE(std::regex_search(text, misspelt)) << text;
}

}  // namespace
