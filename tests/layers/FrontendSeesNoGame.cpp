// Compiled with the front end's include paths by the layers test, and must fail on its second line:
// the front end's own header is found, the game's is not.
#include "frontend/GameWindow.hpp"
#include "game/TillhavenGame.hpp"
