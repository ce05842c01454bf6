/*
 * Checks that a script is read completely or not at all, from a named file or from a descriptor
 * when the name is "-". A refusal comes back as a reason and leaves the text empty.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/ScriptFile.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ScriptFile, AScriptIsReadWholeOrRefusedWithTheReason) {
    const fs::path dir = fs::temp_directory_path() / ("tillhaven-script-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // A folder with a script's name, so that the ending alone cannot pass it off as a file.
    fs::create_directories(dir / "scripts.play");
    {
        std::ofstream(dir / "farm.play") << "play\nwait 2\n";
        std::ofstream big(dir / "big.play");
        // One byte over the limit. The stream closes at the end of the block, so the full size is
        // on disk before the reads.
        big << std::string(app::ScriptFile::kMaxBytes + 1, '#');
    }
    struct Case {
        std::string name;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {(dir / "farm.play").string(), std::nullopt},
        {(dir / "scripts.play").string(), "it is a folder"},
        {(dir / "missing.play").string(), "No such file or directory"},
        {(dir / "big.play").string(), "it is larger than 4 MB"},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that a refused read clears the text and a good one replaces
        // it.
        std::string text = "left over";
        EXPECT_EQ(app::ScriptFile::read(c.name, STDIN_FILENO, text), c.problem) << c.name;
        EXPECT_EQ(text, c.problem ? "" : "play\nwait 2\n") << c.name;
    }
    fs::remove_all(dir);
}

TEST(ScriptFile, StandardInputIsReadUnlessItIsClosed) {
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    ASSERT_EQ(write(pipes[1], "frames 1\n", 9), 9);
    // Closing the write end gives the reader its end of file; left open, a read to the end would
    // wait forever.
    close(pipes[1]);
    std::string text;
    EXPECT_EQ(app::ScriptFile::read("-", pipes[0], text), std::nullopt);
    EXPECT_EQ(text, "frames 1\n");
    close(pipes[0]);
    // A descriptor that is not open: the standard input of `tillhaven --script - <&-`.
    EXPECT_EQ(app::ScriptFile::read("-", pipes[0], text), "standard input is closed");
}

}  // namespace
