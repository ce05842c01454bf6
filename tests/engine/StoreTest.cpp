#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"

namespace {

namespace fs = std::filesystem;

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tillhaven-store-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "farm.db";
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    fs::path dir;
    fs::path file;
};

TEST(Store, MissingKeysAndOtherTypesReadTheDefaults) {
    engine::MemoryStore store;
    EXPECT_EQ(store.getInt("Gold"), 0);
    EXPECT_EQ(store.getFloat("Patch0posx"), 0.0F);
    EXPECT_EQ(store.getString("TimeBegin"), "");
    store.setInt("Gold", 2000);
    store.setString("Carstate", "True");
    EXPECT_EQ(store.getInt("Gold"), 2000);
    EXPECT_EQ(store.getFloat("Gold"), 0.0F);       // written as an integer
    EXPECT_EQ(store.getString("Gold"), "");
    EXPECT_EQ(store.getInt("Carstate"), 0);         // written as a text
    EXPECT_EQ(store.getInt("Gold", 7), 2000);
    EXPECT_EQ(store.getInt("Level", 7), 7);
}

TEST_F(StoreFile, SaveCommitsEverythingSetSinceTheLastOneAndReopens) {
    {
        engine::SqliteStore store(file);
        ASSERT_FALSE(store.problem()) << *store.problem();
        store.setInt("Level", 12);
        store.setFloat("Patch3posx", -2.25F);
        store.setString("Patch3namechild", "Wheat");
        EXPECT_TRUE(store.save());
        store.setInt("Gold", 99);  // never saved: lost, like a crash before the save
    }
    engine::SqliteStore store(file);
    ASSERT_FALSE(store.problem());
    EXPECT_EQ(store.getInt("Level"), 12);
    EXPECT_EQ(store.getFloat("Patch3posx"), -2.25F);
    EXPECT_EQ(store.getString("Patch3namechild"), "Wheat");
    EXPECT_FALSE(store.hasKey("Gold"));
    store.deleteKey("Level");
    store.setString("Patch3namechild", "Corn");
    EXPECT_TRUE(store.save());
    engine::SqliteStore again(file);
    EXPECT_FALSE(again.hasKey("Level"));
    EXPECT_EQ(again.getString("Patch3namechild"), "Corn");
    EXPECT_EQ(again.keyCount(), 2U);
}

TEST_F(StoreFile, ADamagedFileIsReportedAndLeftAsItIs) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, but it is the player's file and must survive";
    }
    const auto before = fs::file_size(file);
    {
        engine::SqliteStore store(file);
        ASSERT_TRUE(store.problem());
        EXPECT_NE(store.problem()->find("damaged"), std::string::npos);
        EXPECT_EQ(store.keyCount(), 0U);
        store.setInt("Gold", 5);
        EXPECT_FALSE(store.save());
    }
    EXPECT_EQ(fs::file_size(file), before);
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "this is not a database, but it is the player's file and must survive");
}

TEST_F(StoreFile, AnUnwritableFileKeepsWhatCanBeReadAndRefusesToSave) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    {
        engine::SqliteStore store(file);
        store.setInt("Level", 3);
        ASSERT_TRUE(store.save());
    }
    fs::permissions(file, fs::perms::owner_read);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    engine::SqliteStore store(file);
    ASSERT_TRUE(store.problem());
    EXPECT_EQ(store.getInt("Level"), 3);
    store.setInt("Level", 4);
    EXPECT_FALSE(store.save());
}

TEST_F(StoreFile, AnotherProgramsDatabaseIsNotTakenOver) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep me')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        engine::SqliteStore store(file);
        ASSERT_TRUE(store.problem());
        EXPECT_NE(store.problem()->find("not a Tillhaven save file"), std::string::npos);
        store.setInt("Gold", 1);
        EXPECT_FALSE(store.save());
    }
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    int tables = -1;
    sqlite3_exec(
        db, "SELECT count(*) FROM sqlite_master WHERE type='table'",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::stoi(values[0]);
            return 0;
        },
        &tables, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(tables, 1);
}

TEST_F(StoreFile, AnEmptyFileIsAnEmptyStore) {
    std::ofstream(file.string()).close();
    engine::SqliteStore store(file);
    EXPECT_FALSE(store.problem());
    store.setInt("Level", 1);
    EXPECT_TRUE(store.save());
}

TEST(Store, AFailedSaveKeepsTheChangesForTheNextTry) {
    engine::MemoryStore store;
    store.setInt("Gold", 10);
    store.failSaves(true);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.hasUnsavedChanges());
    store.failSaves(false);
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.hasUnsavedChanges());
}

}  // namespace
