#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/KeyValueStore.hpp"

struct sqlite3;

namespace engine {

// The store in an SQLite file. One save is one transaction (write-ahead log, full sync), so a crash
// or power cut during a save leaves the previous save whole.
//
// A file that cannot be opened, is damaged, or cannot be written is never deleted or written over:
// the store then reports the problem, keeps whatever it could read, and refuses to save.
class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;

    [[nodiscard]] std::string path() const override { return file_.string(); }

protected:
    std::optional<std::string> commit(const Changes& changes) override;

private:
    void open();
    [[nodiscard]] bool prepareSchema();
    [[nodiscard]] bool readAll();
    void fail(const std::string& what);
    [[nodiscard]] std::string sqliteError() const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
};

}  // namespace engine
