/*
 * Checks how the program reads its command line, how the help and the manual page are made from
 * one table of options, and how a data folder is kept to one running copy. The parser tests pass
 * argument lists and compare either the filled options or the exact error text. The help and
 * manual tests walk the rows of the option table, so a new row is covered without a new test. The
 * lock test starts a child process to play the second copy.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <map>
#include <regex>
#include <sstream>

#include "app/CommandLine.hpp"
#include "app/InstanceLock.hpp"
#include "app/ManPage.hpp"
#include "app/OptionTable.hpp"

namespace {

TEST(CommandLine, ReadsTheHeadlessRunnersOptions) {
    const auto parsed = app::parseCommandLine({"--headless", "--script", "farm.play", "--data-dir",
                                               "/tmp/farm", "--clock", "2026-12-24 10:00:00", "--seed", "9"});
    // Stops the test here on an error, since the lines below dereference options that a failed
    // parse may have left empty.
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.script, "farm.play");
    EXPECT_EQ(parsed.options.dataDir->string(), "/tmp/farm");
    EXPECT_EQ(parsed.options.clock->toText(), "2026-12-24 10:00:00");
    EXPECT_EQ(parsed.options.seed, 9U);
    // Indonesian has two codes, the present "id" and the older "in"; either way of asking has to
    // end at the one the game uses, "in".
    EXPECT_EQ(app::parseCommandLine({"--lang", "id"}).options.lang, "in");
    // A locale name as the environment gives it is cut to its language: vi_VN.UTF-8 loses the
    // region and the character set and leaves vi.
    EXPECT_EQ(app::parseCommandLine({"--lang", "vi_VN.UTF-8"}).options.lang, "vi");
    // The part after --no- is what lands in the set, and several switches add up.
    const auto off = app::parseCommandLine({"--no-autosave", "--no-notifications"}).options.switchedOff;
    EXPECT_EQ(off, (std::set<std::string, std::less<>>{"autosave", "notifications"}));
}

TEST(CommandLine, ReadsTheWindowsOptions) {
    const auto parsed = app::parseCommandLine({"--size", "800x600", "--fullscreen", "--renderer", "software",
                                               "--clock", "2027-01-01 22:30:00", "--report-targets", "t.txt",
                                               "--report-frames", "f.txt"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.clock->toText(), "2027-01-01 22:30:00");
    EXPECT_EQ(parsed.options.reportTargets->string(), "t.txt");
    EXPECT_EQ(parsed.options.reportFrames->string(), "f.txt");
    EXPECT_EQ(parsed.options.width, 800);
    EXPECT_EQ(parsed.options.height, 600);
    // Tells a size that was asked for from the default one, which width and height alone could not
    // do.
    EXPECT_TRUE(parsed.options.sizeGiven);
    EXPECT_FALSE(app::parseCommandLine({}).options.sizeGiven);
    EXPECT_TRUE(parsed.options.fullscreen);
    EXPECT_EQ(parsed.options.renderer, app::RendererOption::Software);
    EXPECT_EQ(app::parseCommandLine({"--renderer", "accelerated"}).options.renderer,
              app::RendererOption::Accelerated);
    EXPECT_EQ(app::parseCommandLine({}).options.renderer, app::RendererOption::Best);
    // The upper bound belongs to the range: 8192 is taken here, while 8193 is refused among the
    // errors below.
    EXPECT_EQ(app::parseCommandLine({"--size", "8192x8192"}).options.width, 8192);
}

TEST(CommandLine, ExplainsWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A combination that is refused gets everything else it needs, so that just one thing is
    // wrong: --headless comes with --script in the window-option cases, or the missing script
    // could be reported instead. The sizes try both ends, 10x10 under the least and 8193x720 one
    // pixel over the greatest width. --no-rain shows that --no- works with known names and not
    // with whatever follows it.
    const Case cases[] = {
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "a.play"}, "--script goes with --headless"},
        {{"--headless", "--script", "a", "--clock", "noon"},
         "--clock: \"noon\" is not a time like \"2026-12-24 10:00:00\""},
        {{"--seed", "x"}, "--seed needs a whole number"},
        {{"--size", "10x10"}, "--size needs a size like 1280x720 (at least 320x200, at most 8192x8192)"},
        {{"--size", "20000x20000"},
         "--size needs a size like 1280x720 (at least 320x200, at most 8192x8192)"},
        {{"--size", "8193x720"}, "--size needs a size like 1280x720 (at least 320x200, at most 8192x8192)"},
        {{"--lang", "C"}, "--lang needs a language code like vi or de"},
        {{"--lang"}, "--lang needs a language code like vi or de"},
        {{"--renderer", "vulkan"}, "--renderer needs software or accelerated"},
        {{"--headless", "--script", "a", "--renderer", "software"},
         "--renderer goes with the window, not --headless"},
        {{"--report-targets"}, "--report-targets needs a file"},
        {{"--headless", "--script", "a", "--report-targets", "t"},
         "--report-targets goes with the window, not --headless"},
        {{"--report-frames"}, "--report-frames needs a file"},
        {{"--headless", "--script", "a", "--report-frames", "f"},
         "--report-frames goes with the window, not --headless"},
        {{"--export-journal"}, "--export-journal needs a file"},
        {{"--export-journal", "book.csv", "--export-xml", "dir"},
         "--export-xml, --import-xml and --export-journal go one at a time"},
        {{"--headless", "--script", "a", "--export-journal", "book.csv"},
         "--export-xml, --import-xml and --export-journal run without --headless"},
        {{"--fly"}, "unknown option --fly"},
        {{"--no-rain"}, "unknown option --no-rain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::parseCommandLine(c.args).error, c.error);
}

// Makes each run of spaces and line breaks one space. The help wraps its text, so a row's wording
// can be found in it only after both have been put through this.
std::string collapsed(const std::string& text) {
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

TEST(CommandLine, EveryOptionOfTheTableIsUnderstoodAndToldInTheHelp) {
    // One acceptable value for each placeholder that the table uses for an argument. A row with a
    // new placeholder needs an entry here, or the test stops at that row.
    const std::map<std::string_view, std::string> sample{
        {"DIR", "/tmp/farm"}, {"FILE", "farm.play"}, {"TIME", "2026-12-24 10:00:00"},     {"N", "3"},
        {"WxH", "800x600"},   {"CODE", "de"},        {"software|accelerated", "software"}};
    const std::string help = collapsed(app::usageText());
    for (const app::OptionTable::Row& row : app::OptionTable::rows()) {
        std::vector<std::string> args{std::string(row.name)};
        if (!row.argument.empty()) {
            ASSERT_TRUE(sample.contains(row.argument)) << row.name;
            args.push_back(sample.at(row.argument));
        }
        // It may go only with other options, but it is known.
        EXPECT_FALSE(app::parseCommandLine(args).error.starts_with("unknown option")) << row.name;
        // A row with an argument must stand in the help as name, space, placeholder, such as
        // "--data-dir DIR"; a row without one is looked up by its name alone.
        EXPECT_NE(
            help.find(std::string(row.name) + (row.argument.empty() ? "" : " ") + std::string(row.argument)),
            std::string::npos)
            << row.name;
        EXPECT_NE(help.find(collapsed(std::string(row.help))), std::string::npos) << row.name;
    }
    // No line of the help is wider than a terminal of 100 columns.
    std::istringstream lines(app::usageText());
    // Reads the help as it is printed, not collapsed, because the line breaks are what is measured
    // here.
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 100U) << line;
}

TEST(ManPage, TheSynopsisAndTheOptionsComeFromTheTableAsRoff) {
    const std::string page = app::ManPage::render("A\n{{SYNOPSIS}}\nB\n{{OPTIONS}}\nC\n");
    // The template's own text has to stay in place around what is filled in: A comes before the
    // synopsis and C after the options. The synopsis opens with --data-dir, its hyphens escaped
    // and its argument in italics.
    EXPECT_TRUE(page.starts_with("A\n.B tillhaven\n[\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR]")) << page;
    EXPECT_TRUE(page.ends_with("\nC\n"));
    for (const app::OptionTable::Row& row : app::OptionTable::rows()) {
        // The roff a row must give: a .TP paragraph with the name in bold, the argument, if there
        // is one, in italics after a space, and the help text on the next line.
        const std::string entry =
            ".TP\n\\fB" + app::ManPage::escaped(row.name) + "\\fR" +
            (row.argument.empty() ? "" : " \\fI" + app::ManPage::escaped(row.argument) + "\\fR") + "\n" +
            app::ManPage::escaped(row.help) + "\n";
        EXPECT_NE(page.find(entry), std::string::npos) << row.name;
    }
    struct Case {
        const char* text;
        const char* roff;
    };
    // Roff takes a line that starts with a dot or an apostrophe as a request, so those get \& in
    // front, also after a line break inside the text. The same characters in the middle of a line,
    // as in "it's 1.5", stay as they are. A backslash becomes \e and a hyphen \-.
    for (const Case& c : {Case{"--data-dir", "\\-\\-data\\-dir"}, Case{"a\\b", "a\\eb"},
                          Case{".starts like a request", "\\&.starts like a request"},
                          Case{"one\n'two", "one\n\\&'two"}, Case{"it's 1.5", "it's 1.5"}}) {
        EXPECT_EQ(app::ManPage::escaped(c.text), c.roff) << c.text;
    }
}

// Whether another process, as a second copy of the game would be, is refused the folder.
bool refusedElsewhere(const std::filesystem::path& dir) {
    // A real second process is needed, since some kinds of file lock do not conflict within one
    // process.
    const pid_t child = fork();
    if (child == 0) {
        app::InstanceLock second;
        const auto problem = app::InstanceLock::acquire(dir, second);
        // Leaves with _exit so that the child runs none of the test program's exit handlers and
        // does not flush output buffers copied from the parent. Code 0 means refused with the
        // expected message; getting the lock, or another message, gives 1.
        _exit(problem && problem->find("another copy of Tillhaven") != std::string::npos ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A child that was killed by a signal has not exited normally, so it does not count as
    // refused.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLock, ASecondCopyOnTheSameDataFolderIsRefused) {
    const auto dir = std::filesystem::temp_directory_path() / ("tillhaven-lock-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    app::InstanceLock first;
    // acquire returns a problem text when it fails and nothing when it succeeds. The lock goes
    // with first, which therefore has to live until the last check.
    ASSERT_FALSE(app::InstanceLock::acquire(dir, first));
    EXPECT_TRUE(refusedElsewhere(dir));
    // Whatever is deleted from the folder while the first copy runs, the lock holds.
    std::filesystem::create_directories(dir / "old");
    // Puts a file of the lock's likely name in the folder, so that the clearing below takes that
    // one away as well.
    std::ofstream(dir / "tillhaven.lock").put('x');
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
    EXPECT_TRUE(refusedElsewhere(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
