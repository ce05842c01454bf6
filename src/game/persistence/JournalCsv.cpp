/*
 * Renders the farm book as CSV text and puts it in a file. Text walks JournalRecord::kFields for
 * the header and again for each line, so columns and headings cannot drift apart; text members
 * pass through Field, numbers do not. Write fills a ".part" file beside the target and renames it
 * only when the whole text went out.
 */
#include "game/persistence/JournalCsv.hpp"

#include <fstream>
#include <system_error>
#include <variant>

#include "game/economy/JournalRecord.hpp"
#include "game/economy/JournalTable.hpp"

namespace game {
namespace {

constexpr std::string_view kEnd = "\r\n";

}  // namespace

std::string JournalCsv::Field(std::string_view text) {
    std::string field(text);
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =A,B becomes
    // "'=A,B".
    if (!field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos)
        field.insert(0, 1, '\'');
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        // A quote is written twice: a"b becomes "a""b".
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::string JournalCsv::Text(const engine::KeyValueStore& store) {
    std::string text;
    for (const JournalRecord::Field& f : JournalRecord::kFields) {
        // Appended in place, as GCC 12 warns, wrongly, of an overlapping copy in "," + std::string
        // (its -Wrestrict fault 105329) in an optimised build.
        if (!text.empty()) text += ',';
        text.append(f.name);
    }
    text += kEnd;
    for (const JournalTable::Line& numbered : JournalTable::Lines(store).lines) {
        const JournalEntry& line = numbered.second;
        // The header has already filled the text, so its emptiness can no longer tell the first
        // column of a row.
        bool first = true;
        for (const JournalRecord::Field& f : JournalRecord::kFields) {
            if (!first) text += ',';
            first = false;
            std::visit(
                [&](auto member) {
                    if constexpr (std::is_same_v<decltype(member), int32_t JournalEntry::*>) {
                        // A number is a number: no sign of it is taken for a formula.
                        text += std::to_string(line.*member);
                    } else {
                        text += Field(line.*member);
                    }
                },
                f.member);
        }
        text += kEnd;
    }
    return text;
}

std::optional<std::string> JournalCsv::Write(const engine::KeyValueStore& store,
                                             const std::filesystem::path& file) {
    const std::filesystem::path part = file.string() + ".part";
    std::error_code ec;
    {
        // Binary mode keeps CRLF as it is; text mode on Windows would write a second carriage
        // return.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << Text(store);
        // Buffered output may fail only when it is flushed, so this has to come before the stream
        // is tested.
        out.flush();
        if (!out) {
            std::filesystem::remove(part, ec);
            return "the file " + file.string() + " cannot be written";
        }
    }
    // The block above has closed the stream, as Windows needs before the file can be renamed.
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return "the file " + file.string() + " cannot be written: " + ec.message();
    }
    return std::nullopt;
}

}  // namespace game
