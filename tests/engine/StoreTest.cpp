/*
 * Checks the stores of keys and tables, mostly SqliteStore on real files. The usual path is to
 * fill a store, save it and let it go, disturb the file or its disk by other means, then open a
 * new store and compare what it reports with what was committed. Values set are visible at once in
 * their own store but reach the file only through save(), so a second store on the same path shows
 * the committed state. Where a file must not be touched, its bytes are taken before and compared
 * after. Cases that need a small disk, an immutable file or bound permissions are skipped where
 * the machine cannot provide them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "support/ImmutableFile.hpp"
#include "support/SmallDisk.hpp"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and the path of a save in it. Nothing is created at that
// path, so the first store opened there starts without a file.
class StoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep test programs running side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("tillhaven-store-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, and a folder left by an earlier run would hand the test an
        // old farm.db.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "farm.db";
    }
    void TearDown() override {
        // A test may have taken the write permission from the folder, and without it the entries
        // inside could not be removed.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        // With an error code, remove_all reports a failure here instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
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
    // A value is not converted between types: reading it as another type gives that type's
    // default, just as a missing key does.
    EXPECT_EQ(store.getFloat("Gold"), 0.0F);  // written as an integer
    EXPECT_EQ(store.getString("Gold"), "");
    EXPECT_EQ(store.getInt("Carstate"), 0);  // written as a text
    // The caller's default stands in for a missing value only: Gold keeps its 2000, while Level,
    // never set, reads as 7.
    EXPECT_EQ(store.getInt("Gold", 7), 2000);
    EXPECT_EQ(store.getInt("Level", 7), 7);
}

TEST_F(StoreFile, SaveCommitsEverythingSetSinceTheLastOneAndReopens) {
    {
        engine::SqliteStore store(file);
        ASSERT_FALSE(store.problem()) << *store.problem();
        store.setInt("Level", 12);
        // -2.25 has an exact binary form, so the value read back can be compared for equality.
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
    // Opened while the earlier store still exists, so what it reads must come from the file and
    // not from that store's memory.
    engine::SqliteStore again(file);
    EXPECT_FALSE(again.hasKey("Level"));
    EXPECT_EQ(again.getString("Patch3namechild"), "Corn");
    // Patch3posx and Patch3namechild remain: Level was deleted and Gold never reached the file.
    EXPECT_EQ(again.keyCount(), 2U);
}

// Reads all bytes, unconverted, for comparing a file before and after. A file that cannot be
// opened gives an empty string, so a missing file and an empty one compare as equal.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Changes the file through a connection of its own, past the store. The assertions leave only this
// helper when they fail; the calling test goes on with the failure recorded.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The number a query of one number gives, or -1.
int countOf(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        // The count stays -1 when the file cannot be opened or the query fails or gives no row.
        // With several rows the last one would win.
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::stoi(values[0]);
                // Zero tells sqlite3_exec to go on; another value would abort the query.
                return 0;
            },
            &count, nullptr);
    }
    // SQLite usually hands out a handle even when opening fails, and that one has to be closed
    // too.
    sqlite3_close(db);
    return count;
}

TEST_F(StoreFile, AFileThatIsNoDatabaseIsReportedAndLeftAsItIs) {
    // A byte or two is what SQLite would take for a new database and write over.
    for (const std::string& content : {std::string("x"), std::string("{}"), std::string(4096, 'x')}) {
        {
            // Truncating drops the content of the round before, so the file holds exactly this
            // round's bytes.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << content;
        }
        {
            engine::SqliteStore store(file);
            // The size tells the rounds apart in a failure: 1, 2 or 4096 bytes.
            ASSERT_TRUE(store.problem()) << content.size();
            EXPECT_NE(store.problem()->find("is damaged (file is not a database)"), std::string::npos)
                << *store.problem();
            // Tells this case from a file that can be read but not written, for which
            // contentsRead() is true. Here the empty store says nothing about what the file holds.
            EXPECT_FALSE(store.contentsRead());
            EXPECT_EQ(store.keyCount(), 0U);
            store.setInt("Gold", 5);
            // The value is accepted in memory, but saving must refuse, or it would replace a file
            // nobody could read.
            EXPECT_FALSE(store.save());
        }
        // Compared once the store is gone, so a write made while closing would show as well.
        EXPECT_EQ(contentOf(file), content);
    }
}

// Damages a saved database, asks SQLite itself for its verdict, and expects the store to quote the
// same first finding without changing the file.
TEST_F(StoreFile, ADamagedDatabaseIsToldInTheIntegrityChecksOwnWords) {
    {
        engine::SqliteStore store(file);
        // 400 values of 40 bytes are 16000 bytes, enough to carry the file well past the offset
        // 8192 that is overwritten below.
        for (int i = 0; i < 400; ++i)
            store.setString("Key" + std::to_string(i), std::string(40, 'v'));
        ASSERT_TRUE(store.save());
    }
    // Scribble over the head of a page of the table, as a failing disk would.
    {
        // Opening for both reading and writing keeps the content; an output stream alone would
        // empty the file.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        // With pages of 4096 bytes this is the start of the third page. The first, with the
        // database header, stays whole, so the file is still recognised as a database.
        f.seekp(4096 * 2);
        f << std::string(12, '\x7f');
    }
    const std::string before = contentOf(file);
    std::string verdict;
    sqlite3* db = nullptr;
    // Read-only, so that fetching the expected words cannot alter the damaged file.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_exec(
        db, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            // The callback runs once per row of the result; only the first row is kept.
            if (static_cast<std::string*>(out)->empty()) *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    // Makes sure the damage was noticed at all; otherwise the comparison below would prove
    // nothing.
    ASSERT_NE(verdict, "ok");
    engine::SqliteStore store(file);
    ASSERT_TRUE(store.problem());
    // The first thing the check found, in its words, below its "*** in database main ***" heading.
    std::istringstream lines(verdict);
    std::string first;
    // The condition does all the work: it reads on past heading lines and leaves the first other
    // line in `first`.
    while (std::getline(lines, first) && first.rfind("***", 0) == 0) {
    }
    ASSERT_EQ(first.rfind("Page ", 0), 0U) << verdict;
    EXPECT_EQ(store.problemCause(), "the save file is damaged (" + first + ")");
    // "not an error" is SQLite's text for success. It would turn up if the cause were taken from
    // the connection's state, since a check that finds damage still runs without an error.
    EXPECT_EQ(store.problem()->find("not an error"), std::string::npos);
    EXPECT_EQ(contentOf(file), before);
}

TEST_F(StoreFile, SomethingElseThanAFileIsNamedAndNotWaitedFor) {
    struct Case {
        const char* kind;
        // Puts the thing to be refused at the given path, which has to be free.
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        // Clears away what the round before made, as neither mkdir nor mkfifo replaces an existing
        // entry.
        fs::remove_all(file);
        c.make(file);
        engine::SqliteStore store(file);  // a pipe would block this for ever
        ASSERT_TRUE(store.problem()) << c.kind;
        EXPECT_EQ(store.problemCause(), std::string("the save file is not a file (it is ") + c.kind + ")");
        EXPECT_FALSE(store.contentsRead());
    }
}

// Saves a farm, makes it unwritable in one of three ways, and expects a new store to know the
// cause on opening, still give the values, and refuse to save.
TEST_F(StoreFile, AFileThatCannotBeWrittenIsReadWholeAndKnownAsItOpens) {
    struct Case {
        const char* name;
        const char* why;
    };
    const Case cases[] = {
        {"immutable file", "the file is marked immutable"},
        {"immutable folder", "its folder is marked immutable"},
        {"read-only disk", "the file is on a read-only disk"},
    };
    for (const Case& c : cases) {
        // Declared ahead of the lock and the store, so it is destroyed after them in each round.
        testing_support::SmallDisk disk(dir / "disk", 256 * 1024);
        const std::string name = c.name;
        const bool onDisk = name == "read-only disk";
        if (onDisk && !disk.problem().empty()) {
            std::cout << "[  SKIPPED ] " << name << ": " << disk.problem() << '\n';
            continue;
        }
        // Both immutable cases share this folder, so the second opens the farm the first one left
        // and must be able to save to it. That works only if the first lock ended with its round.
        const fs::path folder = onDisk ? disk.folder() : dir / "farm";
        fs::create_directories(folder);
        const fs::path farm = folder / "farm.db";
        {
            // The farm has to be saved and the store gone before the file or its folder is locked.
            engine::SqliteStore store(farm);
            store.setInt("Level", 3);
            ASSERT_TRUE(store.save());
        }
        const std::string before = contentOf(farm);
        // Optional because the disk case takes no lock. It lives to the end of the round, so it
        // covers the opening, the save and the last comparison.
        std::optional<testing_support::ImmutableFile> lock;
        if (onDisk) {
            ASSERT_TRUE(disk.makeReadOnly());
        } else {
            lock.emplace(name == "immutable file" ? farm : folder);
            if (!lock->problem().empty()) {
                std::cout << "[  SKIPPED ] " << name << ": " << lock->problem() << '\n';
                // Skips this case alone; GTEST_SKIP would leave the whole test and drop the cases
                // after it.
                continue;
            }
        }
        engine::SqliteStore store(farm);
        ASSERT_TRUE(store.problem()) << name;
        EXPECT_TRUE(store.contentsRead()) << name;
        EXPECT_EQ(store.problemCause(), std::string("the save file cannot be written (") + c.why + ")");
        EXPECT_EQ(store.getInt("Level"), 3) << name;
        store.setInt("Level", 4);
        EXPECT_FALSE(store.save()) << name;
        // The refused save gives the cause already known from opening, not a second wording of it.
        EXPECT_EQ(store.lastError(), store.problemCause()) << name;
        EXPECT_EQ(contentOf(farm), before) << name;
    }
}

TEST_F(StoreFile, AFullDiskFailsTheSaveWithItsCauseAndTheLastSaveStays) {
    testing_support::SmallDisk disk(dir / "disk", 256 * 1024);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    const fs::path onDisk = disk.folder() / "farm.db";
    engine::SqliteStore store(onDisk);
    ASSERT_FALSE(store.problem()) << *store.problem();
    store.setInt("Level", 3);
    ASSERT_TRUE(store.save());
    // Filled only after Level 3 is committed, so there is a last save to fall back on.
    disk.fill();
    store.setInt("Level", 4);
    store.setString("Notes", std::string(64 * 1024, 'n'));  // more than the log has room for
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.lastError(), "the save file cannot be written (the disk is full)");
    // A second store reads the file, where Level is still 3, while the first holds 4 in memory.
    EXPECT_EQ(engine::SqliteStore(onDisk).getInt("Level"), 3);
    disk.release();
    // Nothing is set again before this: the failed save must have kept Level 4 and the notes as
    // pending changes.
    EXPECT_TRUE(store.save());  // the next save tries again
    EXPECT_FALSE(store.lastError());
    EXPECT_EQ(engine::SqliteStore(onDisk).getInt("Level"), 4);
}

// SQLite needs room for the files it keeps beside the save even to read it; a full disk must not make
// a sound farm look unreadable.
TEST_F(StoreFile, AFullDiskAtTheStartReadsTheFarmWholeAndChangesNothing) {
    // Covers both ways a disk can be full, and a save that is partly in the log, where reading the
    // main file alone would give an old value.
    struct Case {
        const char* name;
        bool inodes;      // no free inode rather than no free byte
        bool savesInLog;  // the last save is still in the write-ahead log, with no index beside it
    };
    const Case cases[] = {
        {"no free byte", false, false},
        {"no free inode", true, false},
        {"no free byte, the last save in the log", false, true},
    };
    for (const Case& c : cases) {
        // Each round makes its own disk, since the one before was left full.
        testing_support::SmallDisk disk(dir / "disk", 256 * 1024, 64);
        if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
        const fs::path farm = disk.folder() / "farm.db";
        {
            engine::SqliteStore store(farm);
            store.setInt("Level", 3);
            ASSERT_TRUE(store.save());
        }
        if (c.savesInLog) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(farm.c_str(), &db), SQLITE_OK);
            // Normally the last connection to close copies the log into the database and deletes
            // it. This keeps the log in place.
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            // The main file still has 3 and only the log has 4, so a store that reads 4 has read
            // the log too.
            ASSERT_EQ(
                sqlite3_exec(db, "UPDATE kv SET value = 4 WHERE key = 'Level'", nullptr, nullptr, nullptr),
                SQLITE_OK);
            sqlite3_close(db);
            // Without this index of the log a reader has to build a new one, for which the full
            // disk has no room.
            fs::remove(farm.string() + "-shm");
        }
        c.inodes ? disk.takeEveryInode() : disk.fill();
        const std::string before = contentOf(farm);
        // Where no log was left, this is empty, and the comparison at the end then also notices a
        // log newly written.
        const std::string logBefore = contentOf(farm.string() + "-wal");
        {
            engine::SqliteStore store(farm);
            ASSERT_TRUE(store.problem()) << c.name;
            EXPECT_TRUE(store.contentsRead()) << c.name;
            EXPECT_EQ(store.problemCause(), "the save file cannot be written (the disk is full)") << c.name;
            EXPECT_EQ(store.getInt("Level"), c.savesInLog ? 4 : 3) << c.name;
            store.setInt("Level", 5);
            EXPECT_FALSE(store.save()) << c.name;
        }
        EXPECT_EQ(contentOf(farm), before) << c.name;
        EXPECT_EQ(contentOf(farm.string() + "-wal"), logBefore) << c.name;
    }
}

TEST_F(StoreFile, AFileHeldByAnotherProgramIsInUseNotDamaged) {
    {
        engine::SqliteStore store(file);
        store.setInt("Level", 3);
        ASSERT_TRUE(store.save());
    }
    // Opened before the other program takes its lock, so that it is the save, not the opening,
    // that meets it.
    engine::SqliteStore store(file);
    ASSERT_FALSE(store.problem());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once; a plain BEGIN would wait until the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("Level", 4);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.lastError(), "the save file is in use by another program");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The refused change is still pending, so once the lock is gone the same save succeeds.
    EXPECT_TRUE(store.save());
    EXPECT_EQ(engine::SqliteStore(file).getInt("Level"), 4);
}

TEST_F(StoreFile, AValueThatCannotBeReadStillMarksItsKey) {
    { engine::SqliteStore create(file); }
    // Each row but Fine is unreadable in its own way: 4294967297 is 2^32 + 1 and too large for 32
    // bits, 7 is a type no readable row here has, '12' and 'left' are texts where numbers belong,
    // 1e300 is beyond a float, and x'00ff' is a blob where a text belongs.
    runSql(file,
           "INSERT INTO kv VALUES ('Level', 0, 4294967297), ('Gold', 7, 5), ('Ruby', 0, '12'), "
           "('Patch0posx', 1, 'left'), ('Huge', 1, 1e300), ('Name', 2, x'00ff'), ('Fine', 0, 9)");
    engine::SqliteStore store(file);
    ASSERT_FALSE(store.problem()) << *store.problem();
    for (const char* key : {"Level", "Gold", "Ruby", "Patch0posx", "Huge", "Name"}) {
        EXPECT_TRUE(store.hasKey(key)) << key;
        EXPECT_TRUE(store.isUnreadable(key)) << key;
        // The default is -1 so that it cannot be mistaken for a value cut short or for an ordinary
        // 0.
        EXPECT_EQ(store.getInt(key, -1), -1) << key;  // never 1, the level cut to 32 bits
    }
    EXPECT_EQ(store.getInt("Fine"), 9);
    // An unreadable key can still be replaced or deleted on purpose; a save leaves the ones not
    // touched as they are.
    store.setInt("Level", 2);
    store.deleteKey("Gold");
    ASSERT_TRUE(store.save());
    engine::SqliteStore again(file);
    EXPECT_EQ(again.getInt("Level"), 2);
    EXPECT_FALSE(again.hasKey("Gold"));
    EXPECT_TRUE(again.isUnreadable("Ruby"));  // left alone: nothing of this version wrote it
}

TEST_F(StoreFile, AnUnwritableFileKeepsWhatCanBeReadAndRefusesToSave) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    {
        engine::SqliteStore store(file);
        store.setInt("Level", 3);
        ASSERT_TRUE(store.save());
    }
    fs::permissions(file, fs::perms::owner_read);
    // Without write permission on the folder SQLite cannot create its files beside the save
    // either. The execute bit stays, as without it the file could not be reached by its path.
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
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep me')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        engine::SqliteStore store(file);
        ASSERT_TRUE(store.problem());
        EXPECT_NE(store.problem()->find("not a Tillhaven save file"), std::string::npos);
        store.setInt("Gold", 1);
        EXPECT_FALSE(store.save());
    }
    // Only notes is there, so neither opening nor the refused save added a table of the store's
    // own.
    EXPECT_EQ(countOf(file, "SELECT count(*) FROM sqlite_master WHERE type='table'"), 1);
}

// A folder whose path, with "/farm.db" after it, is `length` bytes long.
fs::path folderFor(const fs::path& under, size_t length) {
    // The limit counts the whole path, so a relative one has to be completed before it is
    // measured.
    fs::path folder = fs::absolute(under);
    const size_t farm = std::string_view("/farm.db").size();
    while (folder.string().size() + farm < length) {
        // The bytes still missing for a name. For a length of 500 and a folder of 60 bytes, room
        // is 500 - 8 - 60 - 1 = 431, so a name of 200 is added and the folder has 261. Then room
        // is 230, used in full: 261 + 1 + 230 + 8 = 500.
        const size_t room = length - farm - folder.string().size() - 1;  // less the separator
        // A name ends at 255 bytes, and none may be left too short to make.
        const size_t name = room > 255 ? std::min<size_t>(200, room - 1) : room;
        // A path one byte short cannot be met exactly, as a separator and a name need two bytes,
        // so callers check the length they got.
        folder /= std::string(std::max<size_t>(name, 1), 'd');
    }
    fs::create_directories(folder);
    return folder;
}

TEST_F(StoreFile, APathLongerThanSqliteTakesIsToldWithTheLimit) {
    const size_t longest = engine::SqliteStore::kLongestPath;
    {
        const fs::path fits = folderFor(dir / "fits", longest) / "farm.db";
        // The limit itself must still work; the second half of the test goes one byte beyond it.
        ASSERT_EQ(fits.string().size(), longest);
        engine::SqliteStore store(fits);
        EXPECT_FALSE(store.problem()) << *store.problem();
        store.setInt("Level", 1);
        EXPECT_TRUE(store.save());
    }
    const fs::path over = folderFor(dir / "over", longest + 1) / "farm.db";
    ASSERT_EQ(over.string().size(), longest + 1);
    engine::SqliteStore store(over);
    ASSERT_TRUE(store.problem());
    // There is no file yet, so nothing was left unread although the store cannot save.
    EXPECT_TRUE(store.contentsRead());
    EXPECT_EQ(store.problemCause(),
              "the save file cannot be created (its path is " + std::to_string(longest + 1) +
                  " bytes long, and a save file's path can be at most " + std::to_string(longest) + ")");
    EXPECT_FALSE(store.save());
}

TEST_F(StoreFile, AnEmptyFileIsAnEmptyStore) {
    // Leaves a file of zero bytes, which SQLite takes for a new database, unlike a file with a
    // single stray byte.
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

// The id of a row is not among these: the table hands it out itself, and a column named id is
// refused.
const std::vector<engine::StoreTable::Column> kBookColumns{{"day", engine::StoreTable::Type::Text},
                                                           {"count", engine::StoreTable::Type::Integer},
                                                           {"share", engine::StoreTable::Type::Real}};

// The order and types of the values must follow kBookColumns, or append() refuses the row.
engine::StoreTable::Row bookRow(const std::string& day, int64_t count, double share) {
    return {day, count, share};
}

TEST_F(StoreFile, ATableIsCommittedWithTheKeysAndReadBackWhole) {
    {
        engine::SqliteStore store(file);
        engine::StoreTable* book = store.table("book", kBookColumns);
        ASSERT_NE(book, nullptr);
        // The first row gets id 1 and the next one 2. The two refused rows below take no id, so
        // the row appended after the first save gets 3 and nextId() ends at 4.
        EXPECT_TRUE(book->append(bookRow("2026-12-24", 3, 0.5)));
        EXPECT_TRUE(book->append(bookRow("2026-12-25", -7, 2.0)));
        // A row of another shape changes nothing.
        EXPECT_FALSE(book->append({std::string("2026-12-26"), std::string("three"), 1.0}));
        EXPECT_FALSE(book->append({std::string("2026-12-26")}));
        store.setInt("Gold", 40);
        ASSERT_TRUE(store.save());
        EXPECT_FALSE(store.hasUnsavedChanges());
        // Between the two saves one row is replaced, one removed and one added, so the second save
        // has to carry each kind of change.
        book->put(1, bookRow("2026-12-24", 4, 0.5));
        book->remove(2);
        book->append(bookRow("2026-12-27", 1, 0.25));
        store.setInt("Gold", 41);
        ASSERT_TRUE(store.save());
    }
    engine::SqliteStore store(file);
    ASSERT_FALSE(store.problem()) << *store.problem();
    EXPECT_EQ(store.getInt("Gold"), 41);
    const engine::StoreTable* book = store.findTable("book");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->columns(), kBookColumns);
    ASSERT_EQ(book->rows().size(), 2U);
    EXPECT_EQ(book->rows().at(1), bookRow("2026-12-24", 4, 0.5));
    EXPECT_EQ(book->rows().at(3), bookRow("2026-12-27", 1, 0.25));
    EXPECT_EQ(book->nextId(), 4);
    // Asked for with other columns, the table is not handed out.
    EXPECT_EQ(store.table("book", {{"day", engine::StoreTable::Type::Text}}), nullptr);
}

TEST_F(StoreFile, ASaveWhoseTableCannotBeWrittenWritesNoKeyEither) {
    {
        engine::SqliteStore store(file);
        store.table("book", kBookColumns)->append(bookRow("2026-12-24", 1, 1.0));
        store.setInt("Gold", 10);
        ASSERT_TRUE(store.save());
    }
    // Another program refuses every new row of the table; the keys come first in the commit.
    runSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON book BEGIN SELECT RAISE(ABORT, 'no'); END");
    {
        engine::SqliteStore store(file);
        store.setInt("Gold", 20);
        store.table("book", kBookColumns)->append(bookRow("2026-12-25", 2, 1.0));
        EXPECT_FALSE(store.save());
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    // Gold is back at 10: the keys, written before the refused row, were rolled back with it.
    engine::SqliteStore store(file);
    EXPECT_EQ(store.getInt("Gold"), 10);
    EXPECT_EQ(store.findTable("book")->rows().size(), 1U);
}

TEST_F(StoreFile, RowsThatCannotBeReadAndTablesOfOtherLayoutsAreLeftAsTheyAre) {
    {
        engine::SqliteStore store(file);
        store.table("book", kBookColumns)->append(bookRow("2026-12-24", 1, 1.0));
        ASSERT_TRUE(store.save());
    }
    // Row 5 has a text in the integer column count, so it cannot be read, while its id is still
    // taken.
    runSql(file,
           "INSERT INTO book VALUES (5, 'x', 'many', 1.0); CREATE TABLE notes (body TEXT);"
           "INSERT INTO notes VALUES ('keep me')");
    {
        engine::SqliteStore store(file);
        ASSERT_FALSE(store.problem()) << *store.problem();
        engine::StoreTable* book = store.table("book", kBookColumns);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->rows().size(), 1U);
        EXPECT_EQ(book->unreadableRows(), 1U);
        // A new row never takes the place of one left in the file.
        EXPECT_EQ(book->nextId(), 6);
        EXPECT_EQ(store.findTable("notes"), nullptr);
        // Even asked for with its own column, a table the store did not lay out is not handed out.
        EXPECT_EQ(store.table("notes", {{"body", engine::StoreTable::Type::Text}}), nullptr);
        // Clears the unreadable row of book too, but leaves notes alone, as the count at the end
        // shows. The pointer to book stays usable.
        store.deleteAll();
        EXPECT_TRUE(book->rows().empty());
        ASSERT_TRUE(store.save());
    }
    engine::SqliteStore store(file);
    EXPECT_TRUE(store.findTable("book")->rows().empty());
    EXPECT_EQ(store.findTable("book")->unreadableRows(), 0U);
    EXPECT_EQ(countOf(file, "SELECT count(*) FROM notes"), 1);
}

TEST(Store, TablesAndColumnsHavePlainNames) {
    engine::MemoryStore store;
    // Refused in turn: an empty name, a capital, a leading digit, the store's own table of keys,
    // SQLite's reserved prefix, the name of the row id, a space and a quote.
    for (const char* name : {"", "Book", "1book", "kv", "sqlite_master", "id", "bo ok", "bo\"ok"})
        EXPECT_EQ(store.table(name, kBookColumns), nullptr) << name;
    EXPECT_EQ(store.table("book", {{"id", engine::StoreTable::Type::Integer}}), nullptr);
    EXPECT_EQ(store.table("book", {{"Day", engine::StoreTable::Type::Text}}), nullptr);
    // Digits and underscores are allowed after the first letter. A refused request for a table
    // does not stop a later valid one.
    EXPECT_NE(store.table("book_2", kBookColumns), nullptr);
}

}  // namespace
