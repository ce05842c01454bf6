#pragma once

#include <string_view>

#include <pugixml.hpp>

#include "engine/store/KeyValueStore.hpp"

namespace game {

// Elements by path under a record: "position/x" is x in position.
class XmlNodes {
  public:
    // The element, made (with the elements on its way) when missing.
    static pugi::xml_node Make(pugi::xml_node record, std::string_view path);
    // The first element of that path, or an empty node.
    [[nodiscard]] static pugi::xml_node Find(pugi::xml_node record, std::string_view path);
    // "int", "float" or "text": a carried key's kind.
    [[nodiscard]] static const char* TypeName(const engine::KeyValueStore::Value& value);
};

}  // namespace game
