/*
 * Keeps the key-value store and its row tables in one SQLite file. Opening checks the file, loads
 * its rows into memory through the base class's load calls, and proves last that the file can be
 * written, so a save that can be read but not written still yields its contents. A step that fails
 * describes itself through fail(), which records the problem and closes the connection; commit()
 * then refuses. A commit writes the changed keys and tables in one transaction through statements
 * kept by their SQL text, and rolls back at the first error. The text of an error must be taken
 * before the connection is closed or used again.
 */
#include "engine/store/SqliteStore.hpp"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/services/PlainFile.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// These numbers are stored in the kind column of kv, so changing one would make existing saves
// read as another type.
enum Kind : int64_t { kInt = 0, kFloat = 1, kText = 2 };

// Closes a statement however the block is left.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        // When the SQL does not compile, stmt_ stays null, which sqlite3_finalize accepts, so the
        // destructor needs no test.
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

// Fills parameters 2 (kind) and 3 (value) of the kv insert; writeKeys has bound the key as
// parameter 1. A float widens to double without loss, so rowValue gets the same float back.
bool bindValue(sqlite3_stmt* stmt, const KeyValueStore::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        return sqlite3_bind_int(stmt, 2, kInt) == SQLITE_OK && sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return sqlite3_bind_int(stmt, 2, kFloat) == SQLITE_OK &&
               sqlite3_bind_double(stmt, 3, static_cast<double>(*f)) == SQLITE_OK;
    }
    const auto& s = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the caller's string need not
    // outlive the call.
    return sqlite3_bind_int(stmt, 2, kText) == SQLITE_OK &&
           sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

std::string columnText(sqlite3_stmt* row, int column) {
    // The text is asked for before its length, because sqlite3_column_bytes then counts the bytes
    // of that same UTF-8 form. The pointer holds only until the statement moves on, hence the
    // copy; a NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)))
                           : std::string();
}

// A value of the kind the row names, or nothing when the stored value is not one (a number that does
// not fit 32 bits, a text where a number should be, a kind this version does not know).
std::optional<KeyValueStore::Value> rowValue(sqlite3_stmt* row) {
    // SQLite would convert a text such as "abc" to 0 when asked for an integer, and 0 is kInt, so
    // the stored type is tested first.
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const int64_t kind = sqlite3_column_int64(row, 1);
    // Read before the value is fetched, since a fetch that converts the value leaves the reported
    // type undefined.
    const int type = sqlite3_column_type(row, 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
        const int64_t v = sqlite3_column_int64(row, 2);
        // The number is compared while still 64 bits wide: 3000000000 is above 2147483647 and
        // gives nothing, where a plain cast would have given some other number.
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return KeyValueStore::Value(static_cast<int32_t>(v));
    }
    if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double v = sqlite3_column_double(row, 2);
        // Converting a double beyond the range of float is undefined in C++, so 1e39, above
        // FLT_MAX (about 3.4e38), is turned away before the cast.
        if (!std::isfinite(v) || std::abs(v) > static_cast<double>(FLT_MAX)) return std::nullopt;
        return KeyValueStore::Value(static_cast<float>(v));
    }
    if (kind == kText && type == SQLITE_TEXT) return KeyValueStore::Value(columnText(row, 2));
    return std::nullopt;
}

// Puts a kept statement back to its start however the block is left, so it holds nothing of the file.
class Rewind {
  public:
    explicit Rewind(sqlite3_stmt* stmt) : stmt_(stmt) {}
    Rewind(const Rewind&) = delete;
    Rewind& operator=(const Rewind&) = delete;
    ~Rewind() { sqlite3_reset(stmt_); }

  private:
    // Borrowed: the statement belongs to prepared_ and is finalized by closeDatabase.
    sqlite3_stmt* stmt_;
};

// An SQL name in double quotes, as it must be written whatever it holds.
std::string sqlName(std::string_view name) {
    std::string q = "\"";
    for (const char c : name) {
        q += c;
        // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the name early.
        if (c == '"') q += '"';
    }
    return q + "\"";
}

// The one spelling of each type, used both to create tables in writeTable and to recognise them in
// typeOf; a changed word here would make tables already in files count as foreign.
const char* typeName(StoreTable::Type type) {
    switch (type) {
        case StoreTable::Type::Integer:
            return "INTEGER";
        case StoreTable::Type::Real:
            return "REAL";
        case StoreTable::Type::Text:
            return "TEXT";
    }
    return "TEXT";
}

// Matches a declared type whatever its case: "integer" is Integer, but "INT" is no match and gives
// nothing. The cast to unsigned char is there because toupper is undefined for negative values.
std::optional<StoreTable::Type> typeOf(std::string declared) {
    for (char& c : declared)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto type : {StoreTable::Type::Integer, StoreTable::Type::Real, StoreTable::Type::Text}) {
        if (declared == typeName(type)) return type;
    }
    return std::nullopt;
}

// The table's columns, when its layout is the one StoreTable makes: "id INTEGER PRIMARY KEY" first,
// then columns of the three types, each with a name a table's column may have.
std::optional<std::vector<StoreTable::Column>> layoutOf(sqlite3* db, const std::string& name, int& rc) {
    // Each row of table_info describes one column: its name is in field 1, its declared type in
    // field 2 and its place in the primary key, 0 for none, in field 5.
    Statement info(db, ("PRAGMA table_info(" + sqlName(name) + ")").c_str());
    // The caller tells two kinds of empty result apart by rc: an error code means the layout could
    // not be read, SQLITE_OK means it was read and is not a layout of ours.
    if (!info.ok()) {
        rc = sqlite3_errcode(db);
        return std::nullopt;
    }
    std::vector<StoreTable::Column> columns;
    bool idFirst = false;
    int index = 0;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        const std::string column = columnText(info.get(), 1);
        const auto type = typeOf(columnText(info.get(), 2));
        const bool key = sqlite3_column_int(info.get(), 5) != 0;
        if (index++ == 0) {
            idFirst = column == "id" && type == StoreTable::Type::Integer && key;
        } else if (type && !key && StoreTable::NameAllowed(column)) {
            columns.push_back({column, *type});
        } else {
            // One unsuitable column spoils the whole layout. The flag is set true by the first
            // column alone, so a later good column cannot bring it back.
            idFirst = false;
        }
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    rc = SQLITE_OK;
    if (!idFirst) return std::nullopt;
    return columns;
}

// The cell of the column's type, or nothing when the stored value is of another.
std::optional<StoreTable::Cell> cellOf(sqlite3_stmt* row, int column, StoreTable::Type type) {
    const int stored = sqlite3_column_type(row, column);
    switch (type) {
        case StoreTable::Type::Integer:
            if (stored == SQLITE_INTEGER) return StoreTable::Cell(sqlite3_column_int64(row, column));
            break;
        case StoreTable::Type::Real:
            // A whole number is taken for a Real column too and widened to double.
            if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)
                return StoreTable::Cell(sqlite3_column_double(row, column));
            break;
        case StoreTable::Type::Text:
            if (stored == SQLITE_TEXT) return StoreTable::Cell(columnText(row, column));
            break;
    }
    return std::nullopt;
}

// The position is SQLite's parameter number, counted from 1; writeTable keeps 1 for the id, so
// cells start at 2.
bool bindCell(sqlite3_stmt* stmt, int at, const StoreTable::Cell& cell) {
    if (const auto* i = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(stmt, at, *i) == SQLITE_OK;
    if (const auto* d = std::get_if<double>(&cell)) return sqlite3_bind_double(stmt, at, *d) == SQLITE_OK;
    const auto& text = std::get<std::string>(cell);
    return sqlite3_bind_text(stmt, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// Every SQLite database starts with these 16 bytes. A file that does not (but is not empty) is someone
// else's, or damaged: SQLite would take a very short one for a new database and write over it.
bool startsLikeDatabase(const fs::path& file) {
    // The length is given because the header ends in a zero byte, which a plain literal would drop
    // from the view.
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // unreadable: SQLite says why
    std::array<char, 16> head{};
    in.read(head.data(), head.size());
    const auto got = static_cast<size_t>(in.gcount());
    // Only the bytes read are compared, so a file of 5 bytes fails on length even if they match
    // the header's start. An empty file passes, and prepareSchema then gives it its table.
    return got == 0 || std::string_view(head.data(), got) == kHeader;
}

// The first thing the integrity check found wrong, in its own words, without the name of the database
// that heads its list.
std::string firstFinding(const std::string& verdict) {
    size_t start = 0;
    while (start < verdict.size()) {
        // The last line has no newline after it: find then returns npos and min brings that back
        // to the end of the text.
        const size_t end = std::min(verdict.find('\n', start), verdict.size());
        const std::string line = verdict.substr(start, end - start);
        // For "*** in database main ***\nPage 3 is never used" the first line ends at 24 and is
        // passed over as a heading; the search goes on at 25 and returns the second. If nothing
        // but headings is found, the whole verdict is returned.
        if (!line.empty() && line.rfind("***", 0) != 0) return line;
        start = end + 1;
    }
    return verdict;
}

std::string refusedBecause(int err, const char* subject) {
    const std::string s(subject);
    switch (err) {
        case EROFS:
            return s + " is on a read-only disk";
        case EPERM:
            return s + " is marked immutable";
        case EACCES:
            return s + " is read-only";
        default:
            return s + ": " + std::strerror(err);
    }
}

}  // namespace

// A file that cannot be opened is reported through problem(), and commit() refuses from then on.
SqliteStore::SqliteStore(std::filesystem::path file) : file_(std::move(file)) {
    open();
}

SqliteStore::~SqliteStore() {
    closeDatabase();
}

// The message belongs to the latest call on the connection, so it has to be read before another
// call replaces it or closeDatabase drops the connection.
std::string SqliteStore::sqliteError() const {
    return db_ != nullptr ? sqlite3_errmsg(db_) : "no database";
}

int SqliteStore::run(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

// A statement may still be open when a problem is found; closing with _v2 lets it finish first
// instead of leaving the connection open.
sqlite3_stmt* SqliteStore::prepared(const std::string& sql) {
    // The full SQL text is the key, so saving the same table again reuses its compiled statement.
    if (const auto it = prepared_.find(sql); it != prepared_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // The map owns the statement until closeDatabase. Callers reset it through Rewind and must not
    // finalize it.
    return prepared_.emplace(sql, stmt).first->second;
}

void SqliteStore::closeDatabase() {
    for (const auto& [sql, stmt] : prepared_)
        sqlite3_finalize(stmt);
    prepared_.clear();
    // prepareSchema can fail while its own listing statement is still alive; the connection then
    // goes away when that statement is finalized.
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
    // commit() tests this flag, so a closed store turns down saves.
    writable_ = false;
}

// Records the problem twice, as a full sentence with the path for the log and as a short cause for
// the player, then closes the database. The caller must have built the text already, because
// cause() has no error to read after the close. contentsRead is true when nothing in the file was
// left unread, including when there is no file yet.
void SqliteStore::fail(const std::string& what, bool contentsRead) {
    const char* consequence =
        contentsRead
            ? "Nothing will be saved until it can be written."
            : "It has been left as it is, and nothing will be saved until it is repaired or moved away.";
    setProblem("The save file " + file_.string() + " " + what + ". " + consequence, "the save file " + what,
               contentsRead);
    closeDatabase();
}

fs::path SqliteStore::folder() const {
    // A bare file name has an empty parent path, which access() and statvfs() would reject; "."
    // names the same folder.
    return file_.has_parent_path() ? file_.parent_path() : fs::path(".");
}

// Asks the system why writing is refused, and returns an empty text when it finds no reason. The
// folder counts as well as the file, since SQLite makes its log and index files there.
std::string SqliteStore::writeBlocker() const {
    std::error_code ec;
    if (fs::exists(file_, ec) && ::access(file_.c_str(), W_OK) != 0) return refusedBecause(errno, "the file");
    if (::access(folder().c_str(), W_OK) != 0) return refusedBecause(errno, "its folder");
    return {};
}

bool SqliteStore::diskFull() const {
    struct statvfs disk {};
    if (::statvfs(folder().c_str(), &disk) != 0) return false;
    // Root may use the blocks and inodes kept back for it.
    const bool root = ::geteuid() == 0;
    const auto blocks = root ? disk.f_bfree : disk.f_bavail;
    const auto inodes = root ? disk.f_ffree : disk.f_favail;
    // Some file systems report no inode counts at all; without the test of f_files their zero
    // would look like a full disk.
    return blocks == 0 || (disk.f_files > 0 && inodes == 0);
}

bool SqliteStore::noRoom(int resultCode) const {
    // The low byte of an extended result code is its primary code: 778 (a failed write) & 0xff is
    // 10, SQLITE_IOERR.
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_FULL || (db_ != nullptr && sqlite3_system_errno(db_) == ENOSPC)) return true;
    // A file that cannot be made for want of an inode is told as a missing file: the disk says more.
    return (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && diskFull();
}

// Turns a result code into words that follow "the save file". It reads the error from the
// connection, so it must run before a rollback or a close. A full disk is tested first because it
// can also show up as SQLITE_CANTOPEN or SQLITE_IOERR, which would be worded otherwise below.
std::string SqliteStore::cause(int resultCode) const {
    const int primary = resultCode & 0xff;
    const int err = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
    if (noRoom(resultCode)) return "cannot be written (the disk is full)";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "is in use by another program";
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
        primary == SQLITE_AUTH) {
        const std::string why = writeBlocker();
        return "cannot be written (" + (why.empty() ? sqliteError() : why) + ")";
    }
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return "is damaged (" + sqliteError() + ")";
    if (primary == SQLITE_IOERR) {
        return "cannot be read or written (" + (err != 0 ? std::string(std::strerror(err)) : sqliteError()) +
               ")";
    }
    return "cannot be used (" + sqliteError() + ")";
}

bool SqliteStore::pathTooLong(bool exists) {
    std::error_code ec;
    // The absolute path is measured, since a short relative one may stand for a long path under
    // the working directory.
    const size_t length = fs::absolute(file_, ec).string().size();
    if (ec || length <= kLongestPath) return false;
    fail(std::string(exists ? "cannot be opened" : "cannot be created") + " (its path is " +
             std::to_string(length) + " bytes long, and a save file's path can be at most " +
             std::to_string(kLongestPath) + ")",
         !exists);
    return true;
}

// The order matters: the path, the file type and the header are checked before SQLite touches the
// file, the contents are loaded next, and writing is tried last. Each failing step calls fail()
// once and ends the opening.
void SqliteStore::open() {
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    const bool exists = fs::exists(status);
    if (pathTooLong(exists)) return;
    // Opening a pipe would wait for a writer for ever.
    if (exists && !fs::is_regular_file(status))
        return fail("is not a file (it is " + PlainFile::kindOf(status.type()) + ")", false);
    if (exists && !startsLikeDatabase(file_)) return fail("is damaged (file is not a database)", false);
    // A file that was there is opened without the create flag, so if it vanishes in between, the
    // open fails instead of starting an empty save in its place.
    const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    if (const int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        // With no file there was nothing to read, so the contents count as read and only saving is
        // lost.
        if (!exists) {
            const std::string why = writeBlocker();
            return fail("cannot be created (" + (why.empty() ? sqliteError() : why) + ")", true);
        }
        return fail(cause(rc), false);
    }
    // Calls that meet a lock held by another program keep trying for this long before they return
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (!checkIntegrity(exists) || !prepareSchema()) return;
    if (const int rc = readAll(); rc != SQLITE_OK) return fail(cause(rc), false);
    if (const int rc = readTables(); rc != SQLITE_OK) return fail(cause(rc), false);
    if (!proveWritable()) return;
    // In write-ahead mode this syncs the log at each commit, so that a finished save outlasts a
    // power cut.
    run("PRAGMA synchronous=FULL");
    writable_ = true;
}

// Success is SQLITE_ROW, not SQLITE_OK, with "ok" or the first finding in verdict. Opening a
// database reads little or nothing of it, so trouble with reading the file tends to show here
// first.
int SqliteStore::quickCheck(std::string& verdict) const {
    Statement check(db_, "PRAGMA quick_check");
    const int rc = check.ok() ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
    if (rc == SQLITE_ROW) verdict = columnText(check.get(), 0);
    return rc;
}

// A database in write-ahead mode on a disk that cannot be written cannot even be read as usual: SQLite
// would have to make its shared-memory index beside it. It reads as unchanging instead; saves still in
// the log beside it can be read only where the disk is merely full, with the index kept in memory.
bool SqliteStore::reopenUnchanging() {
    std::error_code ec;
    const fs::path log = file_.string() + "-wal";
    const bool logged = fs::exists(log, ec) && fs::file_size(log, ec) > 0;
    // Immutable mode ignores the log, so going on would present the file without the saves still
    // in it. Giving up is better than showing old contents as the current ones.
    if (logged && !writeBlocker().empty()) return false;
    closeDatabase();
    if (logged) {
        // Closing would normally copy the log into the file and delete it, which a full disk
        // cannot take, so that is switched off. Exclusive locking has to be set before the first
        // read: it is what keeps the index in memory.
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK &&
            run("PRAGMA locking_mode=EXCLUSIVE") == SQLITE_OK)
            return true;
        closeDatabase();
        return false;
    }
    std::string uri = "file:";
    // Bytes with a meaning in a URI must be escaped, or a "?" in the path would start the
    // parameters. Each becomes two hex digits: a space, 0x20, gives 2 and 0, so %20. The unsigned
    // type keeps c >> 4 within 0 to 15 for bytes above 127.
    for (const unsigned char c : file_.string()) {
        if (std::isalnum(c) != 0 || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
        return true;
    closeDatabase();
    return false;
}

bool SqliteStore::checkIntegrity(bool exists) {
    std::string verdict;
    // Reading as usual on a full disk would have to make SQLite's index beside the save, fail, and leave
    // it half made.
    std::error_code ec;
    const bool indexBeside = fs::exists(file_.string() + "-shm", ec);
    // SQLITE_FULL stands in for a real result here: it leads to the reopening below without the
    // usual read having been tried. With the index already there, nothing needs making and the
    // normal check runs.
    int rc = exists && !indexBeside && diskFull() ? SQLITE_FULL : quickCheck(verdict);
    const int primary = rc & 0xff;
    if (((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY) && !writeBlocker().empty()) ||
        (rc != SQLITE_ROW && noRoom(rc))) {
        // Taken before reopenUnchanging closes the connection that holds the error. From here on a
        // text in unchanging_ means the file may be read but not written, and prepareSchema and
        // proveWritable stop on it.
        unchanging_ = cause(rc);
        if (!reopenUnchanging()) {
            fail(unchanging_, false);
            return false;
        }
        // The first check did not succeed, so the new connection is checked from the start before
        // anything is loaded.
        rc = quickCheck(verdict);
    }
    if (rc != SQLITE_ROW) {
        fail(cause(rc), false);
        return false;
    }
    if (verdict == "ok") return true;
    fail("is damaged (" + firstFinding(verdict) + ")", false);
    return false;
}

bool SqliteStore::prepareSchema() {
    Statement tables(db_, "SELECT name FROM sqlite_master WHERE type='table'");
    if (!tables.ok()) {
        fail(cause(sqlite3_errcode(db_)), false);
        return false;
    }
    bool hasKv = false;
    bool hasOthers = false;
    // Tables beside kv are no obstacle, as the store's own row tables live there; they count
    // against the file only when kv is absent.
    while (sqlite3_step(tables.get()) == SQLITE_ROW) {
        (columnText(tables.get(), 0) == "kv" ? hasKv : hasOthers) = true;
    }
    if (hasKv) return true;
    if (hasOthers) {
        fail("is not a Tillhaven save file", false);
        return false;
    }
    // There are no tables to read, and kv cannot be made in a file opened as unchanging.
    if (!unchanging_.empty()) {
        fail(unchanging_, true);
        return false;
    }
    // An empty file: there is nothing to read, so a failure here only keeps saves from being made.
    const int rc = run("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK || run("PRAGMA user_version = 1") != SQLITE_OK) {
        fail(cause(rc != SQLITE_OK ? rc : sqlite3_errcode(db_)), true);
        return false;
    }
    return true;
}

int SqliteStore::readAll() {
    Statement rows(db_, "SELECT key, kind, value FROM kv");
    if (!rows.ok()) return sqlite3_errcode(db_);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        readRow(rows.get());
    // Stepping ends with SQLITE_DONE on success; another code means the rows stopped early, and
    // open() then reports the contents as not fully read.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::readRow(sqlite3_stmt* row) {
    // Without a text key there is no name to load the row under or to mark unreadable, so it is
    // passed over.
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
    std::string key = columnText(row, 0);
    // A value that cannot be read still marks its key as there: a level cut to 32 bits is no level.
    if (auto value = rowValue(row)) {
        loadValue(std::move(key), std::move(*value));
    } else {
        loadUnreadable(std::move(key));
    }
}

int SqliteStore::readTables() {
    // The names are collected first, so the listing statement is finalized before the tables are
    // read.
    std::vector<std::string> names;
    {
        Statement list(db_, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
        if (!list.ok()) return sqlite3_errcode(db_);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(list.get())) == SQLITE_ROW)
            names.push_back(columnText(list.get(), 0));
        if (rc != SQLITE_DONE) return rc;
    }
    for (const std::string& name : names) {
        // A table of another name or layout is not the store's: it is left in the file as it is.
        if (!StoreTable::NameAllowed(name)) continue;
        if (const int rc = readTable(name); rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int SqliteStore::readTable(const std::string& name) {
    int rc = SQLITE_OK;
    auto columns = layoutOf(db_, name, rc);
    if (!columns) {
        // The table was read well enough to see that its layout differs. Noting its name keeps
        // table() from handing out one that would clash with it.
        if (rc == SQLITE_OK) loadForeignTable(name);
        return rc;
    }
    std::string sql = "SELECT id";
    for (const StoreTable::Column& c : *columns)
        sql += ", " + sqlName(c.name);
    sql += " FROM " + sqlName(name) + " ORDER BY id";
    Statement rows(db_, sql.c_str());
    if (!rows.ok()) return sqlite3_errcode(db_);
    StoreTable& table = loadTable(name, *columns);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int64_t id = sqlite3_column_int64(rows.get(), 0);
        StoreTable::Row row;
        for (size_t i = 0; i < columns->size(); ++i) {
            // Column 0 of the result is the id, so cell i sits at i + 1.
            auto cell = cellOf(rows.get(), static_cast<int>(i + 1), (*columns)[i].type);
            // The first cell of a wrong type ends the row. It is then shorter than the column
            // list, which marks its id as unreadable below instead of loading half a row.
            if (!cell) break;
            row.push_back(std::move(*cell));
        }
        if (row.size() == columns->size()) {
            loadRow(table, id, std::move(row));
        } else {
            loadUnreadableRow(table, id);
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs inside commit's transaction and returns the first error without undoing anything; abandon
// does that. The table must exist before the statements are prepared, and it is emptied before the
// changed rows go in, so rows put in after a clear survive.
int SqliteStore::writeTable(const StoreTable& table) {
    const std::string name = sqlName(table.name());
    if (!table.inFile()) {
        std::string create = "CREATE TABLE IF NOT EXISTS " + name + " (id INTEGER PRIMARY KEY";
        for (const StoreTable::Column& c : table.columns())
            create += ", " + sqlName(c.name) + " " + typeName(c.type) + " NOT NULL";
        if (const int rc = run((create + ")").c_str()); rc != SQLITE_OK) return rc;
    }
    if (table.cleared()) {
        if (const int rc = run(("DELETE FROM " + name).c_str()); rc != SQLITE_OK) return rc;
    }
    // For a table t with columns a and b this builds INSERT OR REPLACE INTO "t" (id, "a", "b")
    // VALUES (?1, ?2, ?3).
    std::string insert = "INSERT OR REPLACE INTO " + name + " (id";
    std::string places = "?1";
    for (size_t i = 0; i < table.columns().size(); ++i) {
        insert += ", " + sqlName(table.columns()[i].name);
        places += ", ?" + std::to_string(i + 2);
    }
    insert += ") VALUES (" + places + ")";
    sqlite3_stmt* put = prepared(insert);
    sqlite3_stmt* drop = prepared("DELETE FROM " + name + " WHERE id = ?1");
    if (put == nullptr || drop == nullptr) return sqlite3_errcode(db_);
    const Rewind rewindPut(put);
    const Rewind rewindDrop(drop);
    for (const int64_t id : table.dirty()) {
        const auto row = table.rows().find(id);
        // A changed id that has no row any more was deleted, so the same list serves for both
        // writing and removing.
        sqlite3_stmt* stmt = row != table.rows().end() ? put : drop;
        sqlite3_reset(stmt);
        // A reset keeps the old bindings, so they are cleared to leave no value of the previous
        // row behind.
        sqlite3_clear_bindings(stmt);
        bool bound = sqlite3_bind_int64(stmt, 1, id) == SQLITE_OK;
        if (row != table.rows().end()) {
            for (size_t i = 0; bound && i < row->second.size(); ++i)
                bound = bindCell(stmt, static_cast<int>(i + 2), row->second[i]);
        }
        const int rc = bound ? sqlite3_step(stmt) : sqlite3_errcode(db_);
        if (rc != SQLITE_DONE) return rc;
    }
    return SQLITE_OK;
}

// SQLite opens a file it may not write read-only without a word; saving would then fail at every try.
bool SqliteStore::proveWritable() {
    // By now the keys and tables are in memory, so the store closes the file and goes on with its
    // contents readable.
    if (!unchanging_.empty()) {
        fail(unchanging_, true);
        return false;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        const std::string why = writeBlocker();
        fail("cannot be written (" + (why.empty() ? std::string("it opens only for reading") : why) + ")",
             true);
        return false;
    }
    Statement wal(db_, "PRAGMA journal_mode=WAL");
    const int rc = wal.ok() ? sqlite3_step(wal.get()) : sqlite3_errcode(db_);
    // Another program holding the file now may let it go before the first save, which tries and tells.
    if (rc == SQLITE_ROW || (rc & 0xff) == SQLITE_BUSY) return true;
    fail(cause(rc), true);
    return false;
}

int SqliteStore::writeKeys(const Changes& changes) {
    // The wipe comes before the entries, so keys set after deleteAll() are in the file once the
    // save is done.
    if (changes.cleared) {
        if (const int rc = run("DELETE FROM kv"); rc != SQLITE_OK) return rc;
    }
    sqlite3_stmt* put = prepared("INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)");
    sqlite3_stmt* drop = prepared("DELETE FROM kv WHERE key = ?1");
    if (put == nullptr || drop == nullptr) return sqlite3_errcode(db_);
    const Rewind rewindPut(put);
    const Rewind rewindDrop(drop);
    for (const auto& [key, value] : changes.entries) {
        // An entry without a value is a deleted key; its statement takes the key alone.
        sqlite3_stmt* stmt = value ? put : drop;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        bool bound = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
                     SQLITE_OK;
        if (value) bound = bound && bindValue(stmt, *value);
        const int rc = bound ? sqlite3_step(stmt) : sqlite3_errcode(db_);
        if (rc != SQLITE_DONE) return rc;
    }
    return SQLITE_OK;
}

std::optional<std::string> SqliteStore::commit(const Changes& changes) {
    if (db_ == nullptr || !writable_) return std::string("the save file is not open");
    // IMMEDIATE takes the write lock at once, so a file held by another program is reported before
    // any change is written.
    if (const int rc = run("BEGIN IMMEDIATE"); rc != SQLITE_OK) return "the save file " + cause(rc);
    const auto abandon = [this](int rc) {
        // The cause is put into words before ROLLBACK, which would replace the connection's error
        // with its own result.
        std::string text = "the save file " + cause(rc);
        run("ROLLBACK");
        return std::optional<std::string>(std::move(text));
    };
    if (const int rc = writeKeys(changes); rc != SQLITE_OK) return abandon(rc);
    for (const StoreTable* table : changes.tables) {
        if (const int rc = writeTable(*table); rc != SQLITE_OK) return abandon(rc);
    }
    // A COMMIT that fails, for instance on a busy file, can leave the transaction open; without
    // the rollback the next BEGIN would fail inside it.
    if (const int rc = run("COMMIT"); rc != SQLITE_OK) return abandon(rc);
    return std::nullopt;
}

}  // namespace engine
