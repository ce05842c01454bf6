#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// The farm book as an XML document of its own, beside the farm's seven ("Journal.xml", root
// "Journal"): one "line" a line of the book, in the order it was written, with one element a field of
// JournalRecord (time, kind, item, count, gold, experience).
class JournalDocument {
  public:
    static constexpr std::string_view kName = "Journal";
    static constexpr std::string_view kLine = "line";

    // The store's book as the document.
    static void Write(const engine::KeyValueStore& store, pugi::xml_document& doc);
    // The document's lines as the store's book, in place of the one it held. An element that is absent
    // is empty (a text) or 0 (a number); a line that then is no line of the book (docs/save-format.md,
    // "The farm book"), or whose number does not read, is skipped and `skip` told why.
    static void Read(const pugi::xml_document& doc, engine::KeyValueStore& into,
                     const std::function<void(const std::string& why)>& skip);
};

}  // namespace game
