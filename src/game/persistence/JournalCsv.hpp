#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// The farm book as a CSV table for a spreadsheet (RFC 4180): a header of the fields of JournalRecord,
// then one row a line of the book in the order it was written, fields between commas, lines ending in
// CRLF, a field that holds a comma, a double quote or a line break in double quotes with its quotes
// doubled. A text that a spreadsheet would take for a formula (it starts with =, +, -, @ or a tab) is
// written after a ' so that it stays a text.
class JournalCsv {
  public:
    [[nodiscard]] static std::string Text(const engine::KeyValueStore& store);
    // Written whole before it takes the file's name; an error text when it cannot be.
    [[nodiscard]] static std::optional<std::string> Write(const engine::KeyValueStore& store,
                                                          const std::filesystem::path& file);
    [[nodiscard]] static std::string Field(std::string_view text);
};

}  // namespace game
