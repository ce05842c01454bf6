#pragma once

#include <span>
#include <string_view>

namespace game {

// Lookups shared by the kind tables: the row whose name column equals a name.
class KindTable {
  public:
    template <class Row, class Column>
    [[nodiscard]] static constexpr const Row* Find(std::span<const Row> rows, Column Row::*column,
                                                   std::string_view name) {
        if (name.empty()) return nullptr;
        for (const Row& row : rows) {
            if (row.*column == name) return &row;
        }
        return nullptr;
    }

    // The row whose column holds `value` (an item's id), or nullptr.
    template <class Row, class Column, class Value>
    [[nodiscard]] static constexpr const Row* FindBy(std::span<const Row> rows, Column Row::*column,
                                                     const Value& value) {
        for (const Row& row : rows) {
            if (row.*column == value) return &row;
        }
        return nullptr;
    }

    // The index of the row, or -1.
    template <class Row, class Column>
    [[nodiscard]] static constexpr int IndexOf(std::span<const Row> rows, Column Row::*column,
                                               std::string_view name) {
        const Row* row = Find(rows, column, name);
        return row != nullptr ? static_cast<int>(row - rows.data()) : -1;
    }

    // The rows, written together, whose column holds `value`; empty when there are none.
    template <class Row, class Column, class Value>
    [[nodiscard]] static constexpr std::span<const Row> Run(std::span<const Row> rows, Column Row::*column,
                                                            Value value) {
        size_t first = 0;
        while (first < rows.size() && !(rows[first].*column == value))
            ++first;
        size_t end = first;
        while (end < rows.size() && rows[end].*column == value)
            ++end;
        return rows.subspan(first, end - first);
    }

    // True when no two rows share a value of the column.
    template <class Row, class Column>
    [[nodiscard]] static constexpr bool Unique(std::span<const Row> rows, Column Row::*column) {
        for (size_t i = 0; i < rows.size(); ++i) {
            for (size_t j = i + 1; j < rows.size(); ++j) {
                if (rows[i].*column == rows[j].*column) return false;
            }
        }
        return true;
    }
};

}  // namespace game
