// Compiled with the parts floor's include paths by the layers test, and must fail on its second
// include: the floor's own header is found, the header of a floor above it is not.
#include "game/farm/UiControl.hpp"
// Out of reach:
#include "game/persistence/Save.hpp"
