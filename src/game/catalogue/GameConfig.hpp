#pragma once

#include <string_view>

namespace game {

// The names of the three scenes.
struct GameConfig {
    static constexpr std::string_view SplashScene = "Splash";
    static constexpr std::string_view LobbyScene = "Menu";
    static constexpr std::string_view GameScene = "Tillhaven";
};

}  // namespace game
