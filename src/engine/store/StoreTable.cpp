/*
 * Holds a table's rows in memory and notes what the next commit has to write. Edits pass through
 * put, remove and clear, which mark single ids or the table as a whole, while the load methods
 * fill in rows from the file and leave no mark. Once a commit is through, committed() drops the
 * marks.
 */
#include "engine/store/StoreTable.hpp"

#include <algorithm>

namespace engine {
namespace {

bool cellFits(const StoreTable::Cell& cell, StoreTable::Type type) {
    switch (type) {
        case StoreTable::Type::Integer:
            return std::holds_alternative<int64_t>(cell);
        case StoreTable::Type::Real:
            return std::holds_alternative<double>(cell);
        case StoreTable::Type::Text:
            return std::holds_alternative<std::string>(cell);
    }
    return false;
}

}  // namespace

bool StoreTable::NameAllowed(std::string_view name) {
    if (name.empty() || name.size() > 64 || name[0] < 'a' || name[0] > 'z') return false;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    return plain && name != "id" && name != "kv" && !name.starts_with("sqlite");
}

bool StoreTable::fits(const Row& row) const {
    if (row.size() != columns_.size()) return false;
    for (size_t i = 0; i < row.size(); ++i) {
        if (!cellFits(row[i], columns_[i].type)) return false;
    }
    return true;
}

bool StoreTable::append(Row row) {
    return put(nextId_, std::move(row));
}

bool StoreTable::put(int64_t id, Row row) {
    if (!fits(row)) return false;
    rows_[id] = std::move(row);
    dirty_.insert(id);
    nextId_ = std::max(nextId_, id + 1);
    return true;
}

void StoreTable::remove(int64_t id) {
    rows_.erase(id);
    // The mark stays though the row is gone: a dirty id with no entry in rows_ stands for a
    // removal.
    dirty_.insert(id);
}

void StoreTable::clear() {
    rows_.clear();
    // The cleared flag covers the older marks; a later put marks its id anew. nextId_ is kept, so
    // after clearing a table whose largest id was 9, the next append takes 10.
    dirty_.clear();
    cleared_ = true;
    unreadable_ = 0;
}

void StoreTable::loadRow(int64_t id, Row row) {
    rows_[id] = std::move(row);
    nextId_ = std::max(nextId_, id + 1);
}

void StoreTable::loadUnreadable(int64_t id) {
    ++unreadable_;
    // A new row never takes the id of one left in the file.
    nextId_ = std::max(nextId_, id + 1);
}

void StoreTable::committed() {
    dirty_.clear();
    cleared_ = false;
    inFile_ = true;
}

}  // namespace engine
