/*
 * Walks slash-separated paths below an XML element, one name at a time, either creating what is
 * missing or stopping at an empty node. Both walks consume their own copy of the path view, so the
 * caller's path is unchanged.
 */
#include "game/persistence/XmlNodes.hpp"

#include <string>
#include <variant>

namespace game {
namespace {

// Splits off the path's first name.
std::string_view first(std::string_view& path) {
    // "position/x" returns "position" and leaves "x"; without a slash the whole name is returned
    // and the path becomes empty, which ends the callers' loops.
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return name;
}

}  // namespace

pugi::xml_node XmlNodes::Make(pugi::xml_node record, std::string_view path) {
    pugi::xml_node node = record;
    while (!path.empty()) {
        const std::string name(first(path));
        pugi::xml_node next = node.child(name.c_str());
        // An existing element is reused, so position/x and position/y share one position.
        node = next ? next : node.append_child(name.c_str());
    }
    return node;
}

pugi::xml_node XmlNodes::Find(pugi::xml_node record, std::string_view path) {
    pugi::xml_node node = record;
    while (node && !path.empty())
        node = node.child(std::string(first(path)).c_str());
    return node;
}

const char* XmlNodes::TypeName(const engine::KeyValueStore::Value& value) {
    if (std::holds_alternative<int32_t>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "text";
}

}  // namespace game
