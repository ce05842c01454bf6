/*
 * Checks where the game puts the pictures a player takes and how it names them. The fixture builds
 * a home, a data folder and, where a case needs it, a second config folder under one temporary
 * root. The environment is a lookup function made by the test, so the real home and desktop
 * settings play no part. The first tests look for the folder and the last one for a free file name
 * in it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/PicturesFolder.hpp"

namespace fs = std::filesystem;

namespace {

// A home with a config folder, a desktop's picture folders and a data folder, made afresh for a test.
class PicturesFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("tillhaven-pictures-" + std::to_string(getpid()) + "-" + test->name());
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(root_);
        fs::create_directories(home() / ".config");
        fs::create_directories(data());
    }
    void TearDown() override { fs::remove_all(root_); }

    [[nodiscard]] fs::path home() const { return root_ / "home"; }
    [[nodiscard]] fs::path data() const { return root_ / "data"; }
    [[nodiscard]] fs::path elsewhere() const { return root_ / "elsewhere"; }

    // Makes the parent folders first, since an ofstream creates a file but no folders.
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    fs::path root_;
};

TEST_F(PicturesFolderTest, ThePicturesGoToTheFirstFolderThatIsThere) {
    struct Case {
        const char* what;
        std::string userDirs;              // ~/.config/user-dirs.dirs; none when empty
        std::string elsewhereDirs;         // $XDG_CONFIG_HOME/user-dirs.dirs, set when not empty
        std::vector<std::string> folders;  // made under the test's root
        std::string expected;              // under the root
    };
    // Where two settings compete, both folders are made, so that the choice and not a missing
    // folder decides: Bilder against Fotos for the config folder, A against B for the last
    // setting. In the unquoted case home/Bilder exists and home/Pictures does not, so a parser
    // that took the line would give Bilder instead of data. A "@" stands for the test's root,
    // whose path is not known until the test runs.
    const std::vector<Case> cases{
        {"the desktop's folder, under the home",
         "# made by xdg-user-dirs\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "",
         {"home/Bilder", "home/Pictures"},
         "home/Bilder"},
        {"the desktop's folder, a whole path",
         "XDG_PICTURES_DIR=\"@/elsewhere/shots\"\n",
         "",
         {"elsewhere/shots"},
         "elsewhere/shots"},
        {"the config folder set",
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n",
         {"home/Bilder", "home/Fotos"},
         "home/Fotos"},
        {"the last of two settings",
         "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n",
         "",
         {"home/A", "home/B"},
         "home/B"},
        {"the desktop's folder missing",
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "",
         {"home/Pictures"},
         "home/Pictures"},
        {"the desktop keeps none", "XDG_PICTURES_DIR=\"$HOME/\"\n", "", {}, "data"},
        {"no desktop settings", "", "", {"home/Pictures"}, "home/Pictures"},
        {"unquoted, as no desktop writes it", "XDG_PICTURES_DIR=$HOME/Bilder\n", "", {"home/Bilder"}, "data"},
        {"nothing at all", "", "", {}, "data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from empty folders; a Pictures folder left by one case would change the
        // answer of the next.
        TearDown();
        SetUp();
        auto rooted = [&](std::string text) {
            for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@'))
                text.replace(at, 1, root_.string());
            return text;
        };
        if (!c.userDirs.empty()) write(home() / ".config" / "user-dirs.dirs", rooted(c.userDirs));
        // Holds all that the lookup knows. XDG_CONFIG_HOME is added only for a case with its own
        // settings there, and otherwise reads as not set.
        std::map<std::string, std::string> env{{"HOME", home().string()}};
        if (!c.elsewhereDirs.empty()) {
            // The home's settings file stays in place beside this one, so the case shows which of
            // the two is read.
            write(elsewhere() / "config" / "user-dirs.dirs", rooted(c.elsewhereDirs));
            env["XDG_CONFIG_HOME"] = (elsewhere() / "config").string();
        }
        for (const std::string& folder : c.folders)
            fs::create_directories(root_ / folder);
        const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
            const auto found = env.find(name);
            // An unset variable gives nullopt and not an empty text.
            return found == env.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(app::PicturesFolder::find(lookup, data()), root_ / c.expected);
    }
}

TEST_F(PicturesFolderTest, WithoutAHomeTheDataFolderHoldsThem) {
    // Answers every name with nothing, HOME included, so there is neither a settings file nor a
    // Pictures folder to look for.
    const auto nothing = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    EXPECT_EQ(app::PicturesFolder::find(nothing, data()), data());
}

TEST_F(PicturesFolderTest, ANewPictureIsNamedByTheTimeAndNeverWritesOverAnother) {
    const engine::DateTime when = *engine::DateTime::fromCivil(2026, 6, 10, 9, 5, 7);
    const fs::path first = app::PicturesFolder::freshFile(data(), when);
    // Month, day and time are padded to two digits, so 9:05:07 becomes 09-05-07 and the names sort
    // by time.
    EXPECT_EQ(first, data() / "tillhaven-2026-06-10-09-05-07.png");
    // The file has to exist before the next call, which takes the same second and must step on to
    // -2, and after that to -3.
    write(first, "taken");
    const fs::path second = app::PicturesFolder::freshFile(data(), when);
    EXPECT_EQ(second, data() / "tillhaven-2026-06-10-09-05-07-2.png");
    write(second, "taken");
    EXPECT_EQ(app::PicturesFolder::freshFile(data(), when), data() / "tillhaven-2026-06-10-09-05-07-3.png");
}

}  // namespace
