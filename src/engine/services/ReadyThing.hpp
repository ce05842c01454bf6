#pragma once

#include <string>

namespace engine {

// Something of the game that is done and waits for the player, as the desktop is told of it: a stable
// id (the same thing keeps it while it waits) and the line that says it.
struct ReadyThing {
    std::string id;
    std::string text;
};

}  // namespace engine
