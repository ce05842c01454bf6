/*
 * Carries the farm book between the store and an XML document. Both directions walk
 * JournalRecord::kFields, and the type of each field's member decides whether it is handled as a
 * number or as text. Reading gathers the good lines first, reports the others through skip, and
 * replaces the store's book once at the end.
 */
#include "game/persistence/JournalDocument.hpp"

#include <variant>
#include <vector>

#include "engine/services/Utf8.hpp"
#include "game/economy/JournalRecord.hpp"
#include "game/economy/JournalTable.hpp"
#include "game/persistence/XmlText.hpp"

namespace game {
namespace {

using IntMember = int32_t JournalEntry::*;

// The line from its record; the fault of the first element that does not read, when one does not.
std::string readLine(pugi::xml_node record, JournalEntry& line) {
    // Stops at the first fault with the line only partly filled, so the caller must drop it; an
    // empty return means that it read.
    for (const JournalRecord::Field& f : JournalRecord::kFields) {
        const pugi::xml_node node = record.child(std::string(f.name).c_str());
        // For an absent element pugixml gives a null node whose text is "", so a missing text
        // field reads as empty.
        const std::string_view text = node.text().get();
        if (const auto* number = std::get_if<IntMember>(&f.member)) {
            // Only an absent number keeps the entry's default; an element that is there but blank
            // still has to get through ParseInt.
            if (!node) continue;
            const auto value = XmlText::ParseInt(text);
            if (!value) return std::string(f.name) + " " + XmlText::Quoted(text) + " is not a whole number";
            // The inner * follows the pointer from get_if to the member pointer, which .* then
            // applies to the line.
            line.** number = *value;
            continue;
        }
        if (!engine::validUtf8(text)) return std::string(f.name) + " is not UTF-8 text";
        line.*std::get<std::string JournalEntry::*>(f.member) = std::string(text);
    }
    return {};
}

}  // namespace

void JournalDocument::Write(const engine::KeyValueStore& store, pugi::xml_document& doc) {
    // pugixml wants a null-terminated name and copies it, so a temporary string is enough.
    pugi::xml_node root = doc.append_child(std::string(kName).c_str());
    for (const JournalTable::Line& numbered : JournalTable::Lines(store).lines) {
        const JournalEntry& line = numbered.second;
        pugi::xml_node record = root.append_child(std::string(kLine).c_str());
        for (const JournalRecord::Field& f : JournalRecord::kFields) {
            pugi::xml_node element = record.append_child(std::string(f.name).c_str());
            std::visit(
                [&](auto member) {
                    if constexpr (std::is_same_v<decltype(member), IntMember>) {
                        element.text().set(XmlText::Int(line.*member).c_str());
                    } else {
                        element.text().set((line.*member).c_str());
                    }
                },
                f.member);
        }
    }
}

void JournalDocument::Read(const pugi::xml_document& doc, engine::KeyValueStore& into,
                           const std::function<void(const std::string& why)>& skip) {
    std::vector<JournalEntry> lines;
    const std::string root(kName);
    const std::string name(kLine);
    size_t order = 0;
    // Should the document hold several roots of this name, their lines join into one book in
    // document order.
    for (pugi::xml_node book : doc.children(root.c_str())) {
        for (pugi::xml_node record : book.children(name.c_str())) {
            ++order;
            JournalEntry line;
            std::string fault = readLine(record, line);
            // Checked only when every field read, so a reading fault is reported rather than the
            // general one.
            if (fault.empty() && !JournalTable::Valid(line)) fault = "it is no line of the farm book";
            if (!fault.empty()) {
                skip("line " + std::to_string(order) + ": " + fault);
                continue;
            }
            lines.push_back(std::move(line));
        }
    }
    // Runs even when no line was good, and then hands over an empty book.
    JournalTable::Replace(into, lines);
}

}  // namespace game
