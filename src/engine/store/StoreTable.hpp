#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A table of rows that a store keeps beside its keys and commits in the same transaction as they are,
// so the rows and the keys of one save are on disk together or not at all. Each row has an id of its
// own (a whole number, kept in order) and one cell a column, of the column's type. Rows are read whole
// when the store opens and stay in memory; changes wait for the store's next save, like its keys.
class StoreTable {
  public:
    enum class Type { Integer, Real, Text };
    struct Column {
        std::string name;
        Type type = Type::Text;
        bool operator==(const Column&) const = default;
    };
    using Cell = std::variant<int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    StoreTable(std::string name, std::vector<Column> columns)
        : name_(std::move(name)), columns_(std::move(columns)) {}

    // A name a table or a column may have: small letters, digits and "_", a letter first; "id" is the
    // rows' own, and "kv" and names that start with "sqlite" are taken.
    [[nodiscard]] static bool NameAllowed(std::string_view name);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<Column>& columns() const { return columns_; }
    [[nodiscard]] const std::map<int64_t, Row>& rows() const { return rows_; }
    // The row's cells are as many as the columns, each of its column's type.
    [[nodiscard]] bool fits(const Row& row) const;
    // Rows in the file that could not be read (a cell of another type): they stay in the file untouched
    // until the table is cleared.
    [[nodiscard]] size_t unreadableRows() const { return unreadable_; }

    // Each returns false, changing nothing, for a row that does not fit.
    // Adds the row after the last one; its id is one more than the largest id the table has had.
    bool append(Row row);
    // Writes the row under the id, replacing what it held.
    bool put(int64_t id, Row row);
    void remove(int64_t id);
    void clear();
    // The id the next append takes.
    [[nodiscard]] int64_t nextId() const { return nextId_; }

    // For the stores: what the next commit must write.
    [[nodiscard]] bool changed() const { return !inFile_ || cleared_ || !dirty_.empty(); }
    [[nodiscard]] bool inFile() const { return inFile_; }
    [[nodiscard]] bool cleared() const { return cleared_; }
    [[nodiscard]] const std::set<int64_t>& dirty() const { return dirty_; }

  private:
    friend class KeyValueStore;

    // The store reads the file's rows in without marking them for the next commit.
    void loadRow(int64_t id, Row row);
    void loadUnreadable(int64_t id);
    void markInFile() { inFile_ = true; }
    void committed();

    std::string name_;
    std::vector<Column> columns_;
    std::map<int64_t, Row> rows_;
    std::set<int64_t> dirty_;
    bool cleared_ = false;
    bool inFile_ = false;
    size_t unreadable_ = 0;
    int64_t nextId_ = 1;
};

}  // namespace engine
