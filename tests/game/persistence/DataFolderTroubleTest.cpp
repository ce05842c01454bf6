// The program on a data folder whose disk cannot take a byte more: the farm opens as it was saved and
// says that this visit cannot be kept, its documents export all the same, and the save stays as it was.
// An import that is refused, there or anywhere, leaves the data folder as it found it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Main.hpp"
#include "game/TillhavenGame.hpp"
#include "support/SmallDisk.hpp"

namespace {

namespace fs = std::filesystem;

class DataFolderTrouble : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tillhaven-folder-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // The program as the player starts it, on the data folder `data`.
    int run(std::vector<std::string> args, const fs::path& data) {
        args.insert(args.end(), {"--data-dir", data.string()});
        out.str("");
        err.str("");
        game::TillhavenGame game;
        return app::runMain(args, game, -1, out, err);
    }
    int play(const std::string& script, const fs::path& data) {
        const fs::path file = dir / "farm.play";
        std::ofstream(file) << script;
        return run({"--headless", "--script", file.string(), "--clock", "2026-06-10 10:00:00"}, data);
    }

    fs::path dir;
    std::ostringstream out;
    std::ostringstream err;
};

// Every file under the folder with its content, but the log unless asked for.
std::map<std::string, std::string> contentsOf(const fs::path& folder, bool withLog = false) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == "tillhaven.log" && !withLog) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

TEST_F(DataFolderTrouble, AFarmOnAFullOrReadOnlyDiskOpensAsSavedAndExports) {
    struct Case {
        const char* name;
        std::function<bool(testing_support::SmallDisk&)> spoil;
        const char* why;
    };
    const Case cases[] = {
        {"full disk",
         [](testing_support::SmallDisk& d) {
             d.fill();
             return true;
         },
         "the disk is full"},
        {"read-only disk", [](testing_support::SmallDisk& d) { return d.makeReadOnly(); },
         "the file is on a read-only disk"},
    };
    for (const Case& c : cases) {
        testing_support::SmallDisk disk(dir / "disk", 512 * 1024);
        if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
        const fs::path data = disk.folder() / "farm";
        ASSERT_EQ(play("play\nwait 2\ntap ui:PopupReward/btnQuit\nquit\n", data), 0) << err.str();
        ASSERT_TRUE(c.spoil(disk)) << c.name;
        const auto before = contentsOf(data);
        const std::string notice = "Your farm cannot be saved: the save file cannot be written (" +
                                   std::string(c.why) +
                                   "). You can play on, but this visit will not be kept.";
        EXPECT_EQ(play("play\nwait 2\nexpect level == 1\nexpect gold == 3000\nexpect ui.systemNotice == \"" +
                           notice + "\"\nquit\n",
                       data),
                  0)
            << c.name << ": " << err.str();
        const fs::path documents = dir / (std::string(c.name) + " documents");
        EXPECT_EQ(run({"--export-xml", documents.string()}, data), 0) << c.name << ": " << err.str();
        EXPECT_TRUE(fs::exists(documents / "DataGame.xml")) << c.name;
        EXPECT_TRUE(contentsOf(data) == before) << c.name;
    }
}

void writeDocuments(const fs::path& folder, const std::string& data) {
    fs::create_directories(folder);
    std::ofstream(folder / "DataGame.xml") << data;
}

TEST_F(DataFolderTrouble, ARefusedImportLeavesTheDataFolderAsItFoundIt) {
    const fs::path noFarm = dir / "no farm";
    writeDocuments(noFarm, "<Data><level>2147483647</level><gold>5</gold></Data>");
    // A folder that was not there, under one that was not there either.
    const fs::path fresh = dir / "new" / "farm";
    EXPECT_EQ(run({"--import-xml", noFarm.string()}, fresh), 1);
    EXPECT_NE(err.str().find("holds no farm: its level 2147483647 is out of its range"), std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(dir / "new"));
    // An empty folder stays empty: no save, no log.
    const fs::path empty = dir / "empty";
    fs::create_directories(empty);
    EXPECT_EQ(run({"--import-xml", noFarm.string()}, empty), 1);
    EXPECT_TRUE(fs::is_empty(empty));
    // A saved farm that the import would need --force to replace keeps its every byte, its log too.
    const fs::path saved = dir / "saved";
    ASSERT_EQ(play("play\nwait 2\nquit\n", saved), 0) << err.str();
    const fs::path farm = dir / "farm";
    writeDocuments(farm, "<Data><level>3</level><gold>500</gold></Data>");
    const auto before = contentsOf(saved, true);
    EXPECT_EQ(run({"--import-xml", farm.string()}, saved), 1);
    EXPECT_TRUE(contentsOf(saved, true) == before);
}

// On a disk with room for a copy of the save but not for the farm imported, each --force leaves the
// old save and no copy of it behind.
TEST_F(DataFolderTrouble, AForcedImportThatDoesNotFitOnTheDiskLeavesNoCopyOfTheSaveBehind) {
    testing_support::SmallDisk disk(dir / "disk", 512 * 1024);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    const fs::path data = disk.folder() / "farm";
    ASSERT_EQ(play("play\nwait 2\nquit\n", data), 0) << err.str();
    // About a megabyte of keys.
    std::string keys;
    for (int i = 0; i < 4000; ++i)
        keys +=
            "<key name=\"note" + std::to_string(i) + "\" type=\"text\">" + std::string(240, 'x') + "</key>";
    const fs::path documents = dir / "documents";
    writeDocuments(documents, "<Data><level>3</level><gold>500</gold><keys>" + keys + "</keys></Data>");
    const auto before = contentsOf(data, true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(run({"--import-xml", documents.string(), "--force"}, data), 1) << out.str();
        EXPECT_NE(err.str().find("the imported farm cannot be saved"), std::string::npos) << err.str();
        EXPECT_TRUE(contentsOf(data, true) == before) << "attempt " << attempt;
    }
}

}  // namespace
