#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/StoreTable.hpp"

namespace engine {

// The persistent key-value preference store: text keys to 32-bit integers, floats and texts.
//
// Reads come from memory. A missing key, or a key read as another type than it holds, gives the
// fallback (0, 0.0 or ""); so does a key whose stored value cannot be read (an unknown kind, a number
// that does not fit), which still counts as there. Writes stay in memory until save(), which commits
// every change since the last save at once, or none of them. Beside its keys a store keeps tables of
// rows (StoreTable), committed by the same save.
class KeyValueStore {
  public:
    using Value = std::variant<int32_t, float, std::string>;

    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    virtual ~KeyValueStore() = default;

    [[nodiscard]] int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0.0F) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool hasKey(std::string_view key) const;
    // The key is stored, but its value cannot be read as any kind the store knows.
    [[nodiscard]] bool isUnreadable(std::string_view key) const { return unreadable_.contains(key); }
    [[nodiscard]] size_t keyCount() const { return values_.size(); }
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    void setInt(std::string_view key, int32_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void deleteKey(std::string_view key);
    // Every key, and every table's rows.
    void deleteAll();

    // The table of that name with these columns: the one the store holds, or a new one that the next
    // save makes. Nothing when the name or a column's name is not one a table may have
    // (StoreTable::NameAllowed), or when the store holds a table of that name laid out otherwise.
    [[nodiscard]] StoreTable* table(std::string_view name, const std::vector<StoreTable::Column>& columns);
    [[nodiscard]] const StoreTable* findTable(std::string_view name) const;
    [[nodiscard]] const std::map<std::string, StoreTable, std::less<>>& tables() const { return tables_; }

    // Commits the changes since the last save; false (changes kept for a later try) on failure, with
    // the cause in lastError().
    bool save();
    // Why the last save failed, in a few words for the player ("the disk is full"); empty after a save
    // that went well.
    [[nodiscard]] const std::optional<std::string>& lastError() const { return lastError_; }
    // From now on every save is refused with this reason (the data in the file must be kept as it is).
    void refuseSaves(std::string reason) { refusal_ = std::move(reason); }
    [[nodiscard]] const std::optional<std::string>& refusal() const { return refusal_; }
    [[nodiscard]] bool hasUnsavedChanges() const;
    [[nodiscard]] size_t saveCount() const { return saves_; }
    // Runs after every save that committed changes: a test ends the process there, as a crash right
    // after that commit would.
    void setAfterCommit(std::function<void()> hook) { afterCommit_ = std::move(hook); }

    // Where the store lives ("" for a store in memory).
    [[nodiscard]] virtual std::string path() const { return {}; }
    // Why the store cannot be used as it should (a damaged or unwritable file), in full for the log;
    // empty when sound.
    [[nodiscard]] const std::optional<std::string>& problem() const { return problem_; }
    // The same in a few words for the player ("the save file is damaged (...)").
    [[nodiscard]] const std::string& problemCause() const { return problemCause_; }
    // Everything the file holds was read: the problem only keeps saves from being made.
    [[nodiscard]] bool contentsRead() const { return contentsRead_; }

  protected:
    struct Changes {
        bool cleared;
        std::map<std::string, std::optional<Value>, std::less<>> entries;  // nullopt: deleted
        // The tables with changes; each says what changed (StoreTable::changed()).
        std::vector<const StoreTable*> tables;
    };
    // Makes the changes permanent; returns an error text on failure.
    [[nodiscard]] virtual std::optional<std::string> commit(const Changes& changes) = 0;
    void loadValue(std::string key, Value value) { values_[std::move(key)] = std::move(value); }
    void loadUnreadable(std::string key) { unreadable_.insert(std::move(key)); }
    // A table of the file, read as it opens: its rows are loaded with loadRow and loadUnreadableRow.
    StoreTable& loadTable(std::string name, std::vector<StoreTable::Column> columns);
    static void loadRow(StoreTable& table, int64_t id, StoreTable::Row row) {
        table.loadRow(id, std::move(row));
    }
    static void loadUnreadableRow(StoreTable& table, int64_t id) { table.loadUnreadable(id); }
    // A table of the file whose layout is not the one StoreTable makes: never handed out, never touched.
    void loadForeignTable(std::string name) { foreignTables_.insert(std::move(name)); }
    void setProblem(std::string message, std::string cause, bool contentsRead) {
        problem_ = std::move(message);
        problemCause_ = std::move(cause);
        contentsRead_ = contentsRead;
    }

  private:
    void set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    std::set<std::string, std::less<>> unreadable_;
    std::map<std::string, StoreTable, std::less<>> tables_;
    std::set<std::string, std::less<>> foreignTables_;
    bool cleared_ = false;
    size_t saves_ = 0;
    std::optional<std::string> problem_;
    std::string problemCause_;
    bool contentsRead_ = true;
    std::optional<std::string> refusal_;
    std::optional<std::string> lastError_;
    std::function<void()> afterCommit_;
};

}  // namespace engine
