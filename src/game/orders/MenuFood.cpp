/*
 * Shows the order popup when the touch guard allows it; without a scene the popup is skipped, yet
 * the action panel still closes.
 */
#include "game/orders/MenuFood.hpp"

#include "game/common/BaseScene.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

void MenuFood::OpenOrderBoard(engine::Engine& engine) {
    if (!TouchGuard::StoresMayOpen(engine)) return;
    if (BaseScene* scene = BaseScene::Instance()) scene->ShowPopupOrder();
    UiControl::UnLockPlan();
}

}  // namespace game
