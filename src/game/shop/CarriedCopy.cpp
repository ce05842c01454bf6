/*
 * Runs the life of a copy carried from the shop, from the card that creates it to the release that
 * ends it. Carry hands over the shop manager and raises the busy flag; from start on, each update
 * moves the copy under the finger and colours it by Blocked. On release the derived class's Drop
 * decides whether it is placed, Refused explains a failure, and End clears the flag and destroys
 * the copy in both cases.
 */
#include "game/shop/CarriedCopy.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/common/BaseScene.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {

void CarriedCopy::awake() {
    current_ = this;
}

void CarriedCopy::Carry(BuyItemManager* shop, UiControl* busy) {
    buy = shop;
    ui = busy;
    SetBusy(true);
}

void CarriedCopy::SetBusy(bool busy) const {
    if (ui != nullptr) ui->isCheckUI = busy;
}

void CarriedCopy::start() {
    animator = gameObject().getComponent<engine::Animator>();
    state = true;
    Follow();
}

void CarriedCopy::onDestroy() {
    // A newer copy may already have registered itself in awake, so the shared reference is cleared
    // only while it still points at this one.
    if (current_.get() == this) current_.reset();
}

engine::ContactArea* CarriedCopy::Area() const {
    return gameObject().getComponent<engine::ContactArea>();
}

engine::Vec2 CarriedCopy::OnFarm() const {
    const engine::Vec2 at = transform().position().xy();
    return buy != nullptr ? buy->ToFarm(at) : at;
}

void CarriedCopy::Notice(const std::string& text) const {
    if (buy != nullptr && buy->gameScene != nullptr) buy->gameScene->ShowNotifiSystem(text);
}

void CarriedCopy::Celebrate(const engine::GameObject& placed) const {
    engine::GameObject* show = engine().templates().instantiate(kPlacedEffect, placed.transform().position());
    if (show == nullptr) return;
    engine::TweenManager& tweens = engine().tweens();
    // The coin that floats off fades on its way.
    if (engine::GameObject* coin = show->findChild("Coin")) {
        if (auto* picture = coin->getComponent<engine::SpriteRenderer>()) tweens.fade(*picture, 0.0F, 1.0);
    }
    // The effect may be gone before the 2.4 seconds are over, so the callback holds a reference
    // and checks it instead of keeping a bare pointer.
    tweens.delayedCall(show, kPlacedSeconds, [ref = engine::Ref<engine::GameObject>(show)] {
        if (engine::GameObject* o = ref.get()) o->destroy();
    });
}

void CarriedCopy::Follow() {
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return;
    const engine::Vec2 finger = camera->screenToWorld(engine().input().pointerPosition(), engine().screen());
    // Only x and y come from the finger; the copy keeps its own z.
    transform().setPosition({finger.x, finger.y, transform().position().z});
}

void CarriedCopy::update() {
    if (!state) return;
    Follow();
    // Asked once per frame after the move, so the copy and its footprint are coloured from the
    // same answer for the current place.
    const bool blocked = Blocked();
    if (auto* picture = gameObject().getComponent<engine::SpriteRenderer>())
        picture->color = blocked ? kRefusedTint : engine::Color::white();
    ShowFootprint(blocked);
    // Carrying goes on only while the pointer is held and no release is reported. A hold that
    // vanishes without a release also ends it, so the copy cannot stay stuck with the farm busy.
    if (!engine().input().pointerUp() && engine().input().pointerHeld()) return;
    isMouseUp = true;
    // Let go over the interface, or with a popup opened meanwhile (the back key), the copy never
    // reached the farm.
    if (TouchGuard::OverUi(engine()) || TouchGuard::Locked() || !Drop()) Refused();
    End();
}

void CarriedCopy::ShowFootprint(bool blocked) const {
    const engine::GameObject* foot = gameObject().findChild(kFootprint);
    if (auto* picture = foot != nullptr ? foot->getComponent<engine::SpriteRenderer>() : nullptr)
        picture->color = blocked ? kTakenGround : kFreeGround;
}

void CarriedCopy::End() {
    // With state false, any update that still reaches the copy returns at once and cannot drop,
    // and so pay, a second time.
    state = false;
    SetBusy(false);
    gameObject().destroy();
}

}  // namespace game
