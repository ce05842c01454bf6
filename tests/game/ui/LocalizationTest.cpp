/*
 * Checks how the game picks its language, looks up and fills in its texts, writes numbers and
 * count-downs, and copes with a string table it can't read. Most tests build a Device, which puts
 * a table on disk and an engine over it, then ask the static Helper for texts. Helper's state
 * outlives a Device, so building one resets it, and the table is read again at the next lookup.
 * The last two tests compare the shipped table with the built-in one and check the language codes
 * that Lang reports.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "game/common/BuiltInStrings.hpp"
#include "game/common/Helper.hpp"
#include "game/common/Lang.hpp"
#include "game/records/PlayerSettings.hpp"

namespace {

using game::Helper;

// Reads in binary so that the text can be compared byte for byte. A file that can't be opened
// gives an empty string, not an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// An engine on a device set to `language` (as the command line asks; empty: the locale says), whose
// assets hold `table` as the string table (none when empty), and whose store keeps `chosen` as the
// player's language (none when empty).
class Device {
  public:
    Device(const std::string& language, const std::string& table, const std::string& chosen = {})
        : dir_(std::filesystem::temp_directory_path() / ("tillhaven-strings-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The temporary stream closes at the end of the statement, so the table is complete on
        // disk before the engine starts. With an empty `table` no file is made at all.
        if (!table.empty()) std::ofstream(dir_ / Helper::kTable) << table;
        if (!chosen.empty()) store_.setString(game::PlayerSettings::kLanguageKey, chosen);
        engine::EngineConfig config;
        config.clock = &clock_;
        config.store = &store_;
        config.log = &log;
        config.startUp.assetsDir = dir_;
        config.startUp.language = language;
        engine_ = std::make_unique<engine::Engine>(config);
        // Drops what an earlier Device left in Helper's static state; without it a test could read
        // the previous table or language.
        Helper::Reset();
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // The engine goes before its assets folder is removed and while the clock, store and log
        // it was given still live.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    void rewrite(const std::string& table) const { std::ofstream(dir_ / Helper::kTable) << table; }
    [[nodiscard]] std::filesystem::path table() const { return dir_ / Helper::kTable; }

    // Declared before the engine, as are the clock and the store: members are destroyed in reverse
    // order, so what the engine points to outlives it.
    engine::Log log;

  private:
    std::filesystem::path dir_;
    engine::ManualClock clock_{engine::DateTime::fromCivil(2026, 6, 10).value()};
    engine::MemoryStore store_;
    std::unique_ptr<engine::Engine> engine_;
};

// Only English has "b", which lets a test see the fallback. The Russian "a" is the Cyrillic
// letter: it looks like the Latin one but compares as different.
constexpr const char* kSmallTable = R"({"en": {"a": "A", "b": "B"}, "vi": {"a": "Á"}, "ru": {"a": "А"}})";

TEST(Localization, TheLanguageTheDeviceReportsWhenTheGameSpeaksIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"vi", "vi"},
        {"ru", "ru"},
        {"fr", "en"},
        {"zh", "en"},
        {"", "en"},
        // A language of the list that the table does not hold reads English too.
        {"ko", "en"},
    };
    for (const auto& [device, used] : cases) {
        Device d(device, kSmallTable);
        EXPECT_EQ(Helper::Current(), used) << device;
    }
}

// The command line's language stands for its run; otherwise the player's choice, when the game
// speaks it, beats the desktop's locale; the player may choose again while the game runs.
TEST(Localization, TheCommandLineThenThePlayersChoiceThenTheDesktop) {
    struct Case {
        const char* asked;
        const char* chosen;
        const char* locale;
        const char* used;
    };
    // A stored "ko" is passed over because the table lacks it, so the locale's "vi" is used. An
    // asked "fr" is lacking too, yet it leads to English and not to the stored "ru": asking shuts
    // out the player's choice even when it can't be met.
    for (const Case& c : {Case{"", "", "vi_VN.UTF-8", "vi"}, Case{"", "ru", "vi_VN.UTF-8", "ru"},
                          Case{"", "ko", "vi_VN.UTF-8", "vi"}, Case{"", "xx", "", "en"},
                          Case{"vi", "ru", "ru_RU.UTF-8", "vi"}, Case{"fr", "ru", "", "en"}}) {
        // Set before the Device is built, so that its engine and the first lookup see this case's
        // locale.
        setenv("LC_ALL", c.locale, 1);
        Device d(c.asked, kSmallTable, c.chosen);
        EXPECT_EQ(Helper::Current(), c.used) << c.asked << " " << c.chosen << " " << c.locale;
    }
    // The environment belongs to the whole process, so the last case's locale would otherwise
    // reach the tests that follow.
    unsetenv("LC_ALL");
    Device d("", kSmallTable);
    EXPECT_TRUE(Helper::Use("ru"));
    EXPECT_EQ(Helper::GetText("a"), "А");
    // A refused language returns false and leaves the one in use as it was, here "ru".
    EXPECT_FALSE(Helper::Use("ko"));
    EXPECT_EQ(Helper::Current(), "ru");
}

TEST(Localization, MissingTextsFallBackToEnglishThenToTheKey) {
    Device d("vi", kSmallTable);
    EXPECT_EQ(Helper::GetText("a"), "Á");
    EXPECT_EQ(Helper::GetText("b"), "B");
    EXPECT_EQ(Helper::GetText("c"), "c");
    // The form with a language ignores the device's "vi". The table has no "de", so English
    // answers; "ru" is there and answers for itself.
    EXPECT_EQ(Helper::GetText("de", "a"), "A");
    EXPECT_EQ(Helper::GetText("ru", "a"), "А");
}

TEST(Localization, ValuesStandInTheirPlacesWhereverTheLanguagePutsThem) {
    Device d("de",
             R"({"en": {"n": "{who} has {count} of {count}"}, "de": {"n": "{count} von {count}: {who}"}})");
    // One value fills both places of {count}, and the German order puts {who} last although it is
    // given first.
    EXPECT_EQ(Helper::Format("n", {{"who", "Ada"}, {"count", "3"}}), "3 von 3: Ada");
    // A value that reads like a place stays as it is, and a place without a value stays too.
    EXPECT_EQ(Helper::Format("n", {{"who", "{count}"}, {"count", "3"}}), "3 von 3: {count}");
    // {count} has no value here, so both of its places stay in the text as written.
    EXPECT_EQ(Helper::Format("n", {{"who", "Ada"}}), "{count} von {count}: Ada");
}

// Numbers part their thousands and count-downs read as the language writes them, wherever it puts
// the values.
TEST(Localization, NumbersAndCountDownsAsTheLanguageWritesThem) {
    // English has an empty separator, so its digits run together. Korean leaves out "time_seconds"
    // and "time_hours_minutes" to leave a gap for the fallback.
    constexpr const char* table = R"({
        "en": {"number_thousands": "", "time_seconds": "{seconds} s",
               "time_minutes_seconds": "{minutes} min {seconds} s", "time_hours_minutes": "{hours} h {minutes} min"},
        "de": {"number_thousands": ".", "time_seconds": "{seconds} Sek.",
               "time_minutes_seconds": "{minutes} Min. {seconds} Sek.", "time_hours_minutes": "{hours} Std. {minutes} Min."},
        "ko": {"number_thousands": ",", "time_minutes_seconds": "{minutes}분 {seconds}초"}})";
    struct Case {
        const char* language;
        int64_t number;
        const char* written;
    };
    // Groups of three count from the right and the sign is no digit: -1234567 gives 1, 234 and
    // 567. 999 is too short for a separator.
    const Case numbers[] = {
        {"en", 12000, "12000"}, {"de", 12000, "12.000"},        {"de", 999, "999"},
        {"de", 0, "0"},         {"de", -1234567, "-1.234.567"}, {"ko", 100000, "100,000"}};
    for (const Case& c : numbers) {
        Device d(c.language, table);
        EXPECT_EQ(Helper::Number(c.number), c.written) << c.language << " " << c.number;
    }
    // Here `number` is a count of seconds. 65 is 1 minute and 5 seconds, and the smaller unit is
    // padded to "05" while the larger is not. From an hour on the seconds are dropped: 36300 is 10
    // hours and 300 seconds, written as "05" minutes. 3599 is the last value before hours appear.
    const Case times[] = {{"en", 0, "0 s"},
                          {"en", 45, "45 s"},
                          {"en", 65, "1 min 05 s"},
                          {"en", 3599, "59 min 59 s"},
                          {"en", 4800, "1 h 20 min"},
                          {"de", 65, "1 Min. 05 Sek."},
                          {"de", 36300, "10 Std. 05 Min."},
                          {"ko", 600, "10분 00초"},
                          // A form the language lacks reads the English one.
                          {"ko", 30, "30 s"}};
    for (const Case& c : times) {
        Device d(c.language, table);
        EXPECT_EQ(Helper::Duration(c.number), c.written) << c.language << " " << c.number;
    }
}

TEST(Localization, TheTableLoadsAtTheFirstLookupAndOnlyOnce) {
    Device d("vi", kSmallTable);
    // Building the engine doesn't load the table; the lookup below does.
    EXPECT_FALSE(Helper::isCreated);
    EXPECT_EQ(Helper::GetText("a"), "Á");
    EXPECT_TRUE(Helper::isCreated);
    d.rewrite(R"({"en": {"a": "new"}})");
    // With the table already loaded, Init leaves it alone, so the rewritten file goes unseen and
    // "a" keeps its old text.
    Helper::Init();
    EXPECT_EQ(Helper::GetText("a"), "Á");
}

TEST(Localization, ATableThatCannotBeReadIsLoggedAndTheBuiltInEnglishStandsIn) {
    // In turn: JSON cut short, a list in place of an object, a language whose value is no object,
    // and no file at all.
    for (const char* table : {"{\"en\": {\"a\": ", "[1, 2]", "{\"vi\": \"not texts\"}", ""}) {
        Device d("vi", table);
        EXPECT_EQ(Helper::GetText("free_coin_once"), "You only get 1 time a day") << table;
        EXPECT_EQ(Helper::Current(), "en") << table;
        // Counted after two calls to Helper, so it also shows that the failed load isn't logged
        // again at the second.
        EXPECT_EQ(d.log.count(engine::LogLevel::Error), 1U) << table;
    }
}

// A pipe would hang the game as it reads the table, a device would fill its memory.
TEST(Localization, ATableThatIsNoFileOrTooLargeIsNotReadAtAll) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. A failed ASSERT
        // inside one leaves only that lambda, not the test.
        void (*make)(const fs::path&);
        const char* why;
    };
    const Case cases[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "it is not a file (it is a pipe)"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "it is not a file (it is a device)"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "it is not a file (it is a folder)"},
        {"too large", [](const fs::path& p) { fs::resize_file((std::ofstream(p), p), 17U * 1024U * 1024U); },
         "it is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        Device d("vi", "");
        // The path must still be free, hence the empty table above, and the entry must be there
        // before the first lookup, which is when the table is loaded.
        c.make(d.table());
        EXPECT_EQ(Helper::GetText("free_coin_once"), "You only get 1 time a day") << c.name;
        EXPECT_EQ(d.log.recent().back(), "error: the string table " + std::string(Helper::kTable) +
                                             " cannot be read: " + c.why + "; the game speaks English")
            << c.name;
    }
}

TEST(Localization, TheShippedTableSpeaksEveryKeyInEveryLanguage) {
    const std::string text =
        readFile(std::filesystem::path(TILLHAVEN_SOURCE_DIR) / "assets" / Helper::kTable);
    // The shipped file and the built-in copy must match byte for byte, so a change to one needs
    // the same change to the other.
    EXPECT_EQ(text, game::BuiltInStrings::Table());
    const nlohmann::json table = nlohmann::json::parse(text);
    const nlohmann::json& english = table.at("en");
    EXPECT_FALSE(english.empty());
    for (const auto& [language, name] : Helper::kSpoken) {
        const nlohmann::json& texts = table.at(std::string(language));
        // Equal counts, together with the check below that each English key is present, mean that
        // a language has no extra keys either.
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, value] : english.items()) {
            ASSERT_TRUE(texts.contains(key)) << language << " " << key;
            // A text English leaves empty (it writes no separator of thousands) may be anything.
            if (value.get<std::string>().empty()) continue;
            EXPECT_FALSE(texts.at(key).get<std::string>().empty()) << language << " " << key;
        }
    }
}

TEST(Localization, TheDevicesLanguageCodes) {
    // The two-letter code comes back as the device gives it, even when the table lacks it. "iw"
    // stays "iw" but has the three-letter code "heb". An unknown "xx" fails only in the
    // three-letter form, while an empty setting gives "Error" in both.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"vi", "vi", "vie"},
                                                                       {"in", "in", "ind"},
                                                                       {"iw", "iw", "heb"},
                                                                       {"xx", "xx", "Error"},
                                                                       {"", "Error", "Error"}};
    for (const auto& [device, two, three] : cases) {
        Device d(device, kSmallTable);
        EXPECT_EQ(game::Lang::GetLanguage(), two);
        EXPECT_EQ(game::Lang::GetISO3Language(), three);
    }
}

}  // namespace
