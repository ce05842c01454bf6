// Compiled with the game's include paths by the layers test, and must fail on its second line: the
// game's own header is found, the front end's is not.
#include "frontend/GameWindow.hpp"
#include "game/TillhavenGame.hpp"
