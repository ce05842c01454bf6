// Compiled with the engine's include paths by the layers test, and must fail on its second line: the
// engine's own header is found, the game's is not.
#include "engine/Engine.hpp"
#include "game/TillhavenGame.hpp"
