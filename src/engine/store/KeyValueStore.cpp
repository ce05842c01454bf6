/*
 * Keeps values and tables in memory and records what changed since the last commit: dirty keys, a
 * cleared flag and each table's own changed state. Reads and writes touch only memory; save()
 * gathers the differences, hands them to commit() and resets the tracking only when that succeeds.
 */
#include "engine/store/KeyValueStore.hpp"

#include <algorithm>

namespace engine {

// A value stored under another type is not converted: the fallback comes back, as for a missing
// key. The float and string getters follow the same rule.
int32_t KeyValueStore::getInt(std::string_view key, int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v != nullptr ? *v : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(fallback);
}

// An unreadable entry counts as present here, although the getters find no value for it and return
// their fallback.
bool KeyValueStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end() || isUnreadable(key);
}

void KeyValueStore::set(std::string_view key, Value value) {
    // Writing replaces an unreadable entry, and the key is marked dirty at once so that the early
    // return below cannot lose the change.
    if (const auto u = unreadable_.find(key); u != unreadable_.end()) {
        unreadable_.erase(u);
        dirty_.emplace(key);
    }
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // Setting an equal value leaves the key's dirty state as it was, so it causes no save by
        // itself.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_.emplace(key);
}

void KeyValueStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    const auto u = unreadable_.find(key);
    if (it == values_.end() && u == unreadable_.end()) return;
    if (it != values_.end()) values_.erase(it);
    if (u != unreadable_.end()) unreadable_.erase(u);
    // The key stays in the dirty set without a value, which is how save() recognises a deletion.
    dirty_.emplace(key);
}

void KeyValueStore::deleteAll() {
    values_.clear();
    unreadable_.clear();
    // The cleared flag covers every earlier change, so single keys no longer need tracking; a key
    // set afterwards becomes dirty again on top of it.
    dirty_.clear();
    cleared_ = true;
    for (auto& [name, table] : tables_)
        table.clear();
}

// Finds or creates a table. The result is nullptr for a disallowed table or column name, a foreign
// table, or an existing table whose columns differ, so callers must check it.
StoreTable* KeyValueStore::table(std::string_view name, const std::vector<StoreTable::Column>& columns) {
    if (!StoreTable::NameAllowed(name) || foreignTables_.contains(name)) return nullptr;
    for (const StoreTable::Column& c : columns) {
        if (!StoreTable::NameAllowed(c.name)) return nullptr;
    }
    if (const auto it = tables_.find(name); it != tables_.end())
        return it->second.columns() == columns ? &it->second : nullptr;
    return &tables_.emplace(std::string(name), StoreTable(std::string(name), columns)).first->second;
}

const StoreTable* KeyValueStore::findTable(std::string_view name) const {
    const auto it = tables_.find(name);
    return it != tables_.end() ? &it->second : nullptr;
}

// Replaces any table already held under that name and marks the new one as being in the file.
StoreTable& KeyValueStore::loadTable(std::string name, std::vector<StoreTable::Column> columns) {
    StoreTable table(name, std::move(columns));
    table.markInFile();
    return tables_.insert_or_assign(std::move(name), std::move(table)).first->second;
}

bool KeyValueStore::hasUnsavedChanges() const {
    if (cleared_ || !dirty_.empty()) return true;
    return std::any_of(tables_.begin(), tables_.end(), [](const auto& t) { return t.second.changed(); });
}

bool KeyValueStore::save() {
    // A refusal or a known problem blocks saving even when nothing has changed, and the refusal is
    // reported first.
    if (refusal_) {
        lastError_ = refusal_;
        return false;
    }
    if (problem_) {
        lastError_ = problemCause_;
        return false;
    }
    lastError_.reset();
    if (!hasUnsavedChanges()) return true;
    Changes changes{cleared_, {}, {}};
    for (const std::string& key : dirty_) {
        const auto it = values_.find(key);
        // An empty optional tells commit() that the key was deleted.
        changes.entries.emplace(key, it != values_.end() ? std::optional<Value>(it->second) : std::nullopt);
    }
    for (const auto& [name, table] : tables_) {
        // Only pointers are collected, so the tables must stay in place until commit() returns.
        if (table.changed()) changes.tables.push_back(&table);
    }
    lastError_ = commit(changes);
    // On failure the dirty keys, cleared flag and tables stay marked, so the next save tries the
    // same changes again.
    if (lastError_) return false;
    dirty_.clear();
    cleared_ = false;
    for (auto& [name, table] : tables_)
        table.committed();
    ++saves_;
    // Runs after the tracking is reset, so the callback sees a saved store; it is skipped when
    // there was nothing to save.
    if (afterCommit_) afterCommit_();
    return true;
}

}  // namespace engine
