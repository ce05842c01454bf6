/*
 * Gives popups their shared machinery: a lock on the farm, tween helpers, named handlers and the
 * entry and exit moves. Open takes one lock and Close or destruction returns it, with holdsLock_
 * keeping the two in balance. PlayExit raises closing_ until its move ends, and PlayEntry cancels
 * a running exit before it starts its own move. The RunAni helpers tie the end of a move to a
 * handler looked up by name.
 */
#include "game/popups/DialogHandler.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

// Both members are filled only when empty, so a rectangle set earlier and handlers added before
// awake are kept.
void DialogHandler::awake() {
    if (!rectTransform) rectTransform = gameObject().getComponent<engine::RectTransform>();
    if (!listHandler) listHandler = std::make_unique<std::map<std::string, HandlerEvent, std::less<>>>();
}

void DialogHandler::Open() {
    // A popup opened again while open still holds one lock.
    if (holdsLock_) return;
    // The flag is set only once a UiControl is found, so a lock that was never taken is never
    // returned.
    UiControl* ui = UiControl::Instance();
    if (ui == nullptr) return;
    holdsLock_ = true;
    ui->AddLock();
}

void DialogHandler::Close() {
    ReleaseLock();
}

bool DialogHandler::IsOpen() const {
    return gameObject().activeInHierarchy() && !closing_;
}

// The accepting action is cleared before Close, because an exit that ends in RunCallbacks would
// otherwise still run it. The cancel action is left in place.
void DialogHandler::Refuse() {
    _okCallback = nullptr;
    Close();
}

// Clearing the flag makes a second call do nothing: Close followed by onDestroy gives back one
// lock, not two.
void DialogHandler::ReleaseLock() {
    if (!holdsLock_) return;
    holdsLock_ = false;
    if (UiControl* ui = UiControl::Instance()) ui->RemoveLock();
}

void DialogHandler::onDestroy() {
    ReleaseLock();
}

void DialogHandler::RunScale(float end, float duration, engine::Action action) {
    engine::Tween& t = engine().tweens().scale(gameObject(), {end, end, end}, duration);
    if (action) t.onComplete(std::move(action));
}

void DialogHandler::RunScaleY(float end, float duration, engine::Action action) {
    engine::Tween& t = engine().tweens().scaleY(gameObject(), end, duration);
    if (action) t.onComplete(std::move(action));
}

// Without a rectangle nothing moves and the action is dropped, not run. The X and Y variants do
// the same.
void DialogHandler::RunAnimation(engine::Vec2 end, float duration, engine::Action action) {
    engine::RectTransform* rect = rectTransform.get();
    if (rect == nullptr) return;
    engine::Tween& t = engine().tweens().anchorPosition(*rect, end, duration);
    if (action) t.onComplete(std::move(action));
}

void DialogHandler::RunAnimationX(float end, float duration, engine::Action action) {
    engine::RectTransform* rect = rectTransform.get();
    if (rect == nullptr) return;
    engine::Tween& t = engine().tweens().anchorPositionX(*rect, end, duration);
    if (action) t.onComplete(std::move(action));
}

void DialogHandler::RunAnimationY(float end, float duration, engine::Action action) {
    engine::RectTransform* rect = rectTransform.get();
    if (rect == nullptr) return;
    engine::Tween& t = engine().tweens().anchorPositionY(*rect, end, duration);
    if (action) t.onComplete(std::move(action));
}

// The key is looked up when the move ends, not when it starts, so a handler added or removed
// meanwhile counts. An empty key gives an empty action, and the move then gets no completion.
engine::Action DialogHandler::completionRunning(const std::string& key) {
    if (key.empty()) return {};
    return [self = engine::Ref<DialogHandler>(this), key] {
        if (DialogHandler* d = self.get()) d->Run(key);
    };
}

void DialogHandler::RunAni(engine::Vec2 end, float duration, const std::string& key) {
    RunAnimation(end, duration, completionRunning(key));
}

void DialogHandler::RunAniX(float end, float duration, const std::string& key) {
    RunAnimationX(end, duration, completionRunning(key));
}

void DialogHandler::RunAniY(float end, float duration, const std::string& key) {
    RunAnimationY(end, duration, completionRunning(key));
}

bool DialogHandler::AddAction(HandlerEvent handler) {
    if (!listHandler) listHandler = std::make_unique<std::map<std::string, HandlerEvent, std::less<>>>();
    if (listHandler->contains(handler.name)) {
        engine().log().error("a handler named " + handler.name + " is already registered on " + objectName());
        return false;
    }
    // The key is copied out first, since the handler that holds the name is itself moved into the
    // map.
    std::string name = handler.name;
    listHandler->emplace(std::move(name), std::move(handler));
    return true;
}

void DialogHandler::RemoveAction(const HandlerEvent& handler) {
    if (listHandler) listHandler->erase(handler.name);
}

void DialogHandler::Run(const std::string& key) {
    if (!listHandler) return;
    const auto it = listHandler->find(key);
    if (it == listHandler->end() || !it->second.call) return;
    // Runs a copy, as the handler may remove itself through RemoveAction and so destroy the stored
    // function during its own call.
    const engine::Action call = it->second.call;
    call();
}

void DialogHandler::ShowWithContainer() {
    if (engine::GameObject* container = gameObject().parent()) container->setActive(true);
    gameObject().setActive(true);
}

void DialogHandler::HideWithContainer() {
    gameObject().setActive(false);
    if (engine::GameObject* container = gameObject().parent()) container->setActive(false);
}

void DialogHandler::PlayEntry(Style style) {
    // An exit move still running would finish (and hide) the popup that is opening again.
    engine().tweens().killTarget(gameObject());
    // Scale moves are started on the game object and position moves on the rectangle, so both
    // targets have to be cleared.
    if (engine::RectTransform* rect = rectTransform.get()) engine().tweens().killTarget(*rect);
    // A cancelled exit does not get to reset this itself. Left true, it would keep IsOpen false
    // and make the next PlayExit return at once.
    closing_ = false;
    switch (style) {
        case Style::Slide:
        case Style::ShortSlide:
            RunAnimationY(0.0F, kMoveSeconds);
            break;
        case Style::Pop:
            RunScale(1.0F, kMoveSeconds);
            break;
        case Style::Instant:
            break;
    }
}

void DialogHandler::PlayExit(Style style, engine::Action finish) {
    if (closing_) return;
    closing_ = true;
    // Wraps the caller's action so that closing_ drops before it runs; an action that reopens the
    // popup and closes it again then gets a fresh exit. The capture takes over the old action
    // before the variable receives the new one. With the instant style all this happens before
    // PlayExit returns.
    finish = [this, finish = std::move(finish)] {
        closing_ = false;
        if (finish) finish();
    };
    switch (style) {
        case Style::Slide:
            RunAnimationY(2000.0F, kMoveSeconds, std::move(finish));
            break;
        case Style::ShortSlide:
            RunAnimationY(1500.0F, kMoveSeconds, std::move(finish));
            break;
        case Style::Pop:
            RunScale(0.0F, kMoveSeconds, std::move(finish));
            break;
        case Style::Instant:
            if (finish) finish();
            break;
    }
}

void DialogHandler::RunCallbacks(bool withCancel) {
    // Either action may reopen this popup and set new actions; run the ones that were set.
    const engine::Action ok = _okCallback;
    const engine::Action cancel = _cancelCallback;
    if (ok) ok();
    if (withCancel && cancel) cancel();
}

}  // namespace game
