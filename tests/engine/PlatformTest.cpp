/*
 * Checks where the engine meets its host: the language taken from the locale, which texts count as
 * web links, posting from other threads, and features switched off at start. The language tests
 * change the process's environment variables, so each sets what it depends on before reading. The
 * engine tests lend the engine a clock, a store and a log by pointer, directly or through the
 * harness. Those are locals declared before the engine, so they outlive it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/services/Desktop.hpp"
#include "engine/services/DeviceLocale.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "support/EngineHarness.hpp"

namespace {

// The language is the part before the territory, encoding or modifier, in lower case. Three codes
// come out in their older forms: id as in, he as iw, yi as ji. Names without a two- or
// three-letter language, such as "C", "x1_YY" or "english", give an empty string.
TEST(DeviceLocale, TheLanguageOfALocaleName) {
    const std::pair<const char*, const char*> cases[] = {
        {"vi_VN.UTF-8", "vi"},
        {"id_ID.UTF-8", "in"},
        {"he_IL", "iw"},
        {"yi", "ji"},
        {"de_DE.UTF-8@euro", "de"},
        {"FR_fr", "fr"},
        {"en", "en"},
        {"ast_ES", "ast"},
        {"pt-BR", "pt"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"x1_YY", ""},
        {"english", ""},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(engine::DeviceLocale::languageOf(locale), language) << locale;
}

TEST(DeviceLocale, MessagesFollowLcAllThenLcMessagesThenLang) {
    const auto with = [](const char* all, const char* messages, const char* lang) {
        for (const auto& [name, value] :
             {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}}) {
            // Null stands for a variable that is not set, which differs from one set to an empty
            // text. Each call settles all three, so nothing carries over from the call before or
            // from the machine.
            if (value == nullptr) {
                unsetenv(name);
            } else {
                setenv(name, value, 1);
            }
        }
        return engine::DeviceLocale::languageFromEnvironment();
    };
    EXPECT_EQ(with(nullptr, nullptr, "id_ID.UTF-8"), "in");
    EXPECT_EQ(with(nullptr, "ko_KR.UTF-8", "id_ID.UTF-8"), "ko");
    EXPECT_EQ(with("ru_RU.UTF-8", "ko_KR.UTF-8", "id_ID.UTF-8"), "ru");
    EXPECT_EQ(with("", "", "de_DE.UTF-8"), "de");  // set but empty counts as not set
    EXPECT_EQ(with(nullptr, nullptr, nullptr), "");
}

TEST(Desktop, OnlyAWholeWebAddressIsALink) {
    // A link needs a lower-case http or https scheme, a host, and no spaces or control characters.
    // The last case is 20 characters over the limit, the length of the part before the run of
    // letters.
    const std::pair<std::string, bool> cases[] = {
        {"https://www.quillmead.example/games/orchard", true},
        {"http://example.com", true},
        {"http://example.com/a?b=c&d=e#f", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/\x7f", false},
        {"HTTPS://example.com", false},
        {"https://example.com/" + std::string(engine::Desktop::kMaxLinkLength, 'a'), false},
    };
    for (const auto& [url, ok] : cases)
        EXPECT_EQ(engine::Desktop::isWebLink(url), ok) << url;
}

// A host's thread may post while the engine goes away: the post either reaches the live engine or is
// dropped, never a freed one.
TEST(MainThreadQueue, PostingNeverReachesAnEngineThatIsGone) {
    engine::Log log;
    engine::ManualClock clock(engine::DateTime::fromCivil(2026, 3, 1).value());
    engine::MemoryStore store;
    engine::EngineConfig config;
    config.clock = &clock;
    config.store = &store;
    config.log = &log;
    auto e = std::make_unique<engine::Engine>(config);
    // Shared with the posting threads, hence atomic.
    std::atomic<bool> stop{false};
    std::atomic<int> dropped{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            while (!stop) {
                // The call is static, so a thread needs no pointer to the engine; false tells it
                // that the post was not taken.
                if (!engine::Engine::postToMainThread([] {})) ++dropped;
            }
        });
    }
    for (int i = 0; i < 20; ++i)
        e->runFrame(1.0 / 60.0);
    // The engine goes while four threads are still posting, which is the overlap under test.
    e.reset();
    // Stopping straight after the reset could end the threads before any had posted without an
    // engine; a hundred refusals show that they went on.
    while (dropped.load() < 100)
        std::this_thread::yield();
    stop = true;
    for (auto& p : posters)
        p.join();
    EXPECT_FALSE(engine::Engine::postToMainThread([] {}));
}

TEST(Engine, TheLanguageAskedForOrTheLocales) {
    // LC_ALL outranks the other two variables, so the machine's own settings do not matter. It is
    // removed after the language has been read, which keeps it from later tests in this process.
    setenv("LC_ALL", "vi_VN.UTF-8", 1);
    testing_support::EngineHarness fromLocale;
    EXPECT_EQ(fromLocale.engine->language(), "vi");
    EXPECT_FALSE(fromLocale.engine->languageAsked());
    unsetenv("LC_ALL");
    EXPECT_EQ(fromLocale.engine->desktop(), nullptr);
}

// A feature is off when the command line turns it off for the run, whatever the player chose, and
// when the player turns it off; the player's choice changes it at once.
TEST(Engine, AFeatureIsOffWhenTheCommandLineOrThePlayerTurnsItOff) {
    engine::Log log;
    engine::ManualClock clock(engine::DateTime::fromCivil(2026, 3, 1, 10, 0, 0).value());
    engine::MemoryStore store;
    engine::EngineConfig config;
    config.clock = &clock;
    config.store = &store;
    config.log = &log;
    // Goes into the config before the engine is built from it.
    config.startUp.switchedOff = {"hints"};
    engine::Engine e(config);
    struct Case {
        const char* feature;
        bool chosen;
        bool on;
    };
    for (const Case& c : {Case{"hints", true, false}, Case{"hints", false, false},
                          Case{"autosave", true, true}, Case{"autosave", false, false}}) {
        e.chooseFeature(c.feature, c.chosen);
        EXPECT_EQ(e.featureOn(c.feature), c.on) << c.feature << " chosen " << c.chosen;
    }
    // This answers for the command line alone: autosave was last turned off by the player and
    // still reads false here.
    EXPECT_TRUE(e.featureSwitchedOff("hints"));
    EXPECT_FALSE(e.featureSwitchedOff("autosave"));
}

}  // namespace
