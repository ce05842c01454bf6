#include "game/orders/MenuFood.hpp"

#include "game/common/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"
#include "game/screens/GameScene.hpp"

namespace game {

void MenuFood::OpenOrderBoard(engine::Engine& engine) {
    if (!TouchGuard::StoresMayOpen(engine)) return;
    if (GameScene* scene = GameScene::Instance()) scene->ShowPopupOrder();
    UiControl::UnLockPlan();
}

}  // namespace game
