#include "game/shop/ScaleTo.hpp"

#include "engine/Engine.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/shop/Move.hpp"

namespace game {

void ScaleTo::awake() {
    bindOperation("Delay", [this] { Delay(); });
}

void ScaleTo::onMouseUp() {
    if (TouchGuard::OverUi(engine()) || TouchGuard::Locked() || Move::Ended(gameObject())) return;
    // While the farm is busy (a panel up, something dragged) it only settles.
    if (!TouchGuard::Busy()) engine().tweens().scale(gameObject(), {kSwell, kSwell, kSwell}, kSeconds);
    invoke("Delay", kSettleAfter);
}

void ScaleTo::Delay() {
    engine().tweens().scale(gameObject(), {kRest, kRest, kRest}, kSeconds);
}

}  // namespace game
