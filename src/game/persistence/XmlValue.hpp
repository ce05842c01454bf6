#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/store/KeyValueStore.hpp"
#include "game/persistence/XmlSchema.hpp"

namespace game {

// What an element's text says as the value of its field: the one rule by which the documents are
// read, and by which the writer knows that what it writes will read back the same.
class XmlValue {
  public:
    struct Read {
        std::optional<engine::KeyValueStore::Value> value;  // nothing: absent, or not readable
        std::string problem;                                // why it is not readable
    };
    // An empty text is an absent value, except for a name, which may be empty.
    [[nodiscard]] static Read Of(const XmlSchema::Field& field, std::string_view text);
    // A field's range in words: "0 or more", "1 to 46".
    [[nodiscard]] static std::string RangeText(int32_t min, int32_t max);
    // How the documents are parsed: blanks and line ends inside values are kept as written.
    static constexpr unsigned kParse =
        (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
};

}  // namespace game
