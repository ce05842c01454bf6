/*
 * Runs short play scripts against the meadow game and checks the result code, the error text and
 * the printed output. The tests hand a script to the fixture's play, which builds a new runner
 * over the test's data folder. It returns 0 when the script ran through, 1 when a command or an
 * expect failed on the way, and 2 when the script was refused before its first command. What a run
 * saves stays in the folder, so a later play in the same test starts from it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/HeadlessRunner.hpp"
#include "app/MeadowGame.hpp"
#include "app/PlayScript.hpp"
#include "engine/services/Log.hpp"

namespace {

namespace fs = std::filesystem;

class Runner : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together give every test a folder of its own, also when several
        // run at once.
        dir = fs::temp_directory_path() / ("tillhaven-runner-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Plays one script from start to end and returns the runner's code. Without a screenshotter
    // the runner stands for a build that cannot draw.
    int play(const std::string& script, app::HeadlessRunner::Screenshotter screenshot = {}) {
        // Empties both streams, so that a test can compare the whole text of the latest run.
        out.str("");
        err.str("");
        app::HeadlessRunner::Setup setup;
        setup.game = &game;
        setup.dataDir = dir;
        // A fixed start, on which the clock values in the scripts rest.
        setup.clock = engine::DateTime::parse("2026-12-22 10:00:00");
        setup.log = &log;
        setup.out = &out;
        setup.err = &err;
        setup.scriptName = "meadow.play";
        setup.screenshot = std::move(screenshot);
        app::HeadlessRunner runner(std::move(setup));
        return runner.run(script);
    }

    fs::path dir;
    testing_support::MeadowGame game;
    engine::Log log;
    std::ostringstream out;
    std::ostringstream err;
};

// Follows two times at once. 60 frames make one second and the wait adds 1.5, so the game's time
// is 2.5 and the clock stands at 10:00:02 and a half. The 90 seconds then lead to 10:01:32, as the
// text shows whole seconds. Moving the clock does not move the game's time, which is still under
// 2.6 at the end.
TEST_F(Runner, FramesWaitAndClockMoveTimeAsTheScriptSays) {
    EXPECT_EQ(play("frames 60\n"
                   "expect clock == \"2026-12-22 10:00:01\"\n"
                   "wait 1.5\n"
                   "expect meadow.time == 2.5\n"
                   "clock +90s\n"
                   "expect clock == \"2026-12-22 10:01:32\"\n"
                   "clock -2d\n"
                   "expect clock contains \"2026-12-20\"\n"
                   "clock \"2027-01-01 00:00:00\"\n"
                   "expect clock == \"2027-01-01 00:00:00\"\n"
                   "expect meadow.time < 2.6\n"),
              0)
        << err.str();
}

// A data folder whose name is not UTF-8 (a name from an older system): the state names it with U+FFFD
// where its bytes are not UTF-8, and a dump, or a failed expect that shows it, prints.
TEST_F(Runner, AStateWithBytesThatAreNotUtf8StillPrints) {
    const fs::path parent = dir;
    // The byte FF occurs nowhere in UTF-8, and EF BF BD is how U+FFFD is written in it.
    dir = parent / "farm\xFF";
    fs::create_directories(dir);
    EXPECT_EQ(play("dump store.path\n"), 0) << err.str();
    EXPECT_NE(out.str().find("farm\xEF\xBF\xBD"), std::string::npos) << out.str();
    // A path never equals the number 1, so this expect fails and has to print the value in its
    // message.
    EXPECT_EQ(play("expect store.path == 1\n"), 1);
    EXPECT_NE(err.str().find("farm\xEF\xBF\xBD"), std::string::npos) << err.str();
    // Back to the parent, so that TearDown removes the odd folder together with the rest.
    dir = parent;
}

// The counts come from the steps before them. Stone 0 goes down twice, by the tap and the hold;
// the drag that starts at screen:10,10 begins off the stone and adds nothing. Stone 1 gets two
// drags from the two moves while pressed, and 30 more from the slow drag of 30 frames, which makes
// 32. Both ways of naming the button, bare and with its parent, reach the same one.
TEST_F(Runner, TapsGoThroughThePointerToControlsAndObjects) {
    EXPECT_EQ(play("tap ui:btnHello\n"
                   "tap ui:Panel/btnHello\n"
                   "expect meadow.hellos == 2\n"
                   "tap stone:0\n"
                   "press stone:1\n"
                   "move @4,4\n"
                   "move @5,4\n"
                   "release\n"
                   "hold stone:0 10\n"
                   "release\n"
                   "expect meadow.stones[0].downs == 2\n"
                   "expect meadow.stones[0].drags >= 10\n"
                   "expect meadow.stones[1].ups == 1\n"
                   "expect meadow.stones[1].drags == 2\n"
                   "drag screen:10,10 stone:0 stone:1\n"
                   "expect meadow.stones[0].downs == 2\n"
                   // A slow drag holds for its frames a leg.
                   "drag stone:1 @5,4 frames 30\n"
                   "expect meadow.stones[1].drags == 32\n"
                   "key back\n"
                   "expect meadow.backs == 1\n"
                   "greet\n"
                   "expect meadow.greetings == 1\n"),
              0)
        << err.str();
}

TEST_F(Runner, AMissingOrHiddenTargetFailsTheRunAndIsNamed) {
    struct Case {
        const char* script;
        const char* message;
    };
    // All of these parse and fail when their line is reached, hence code 1 and not 2. The hidden
    // button and stone:2 exist but are inactive, while stone:9 is past the last of three. A point
    // must be finite before it is compared with the screen, so nan and inf get their own message
    // and 1e30 is merely off the screen. In the drag it is the second target that is named.
    const Case cases[] = {
        {"tap ui:btnHidden\n", "meadow.play:1: target ui:btnHidden is hidden"},
        {"frames 1\ntap ui:btnNowhere\n", "meadow.play:2: target ui:btnNowhere does not exist"},
        {"tap stone:2\n", "meadow.play:1: target stone:2 is hidden"},
        {"tap stone:9\n", "meadow.play:1: target stone:9 does not exist"},
        {"tap barn\n", "meadow.play:1: target barn does not exist"},
        {"tap screen:nan,nan\n", "meadow.play:1: target screen:nan,nan is not a finite point"},
        {"drag screen:10,10 screen:inf,5\n", "meadow.play:1: target screen:inf,5 is not a finite point"},
        {"tap screen:5000,10\n", "meadow.play:1: target screen:5000,10 is off the screen"},
        {"tap screen:-1,10\n", "meadow.play:1: target screen:-1,10 is off the screen"},
        {"press @1e30,0\n", "meadow.play:1: target @1e30,0 is off the screen"},
        {"move @nan,0\n", "meadow.play:1: target @nan,0 is not a finite point"},
        {"greet nobody\n", "meadow.play:1: greet: nobody is there"},
        {"type ui:btnHello hi\n", "meadow.play:1: type: ui:btnHello is not an input field"},
        {"type ui:btnHidden hi\n", "meadow.play:1: target ui:btnHidden is hidden"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(c.script), 1) << c.script;
        // The whole error text is compared, so a failed run says one thing and no more.
        EXPECT_EQ(err.str(), std::string(c.message) + "\n");
    }
}

TEST_F(Runner, TypeEntersTheRestOfTheLineIntoAnInputFieldAsFromTheKeyboard) {
    // Words without quotes are joined by single spaces, which is why the three spaces in the first
    // line come out as one. Quotes keep the text as it is, here with the space before "of". The -5
    // is typed as text and not taken for an option or a number.
    EXPECT_EQ(play("type ui:fieldName Ada   Lovelace\n"
                   "expect meadow.typed == \"Ada Lovelace\"\n"
                   // Typing again adds to what the field holds, as a keyboard does.
                   "type ui:fieldName \" of Cornwall\"\n"
                   "expect meadow.typed == \"Ada Lovelace of Cornwall\"\n"
                   "type ui:fieldName -5\n"
                   "expect meadow.typed contains \"Cornwall-5\"\n"),
              0)
        << err.str();
    // The missing text is noticed when the script is checked, so the code is 2.
    EXPECT_EQ(play("type ui:fieldName\n"), 2);
}

TEST_F(Runner, ExpectLooksIntoEveryElementOfAListAndTellsWhatAListOrATextLacks) {
    // [*] collects one value from every stone, the hidden one included, so a tap on the first
    // gives [1, 0, 0]. Elements without the named value are left out, and a name that none of them
    // has gives an empty list rather than a failure.
    EXPECT_EQ(play("tap stone:0\n"
                   "expect meadow.stones[*].downs == [1, 0, 0]\n"
                   "expect meadow.stones[*].downs contains 1\n"
                   "expect meadow.stones[*].downs lacks 2\n"
                   "expect meadow.stones[*].nothing == []\n"
                   "expect clock lacks \"2030\"\n"),
              0)
        << err.str();
    // A new run builds the stones again, so their counts are back at 0 and the list does hold what
    // it should lack.
    EXPECT_EQ(play("expect meadow.stones[*].ups lacks 0\n"), 1);
    EXPECT_EQ(err.str(),
              "meadow.play:1: expect meadow.stones[*].ups lacks 0 failed: meadow.stones[*].ups is [0,0,0]\n");
    // Neither a list nor a text: nothing to lack.
    EXPECT_EQ(play("expect meadow.hellos lacks 5\n"), 1);
}

TEST_F(Runner, AFailedExpectNamesThePathTheExpectedAndTheActualValue) {
    EXPECT_EQ(play("tap ui:btnHello\nexpect meadow.hellos == 5\nexpect meadow.hellos == 1\n"), 1);
    EXPECT_EQ(err.str(), "meadow.play:2: expect meadow.hellos == 5 failed: meadow.hellos is 1\n");
    // A path that leads nowhere is told apart from a value that differs: the message names the
    // path and shows no value.
    EXPECT_EQ(play("expect meadow.nothing == 1\n"), 1);
    EXPECT_EQ(err.str(),
              "meadow.play:1: expect meadow.nothing == 1 failed: the state has no meadow.nothing\n");
}

TEST_F(Runner, DumpPrintsTheStateAsJsonOnOneLine) {
    EXPECT_EQ(play("dump scene\ndump meadow.stones[1]\ndump\n"), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    // A text is printed as JSON too, with its quotes.
    EXPECT_EQ(line, "\"Meadow\"");
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"downs\":0,\"drags\":0,\"ups\":0}");
    std::getline(lines, line);
    // A bare dump prints the whole state. It is parsed and checked in a few places instead of
    // being compared as text, so that new sections do not break the test.
    const auto doc = nlohmann::json::parse(line);
    EXPECT_EQ(doc["clock"], "2026-12-22 10:00:00");
    EXPECT_EQ(doc["store"]["path"], (dir / "farm.db").string());
    EXPECT_TRUE(doc["ui"]["buttons"].is_array());
}

TEST_F(Runner, QuitSavesAsAPlayerWouldAndStartRunsTheGameAgain) {
    // The two hellos are saved by quit and read again after start. Between the two no scene is
    // active, so scene is an empty text, yet the clock can still be moved, and the new day is kept
    // when the game starts again.
    EXPECT_EQ(play("tap ui:btnHello\n"
                   "tap ui:btnHello\n"
                   "quit\n"
                   "clock +1d\n"
                   "expect scene == \"\"\n"
                   "start\n"
                   "frames 1\n"
                   "expect meadow.hellos == 2\n"
                   "expect store.keys == 1\n"
                   "expect clock contains \"2026-12-23\"\n"),
              0)
        << err.str();
    // A command that needs the game parses after quit and fails when it is reached.
    EXPECT_EQ(play("quit\ntap ui:btnHello\n"), 1);
    EXPECT_NE(err.str().find("meadow.play:2: tap: the game is not running"), std::string::npos);
}

TEST_F(Runner, StoreCommandsWriteTheRealStoreBeforePlayAndBetweenQuitAndStart) {
    // The first value is written before any frame has run, so the meadow reads 5 when it starts.
    // quit saves that 5, and the 41 set after it replaces it before the next start. Of the three
    // keys one is deleted, which leaves hellos and weight.
    EXPECT_EQ(play("store set hellos int 5\n"
                   "store set name text \"two words\"\n"
                   "store set weight float -2.5\n"
                   "frames 1\n"
                   "expect meadow.hellos == 5\n"
                   "play\n"
                   "quit\n"
                   "store set hellos int 41\n"
                   "store delete name\n"
                   "start\n"
                   "frames 1\n"
                   "expect meadow.hellos == 41\n"
                   "expect store.keys == 2\n"),
              0)
        << err.str();
    // Once the farm runs, its own save would write over what the script wrote.
    EXPECT_EQ(play("play\nstore set hellos int 1\n"), 1);
    EXPECT_NE(err.str().find("meadow.play:2: store: allowed only before play and between quit and start"),
              std::string::npos)
        << err.str();
}

TEST_F(Runner, ScriptsThatCannotBeParsedStopBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 2\ntapp ui:btnHello\n", "meadow.play:2: unknown command tapp"},
        {"wait soon\n", "meadow.play:1: wait needs a number of seconds, like 1.5"},
        {"frames -1\n", "meadow.play:1: frames needs a whole number of frames"},
        {"\n\nclock tomorrow\n",
         "meadow.play:3: clock needs +DURATION or -DURATION (s, m, h or d: +90s, -3h) or \"YYYY-MM-DD "
         "HH:MM:SS\""},
        {"expect gold ~ 5\n", "meadow.play:1: expect: ~ is not one of == != < <= > >= contains lacks"},
        {"expect gold == Gold\n",
         "meadow.play:1: expect: Gold is not a value (a number, true, false, null, or a text in double "
         "quotes)"},
        {"expect reward.lines[0] == \"Gold: 2000\n", "meadow.play:1: a text in double quotes is not closed"},
        {"drag ui:btnHello\n", "meadow.play:1: drag takes 2 or more arguments, not 1"},
        {"drag ui:btnHello frames 10\n", "meadow.play:1: drag needs two targets before frames"},
        {"drag stone:0 stone:1 frames 0\n",
         "meadow.play:1: drag ... frames needs a whole number of frames a leg, from 1 to a day's"},
        {"drag stone:0 stone:1 frames 5184001\n",
         "meadow.play:1: drag ... frames needs a whole number of frames a leg, from 1 to a day's"},
        {"tap\n", "meadow.play:1: tap takes 1 argument, not 0"},
        {"key home\n", "meadow.play:1: key knows back, F1, ? and the letters a to z"},
        {"wheel up\n",
         "meadow.play:1: wheel needs a whole number of notches from -100 to 100 (negative: away), then a "
         "target "
         "or none"},
        {"wheel 101 stone:0\n",
         "meadow.play:1: wheel needs a whole number of notches from -100 to 100 (negative: away), then a "
         "target "
         "or none"},
        {"wheel 1 stone:0 stone:1\n", "meadow.play:1: wheel takes 1 to 2 arguments, not 3"},
        {"greet a b\n", "meadow.play:1: greet takes 0 to 1 arguments, not 2"},
        {"greet everyone\n", "meadow.play:1: greet: one at a time"},
        {"store set gold int\n", "meadow.play:1: store needs set KEY int|float|text VALUE or delete KEY"},
        {"store delete gold now\n", "meadow.play:1: store needs set KEY int|float|text VALUE or delete KEY"},
        {"store set gold int 2147483648\n",
         "meadow.play:1: store set: 2147483648 is not a 32-bit whole number"},
        {"store set gold float nan\n", "meadow.play:1: store set: nan is not a finite number"},
        {"store set gold flag True\n", "meadow.play:1: store set: the kind is int, float or text, not flag"},
        {"wait 1e9\n", "meadow.play:1: wait: 1e9 is more than 86400 seconds (a day)"},
        {"frames 5184001\n", "meadow.play:1: frames: 5184001 is more than 5184000 (a day of frames)"},
        {"frames 99999999999\n", "meadow.play:1: frames: 99999999999 is more than 5184000 (a day of frames)"},
        {"hold stone:0 2147483647\n",
         "meadow.play:1: hold: 2147483647 is more than 5184000 (a day of frames)"},
        {"clock +3153600000d\n", "meadow.play:1: clock: +3153600000d moves the clock past the year 9999"},
        {"clock +99999999999999999999s\n",
         "meadow.play:1: clock: +99999999999999999999s moves the clock past the year 9999"},
        {"clock -800000d\n", "meadow.play:1: clock: -800000d moves the clock past the year 1"},
        {"clock \"9999-12-31 23:00:00\"\nwait 3601\n",
         "meadow.play:2: wait: the clock would pass the year 9999"},
        {"clock \"9999-12-31 23:00:00\"\nclock +1h\n",
         "meadow.play:2: clock: +1h moves the clock past the year 9999"},
    };
    for (const Case& c : cases) {
        // Code 2 also where good lines come first: "frames 2" before the unknown tapp must not
        // run.
        EXPECT_EQ(play(c.script), 2) << c.script;
        EXPECT_EQ(err.str(), std::string(c.message) + "\n");
    }
    EXPECT_FALSE(fs::exists(dir / "farm.db"));  // nothing ran
}

TEST_F(Runner, NumbersRunUpToTheirBounds) {
    // The other side of the limits above: 22:59:00 and 3599 seconds make 23:58:59, still inside
    // the last day of 9999, and from there a jump of 2900000 days back is in range.
    EXPECT_EQ(play("clock \"9999-12-31 22:59:00\"\n"
                   "wait 3599\n"
                   "expect clock == \"9999-12-31 23:58:59\"\n"
                   "clock -2900000d\n"
                   "expect clock == \"2060-01-25 23:58:59\"\n"),
              0)
        << err.str();
}

TEST_F(Runner, CommentsAndBlankLinesAreSkipped) {
    // A # ends the command also after text on the same line, and spaces around the command do not
    // count.
    EXPECT_EQ(play("# a comment\n\n   tap ui:btnHello   # press hello\nexpect meadow.hellos == 1 # one\n"), 0)
        << err.str();
}

TEST_F(Runner, ScreenshotNeedsARenderer) {
    // Parsing accepts the command; the lack of a renderer shows when it runs, so the code is 1.
    EXPECT_EQ(play("screenshot shot.png\n"), 1);
    EXPECT_EQ(err.str(), "meadow.play:1: screenshot: this build has no renderer\n");
}

TEST_F(Runner, AScreenshotNamedBareGoesIntoTheDataFolder) {
    std::vector<fs::path> written;
    // Stands in for a renderer: it notes the path it is given, writes no picture and reports no
    // problem.
    const auto remember = [&written](engine::Engine&, const fs::path& file) -> std::optional<std::string> {
        written.push_back(file);
        return std::nullopt;
    };
    EXPECT_EQ(play("screenshot shot.png\nscreenshot pictures/farm.png\nscreenshot /tmp/at.png\n", remember),
              0)
        << err.str();
    // Only a name without any folder is put under the data folder. A relative path with a folder
    // and an absolute one are passed on unchanged.
    EXPECT_EQ(written, (std::vector<fs::path>{dir / "shot.png", "pictures/farm.png", "/tmp/at.png"}));
}

}  // namespace
