#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.hpp"

namespace engine {

class GameObject;

// How a running game is looked at from outside (play scripts, the state dump): named places on the
// screen ("targets") and sections of the state document. The game registers its own; the runner
// registers the ones every scene has. A game's script commands are rows of its module's table.
class Inspection {
  public:
    using Json = nlohmann::json;

    // Where a target lies on the screen, or why it cannot be used (missing, hidden).
    struct Place {
        std::optional<Vec2> screen;
        std::string problem;
        static Place at(Vec2 p) { return {p, {}}; }
        static Place missing(std::string_view target) {
            return {std::nullopt, "target " + std::string(target) + " does not exist"};
        }
        static Place hidden(std::string_view target) {
            return {std::nullopt, "target " + std::string(target) + " is hidden"};
        }
        // The point, if a pointer on a screen of that size can reach it.
        static Place onScreen(Vec2 p, Vec2 screenSize, std::string_view target) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                return {std::nullopt, "target " + std::string(target) + " is not a finite point"};
            }
            if (p.x < 0 || p.y < 0 || p.x >= screenSize.x || p.y >= screenSize.y) {
                return {std::nullopt, "target " + std::string(target) + " is off the screen"};
            }
            return at(p);
        }
    };
    // Resolves the part after "kind:" of a target; the whole target text comes along for messages.
    // The first shown user-interface control among the objects that bear a target's name: the middle of
    // its rectangle; missing when there are none, hidden when none of them shows.
    [[nodiscard]] static Place placeOfControl(const std::vector<GameObject*>& matches, Vec2 screenSize,
                                              std::string_view target);

    using TargetResolver = std::function<Place(std::string_view argument, std::string_view whole)>;
    using SectionWriter = std::function<void(Json& section)>;

    void addTarget(std::string kind, TargetResolver resolver) {
        targets_[std::move(kind)] = std::move(resolver);
    }
    void addSection(std::string name, SectionWriter writer) {
        sections_[std::move(name)].push_back(std::move(writer));
    }

    [[nodiscard]] Place resolve(std::string_view target) const;
    [[nodiscard]] Json state() const;

  private:
    std::map<std::string, TargetResolver, std::less<>> targets_;
    std::map<std::string, std::vector<SectionWriter>, std::less<>> sections_;
};

}  // namespace engine
