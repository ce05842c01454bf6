/*
 * Joins relative asset paths to the root folder and reads the files as text, with a size limit.
 */
#include "engine/scene/Assets.hpp"

#include "engine/services/PlainFile.hpp"

namespace engine {

std::optional<std::filesystem::path> Assets::resolve(std::string_view relative) const {
    const std::filesystem::path rel(relative);
    if (rel.empty() || rel.is_absolute()) return std::nullopt;
    // Any ".." part is refused, even in "a/../b", which would stay inside the folder.
    for (const auto& part : rel) {
        if (part == "..") return std::nullopt;
    }
    return root_ / rel;
}

std::optional<std::string> Assets::readText(std::string_view relative, std::string& text) const {
    text.clear();
    const auto path = resolve(relative);
    if (!path) return std::string("its path does not lie within the assets folder");
    return PlainFile::read(*path, kMaxBytes, text);
}

}  // namespace engine
