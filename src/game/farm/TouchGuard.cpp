/*
 * Answers whether a touch may act, from the engine's pointer test and UiControl's flags; with no
 * UiControl, Locked and Busy are both false.
 */
#include "game/farm/TouchGuard.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

bool TouchGuard::OverUi(engine::Engine& engine) {
    return engine.ui().isPointerOverUi();
}

bool TouchGuard::Locked() {
    const UiControl* ui = UiControl::Instance();
    return ui != nullptr && ui->isLockUI;
}

bool TouchGuard::Busy() {
    const UiControl* ui = UiControl::Instance();
    return ui != nullptr && ui->isCheckUI;
}

bool TouchGuard::RewardShowing() {
    return UiControl::isShowReward;
}

// Busy is not asked here, so a farm interaction in progress does not keep the stores shut.
bool TouchGuard::StoresMayOpen(engine::Engine& engine) {
    return !RewardShowing() && !OverUi(engine) && !Locked();
}

}  // namespace game
