/*
 * Passes a touch on to the scene's order popup once the touch guard allows it.
 */
#include "game/orders/MenuFood.hpp"

#include "game/core/GameScene.hpp"
#include "game/core/TouchGuard.hpp"
#include "game/core/UiControl.hpp"

namespace game {

void MenuFood::OpenOrderBoard(engine::Engine& engine) {
    if (!TouchGuard::StoresMayOpen(engine)) return;
    if (GameScene* scene = GameScene::Instance()) scene->ShowPopupOrder();
    // Runs even when there is no scene, since the null test covers the popup call alone.
    UiControl::UnLockPlan();
}

}  // namespace game
