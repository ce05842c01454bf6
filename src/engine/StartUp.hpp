#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace engine {

// What a run of the game starts with, as the command line asked for it: the same for the window and
// for the headless runner, handed from the command line through the host to the engine whole.
struct StartUp {
    // The seed of every random draw, so a run repeats exactly.
    uint64_t seed = 0;
    std::filesystem::path assetsDir;
    // The screen the game lays itself out on.
    int screenWidth = 1280;
    int screenHeight = 720;
    // The language the player asked for ("vi"); empty: the desktop's locale says.
    std::string language;
    // Features of the game that the player turned off (by name, for example "autosave"); the engine
    // only keeps the names, the game asks for its own.
    std::set<std::string, std::less<>> switchedOff;
};

}  // namespace engine
