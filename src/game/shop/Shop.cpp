#include "game/shop/Shop.hpp"

#include "game/common/BaseScene.hpp"
#include "game/farm/TouchGuard.hpp"

namespace game {

void Shop::onMouseUpAsButton() {
    // Another popup's lock is left to the farm screen, which then opens nothing but may still close
    // the shop itself.
    if (press_.OverUi(engine()) || TouchGuard::RewardShowing()) return;
    if (screen != nullptr) screen->ShowShop();
}

}  // namespace game
