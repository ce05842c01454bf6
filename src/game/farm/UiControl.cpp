/*
 * Counts the open popups' locks, with isLockUI kept in step, and passes requests to close the shop
 * or the action panel on to their owners. Some time after start it also begins a new game if the
 * level is still 0.
 */
#include "game/farm/UiControl.hpp"

#include "engine/core/GameObject.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/ActionPanel.hpp"

namespace game {

void UiControl::Awake() {
    // start() invokes the operation by this same string, so the two must match.
    bindOperation("TheFirstInGame", [this] { TheFirstInGame(); });
}

void UiControl::start() {
    invoke("TheFirstInGame", kNewGameDelay);
}

void UiControl::AddLock() {
    ++locks_;
    isLockUI = true;
}

void UiControl::RemoveLock() {
    // A surplus call stops at zero, so the next AddLock still locks.
    if (locks_ > 0) --locks_;
    isLockUI = locks_ > 0;
}

void UiControl::ShowIsStack(std::string_view stack) {
    if (stack != "Plan") UnLockPlan();
}

void UiControl::MoveDownTabBar() {
    if (screen != nullptr) screen->CloseShop();
}

void UiControl::UnLockPlan() {
    if (ActionPanel* plan = ActionPanel::Instance()) plan->UnLock();
}

void UiControl::TheFirstInGame() {
    if (game != nullptr && game->level == 0) game->TheFirstInGame();
}

}  // namespace game
