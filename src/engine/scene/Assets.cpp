/*
 * Reads whole files below a root folder; a refused path and a file that cannot be opened both give
 * nullopt.
 */
#include "engine/scene/Assets.hpp"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::filesystem::path> Assets::resolve(std::string_view relative) const {
    const std::filesystem::path rel(relative);
    if (rel.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel) {
        // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
        if (part == "..") return std::nullopt;
    }
    return root_ / rel;
}

std::optional<std::string> Assets::readText(std::string_view relative) const {
    const auto path = resolve(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
