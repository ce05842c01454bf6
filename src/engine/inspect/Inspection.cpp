/*
 * Finds where named targets lie on the screen and builds the state document. A target's text
 * selects a registered resolver by its leading kind, and the resolver answers with a point or a
 * problem text; the state is put together by running the registered section writers.
 */
#include "engine/inspect/Inspection.hpp"

#include <cctype>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

Inspection::Place Inspection::resolve(std::string_view target) const {
    // The longest registered kind that the target starts with, followed by ':' (or the whole target).
    const TargetResolver* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [kind, resolver] : targets_) {
        // A target shorter than the kind fails here too, which keeps the index below in range.
        if (kind.size() < bestLength || target.substr(0, kind.size()) != kind) continue;
        // A word kind ("stone") is followed by ':'; a sign kind ("@") by its argument directly.
        const bool word = std::isalnum(static_cast<unsigned char>(kind.back())) != 0;
        // Keeps the kind "stone" from matching "stones:3".
        if (word && target.size() != kind.size() && target[kind.size()] != ':') continue;
        best = &resolver;
        bestLength = kind.size();
    }
    if (best == nullptr) return Place::missing(target);
    std::string_view argument = target.substr(bestLength);
    // "stone:3" passes on "3" and plain "stone" an empty argument, while a sign kind keeps a colon
    // that follows it.
    if (!argument.empty() && argument.front() == ':' &&
        std::isalnum(static_cast<unsigned char>(target[bestLength - 1])) != 0) {
        argument.remove_prefix(1);
    }
    return (*best)(argument, target);
}

Inspection::Place Inspection::placeOfControl(const std::vector<GameObject*>& matches, Vec2 screenSize,
                                             std::string_view target) {
    if (matches.empty()) return Place::missing(target);
    for (const GameObject* o : matches) {
        const auto* rect = o->getComponent<RectTransform>();
        // The first active control decides, even if its centre turns out to be off the screen.
        if (o->activeInHierarchy() && rect != nullptr)
            return Place::onScreen(rect->screenCentre(), screenSize, target);
    }
    return Place::hidden(target);
}

Inspection::Json Inspection::state() const {
    Json doc = Json::object();
    for (const auto& [name, writers] : sections_) {
        // Writers registered under one name share this section and run in order of registration,
        // so a later one can overwrite an earlier one's keys.
        Json& section = doc[name];
        for (const SectionWriter& w : writers)
            w(section);
    }
    return doc;
}

}  // namespace engine
