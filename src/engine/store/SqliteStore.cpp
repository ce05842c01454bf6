#include "engine/store/SqliteStore.hpp"

#include <sqlite3.h>

#include <system_error>

namespace engine {
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// Closes a statement however the block is left.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool bindValue(sqlite3_stmt* stmt, const KeyValueStore::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        return sqlite3_bind_int(stmt, 2, kInt) == SQLITE_OK && sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return sqlite3_bind_int(stmt, 2, kFloat) == SQLITE_OK &&
               sqlite3_bind_double(stmt, 3, static_cast<double>(*f)) == SQLITE_OK;
    }
    const auto& s = std::get<std::string>(value);
    return sqlite3_bind_int(stmt, 2, kText) == SQLITE_OK &&
           sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file) : file_(std::move(file)) { open(); }

SqliteStore::~SqliteStore() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
}

std::string SqliteStore::sqliteError() const { return db_ != nullptr ? sqlite3_errmsg(db_) : "no database"; }

// A statement may still be open when a problem is found; closing with _v2 lets it finish first
// instead of leaving the connection open.
void SqliteStore::fail(const std::string& what) {
    setProblem("The save file " + file_.string() + " " + what +
               ". It has been left as it is, and nothing will be saved until it is repaired or moved away.");
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
    writable_ = false;
}

void SqliteStore::open() {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file_, ec);
    const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string why = sqliteError();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (!exists) {
            fail("cannot be created (" + why + ")");
            return;
        }
        // Perhaps only read-only: keep what can be read.
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && readAll()) {
            fail("cannot be written (" + why + ")");
            return;
        }
        fail("cannot be opened (" + why + ")");
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW ||
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) != "ok") {
            fail("is damaged (" + sqliteError() + ")");
            return;
        }
    }
    if (!prepareSchema()) return;
    if (!readAll()) {
        fail("cannot be read (" + sqliteError() + ")");
        return;
    }
    // Taking the write lock once proves that saves will be possible.
    if (!exec(db_, "BEGIN IMMEDIATE") || !exec(db_, "ROLLBACK")) {
        fail("cannot be written (" + sqliteError() + ")");
        return;
    }
    exec(db_, "PRAGMA journal_mode=WAL");
    exec(db_, "PRAGMA synchronous=FULL");
    writable_ = true;
}

bool SqliteStore::prepareSchema() {
    Statement tables(db_, "SELECT name FROM sqlite_master WHERE type='table'");
    if (!tables.ok()) {
        fail("is damaged (" + sqliteError() + ")");
        return false;
    }
    bool hasKv = false;
    bool hasOthers = false;
    while (sqlite3_step(tables.get()) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        (name == "kv" ? hasKv : hasOthers) = true;
    }
    if (hasKv) return true;
    if (hasOthers) {
        fail("is not a Tillhaven save file");
        return false;
    }
    if (!exec(db_, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") ||
        !exec(db_, "PRAGMA user_version = 1")) {
        fail("cannot be written (" + sqliteError() + ")");
        return false;
    }
    return true;
}

bool SqliteStore::readAll() {
    Statement rows(db_, "SELECT key, kind, value FROM kv");
    if (!rows.ok()) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (keyText == nullptr) continue;
        std::string key(keyText);
        switch (sqlite3_column_int(rows.get(), 1)) {
            case kInt: loadValue(std::move(key), static_cast<int32_t>(sqlite3_column_int(rows.get(), 2))); break;
            case kFloat: loadValue(std::move(key), static_cast<float>(sqlite3_column_double(rows.get(), 2))); break;
            case kText: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 2));
                loadValue(std::move(key), std::string(text != nullptr ? text : ""));
                break;
            }
            default: break;  // a kind this version does not know is left alone
        }
    }
    return rc == SQLITE_DONE;
}

std::optional<std::string> SqliteStore::commit(const Changes& changes) {
    if (problem()) return problem();
    if (db_ == nullptr || !writable_) return std::string("the save file is not open");
    if (!exec(db_, "BEGIN IMMEDIATE")) return "cannot start a save: " + sqliteError();
    const auto abandon = [this](const std::string& what) {
        const std::string text = what + ": " + sqliteError();
        exec(db_, "ROLLBACK");
        return std::optional<std::string>(text);
    };
    if (changes.cleared && !exec(db_, "DELETE FROM kv")) return abandon("cannot clear the save");
    Statement put(db_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement drop(db_, "DELETE FROM kv WHERE key = ?1");
    if (!put.ok() || !drop.ok()) return abandon("cannot prepare the save");
    for (const auto& [key, value] : changes.entries) {
        sqlite3_stmt* stmt = value ? put.get() : drop.get();
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        bool bound = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        if (value) bound = bound && bindValue(stmt, *value);
        if (!bound || sqlite3_step(stmt) != SQLITE_DONE) return abandon("cannot write " + key);
    }
    if (!exec(db_, "COMMIT")) return abandon("cannot finish the save");
    return std::nullopt;
}

}  // namespace engine
