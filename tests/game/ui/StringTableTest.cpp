/*
 * Checks the shipped string table against the game's code and catalogue, with the English texts as
 * the reference throughout. One test compares placeholders between languages, one looks for each
 * English key as a quoted word under src, and one compares the catalogue's wording with the
 * table's. They share one parsed table and only read it. A key that exists in another language but
 * not in English is not noticed here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/catalogue/BuildingKinds.hpp"
#include "game/catalogue/DisplayName.hpp"
#include "game/catalogue/HintKinds.hpp"
#include "game/catalogue/HolidayKinds.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/common/Helper.hpp"

// The string table the game ships, held to the code that reads it.
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A file that cannot be opened gives an empty string rather than an error; for the table, the JSON
// parse then throws.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

const Json& shippedTable() {
    // Parsed on the first call and kept until the program ends, so the references the tests take
    // into it stay valid.
    static const Json table =
        Json::parse(readFile(fs::path(TILLHAVEN_SOURCE_DIR) / "assets" / game::Helper::kTable));
    return table;
}

// The places a text leaves for its values: "{level}" and "{thing}".
std::multiset<std::string> placesOf(const std::string& text) {
    static const std::regex place(R"(\{[^{}]*\})");
    // A multiset ignores order but counts repeats: a translation may put "{thing}" before
    // "{level}", but dropping one or writing it twice makes the sets differ.
    std::multiset<std::string> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        places.insert(it->str());
    return places;
}

// Every word in double quotes that could be a key ("item_wheat", "yes") in the game's sources.
std::set<std::string> quotedWordsOfTheSources() {
    // The delimiter "re" is needed because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string.
    static const std::regex quoted(R"re("([a-z][a-z0-9_]*)")re");
    std::set<std::string> words;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TILLHAVEN_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
        // The regex iterators point into this string, so it must be a named variable that outlives
        // the loop. Comments are searched as well as code, so a quoted key in a comment counts as
        // named.
        const std::string text = readFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator();
             ++it)
            words.insert((*it)[1].str());
    }
    return words;
}

// Every name and line of the catalogue the player can read.
std::vector<game::DisplayText> catalogueNames() {
    std::vector<game::DisplayText> names;
    for (const auto& item : game::ItemKinds::All())
        names.push_back(item.display);
    for (const auto& entry : game::ShopCatalogue::All())
        names.push_back(entry.display);
    for (const auto& obstacle : game::ObstacleKinds::All())
        names.push_back(obstacle.display);
    for (const auto& building : game::BuildingKinds::All())
        names.push_back(building.display);
    for (const auto& other : game::DisplayName::kOthers)
        names.push_back(other.display);
    for (const auto& state : game::DisplayName::kStates)
        names.push_back(state.display);
    for (const auto& hint : game::HintKinds::All())
        names.push_back(hint.text);
    for (const auto& holiday : game::HolidayKinds::All()) {
        names.push_back(holiday.notice);
        names.push_back(holiday.greeting);
    }
    names.push_back(game::HolidayKinds::kWelcome);
    return names;
}

TEST(StringTable, EveryLanguageKeepsThePlacesOfTheEnglishText) {
    const Json& english = shippedTable().at("en");
    for (const auto& [language, name] : game::Helper::kSpoken) {
        const Json& texts = shippedTable().at(std::string(language));
        for (const auto& [key, value] : english.items()) {
            if (!texts.contains(key))
                continue;  // a missing key fails the test of every key in every language
            EXPECT_EQ(placesOf(texts.at(key).get<std::string>()), placesOf(value.get<std::string>()))
                << language << " " << key;
        }
    }
}

TEST(StringTable, EveryKeyIsNamedByTheGamesCode) {
    const std::set<std::string> words = quotedWordsOfTheSources();
    // Shows that the scan really found words; with an empty set, the loop below would report each
    // key as unused.
    ASSERT_TRUE(words.count("item_wheat") == 1);
    std::vector<std::string> unused;
    for (const auto& [key, value] : shippedTable().at("en").items()) {
        // Collected instead of failing at once, so that one run lists all the unused keys.
        if (words.count(key) == 0) unused.push_back(key);
    }
    EXPECT_TRUE(unused.empty()) << "keys no code names: " << ::testing::PrintToString(unused);
}

TEST(StringTable, EveryNameOfTheCatalogueIsInTheTableAsTheGameWritesIt) {
    const Json& english = shippedTable().at("en");
    for (const game::DisplayText& name : catalogueNames()) {
        ASSERT_FALSE(name.empty()) << name.english;
        const std::string key(name.key);
        // Stops the test before at() would throw on a missing key, while a mere difference in
        // wording lets the loop go on.
        ASSERT_TRUE(english.contains(key)) << key;
        EXPECT_EQ(english.at(key).get<std::string>(), name.english) << key;
    }
}

}  // namespace
