#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store in an SQLite file. One save is one transaction (write-ahead log, full sync), so a crash
// or power cut during a save leaves the previous save whole.
//
// A file that cannot be opened, is damaged, or cannot be written is never deleted or written over:
// the store then reports the problem, keeps whatever it could read, and refuses to save. Whether a
// file can be written is found out when it opens, so a read-only store is known before the first save;
// a file on a read-only or full disk is read whole without writing a byte, and refuses saves.
class SqliteStore final : public KeyValueStore {
  public:
    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;

    [[nodiscard]] std::string path() const override { return file_.string(); }

    // How long a save waits for another program that holds the file before it gives up.
    static constexpr int kBusyMilliseconds = 2000;
    // The longest path, in bytes and made absolute, that SQLite opens a database at: its limit of 512
    // less room for the names of the files it keeps beside the database.
    static constexpr size_t kLongestPath = 504;

  protected:
    std::optional<std::string> commit(const Changes& changes) override;

  private:
    void open();
    // The path is longer than SQLite takes: the problem is told with the limit.
    [[nodiscard]] bool pathTooLong(bool exists);
    [[nodiscard]] bool checkIntegrity(bool exists);
    [[nodiscard]] int quickCheck(std::string& verdict) const;
    [[nodiscard]] bool reopenUnchanging();
    [[nodiscard]] bool prepareSchema();
    // SQLITE_OK, or the result code that stopped the reading.
    [[nodiscard]] int readAll();
    void readRow(sqlite3_stmt* row);
    // The tables beside the keys, each of the layout StoreTable makes; SQLITE_OK, or the code that
    // stopped the reading.
    [[nodiscard]] int readTables();
    [[nodiscard]] int readTable(const std::string& name);
    [[nodiscard]] int writeTable(const StoreTable& table);
    // The keys' part of a commit; SQLITE_OK, or the code that stopped it.
    [[nodiscard]] int writeKeys(const Changes& changes);
    [[nodiscard]] bool proveWritable();
    // `what` says what is wrong with the file ("is damaged (...)"); contentsRead: all of it was read.
    void fail(const std::string& what, bool contentsRead);
    void closeDatabase();
    // What a failed SQLite call means for the file, in the player's words ("is in use by another program").
    [[nodiscard]] std::string cause(int resultCode) const;
    [[nodiscard]] std::filesystem::path folder() const;
    // The disk holding the save has no free byte or no free inode left.
    [[nodiscard]] bool diskFull() const;
    // The failure comes of a full disk.
    [[nodiscard]] bool noRoom(int resultCode) const;
    // Why the system refuses to write the file or its folder; empty when it does not.
    [[nodiscard]] std::string writeBlocker() const;
    [[nodiscard]] std::string sqliteError() const;
    int run(const char* sql) const;
    // The statement of that text, prepared once and kept while the database is open; nothing when it
    // cannot be prepared.
    [[nodiscard]] sqlite3_stmt* prepared(const std::string& sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> prepared_;
    bool writable_ = false;
    // Why the file was read without the means to write it; empty when it opened as usual.
    std::string unchanging_;
};

}  // namespace engine
