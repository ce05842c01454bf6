#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Action.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

// The base of every popup: its rectangle, the actions its opener sets, a registry of named handlers,
// the entry and exit moves, and the rule that an open popup locks the farm against touches.
class DialogHandler : public engine::Component {
  public:
    struct HandlerEvent {
        std::string name;
        engine::Action call;
    };

    // How a popup comes and goes.
    enum class Style {
        Slide,       // down to y 0 in 0.3 s; out to y 2000
        ShortSlide,  // down to y 0 in 0.3 s; out to y 1500
        Pop,         // scale to 1 in 0.3 s; out to scale 0
        Instant,     // no move; hidden at once
    };
    static constexpr float kMoveSeconds = 0.3F;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Action _okCallback;
    engine::Action _cancelCallback;
    std::unique_ptr<std::map<std::string, HandlerEvent, std::less<>>> listHandler;

    // Base: the popup takes its lock of the farm (UiControl counts them). Popups fill their content and
    // play their entry move first.
    virtual void Open();
    // Base: the popup lets its lock go; the farm stays locked while another popup holds one. Popups
    // play their exit move (with their Finish at its end) first.
    virtual void Close();
    // What the popup's refusing button does (no, close, quit): by default it forgets the accepting action
    // and closes. The back key refuses the topmost popup.
    virtual void Refuse();

    void RunScale(float end, float duration, engine::Action action = {});
    void RunScaleY(float end, float duration, engine::Action action = {});
    void RunAnimation(engine::Vec2 end, float duration, engine::Action action = {});
    void RunAnimationX(float end, float duration, engine::Action action = {});
    void RunAnimationY(float end, float duration, engine::Action action = {});
    void RunAni(engine::Vec2 end, float duration, const std::string& key);
    void RunAniX(float end, float duration, const std::string& key);
    void RunAniY(float end, float duration, const std::string& key);

    // A second handler of the same name is refused (with a logged error); the first stays.
    bool AddAction(HandlerEvent handler);
    void RemoveAction(const HandlerEvent& handler);
    void Run(const std::string& key);

    // Shown and not on its way out: a popup whose exit move runs stands in no other's way.
    [[nodiscard]] bool IsOpen() const;

    // The opener's side: show the popup's container, then the popup.
    void ShowWithContainer();
    // Finish's first step: hide the popup, then its container.
    void HideWithContainer();

    void awake() override;
    void onDestroy() override;

  protected:
    void PlayEntry(Style style);
    // The exit move of the style, ending in `finish`; the instant style hides at once and then finishes.
    void PlayExit(Style style, engine::Action finish);
    // Runs _okCallback, then (when the popup uses it) _cancelCallback, as Finish does.
    void RunCallbacks(bool withCancel);

    // True from the start of the exit move until Finish: a second close meanwhile is ignored, so a
    // double tap cannot run the popup's actions twice.
    [[nodiscard]] bool closing() const { return closing_; }

  private:
    [[nodiscard]] engine::Action completionRunning(const std::string& key);

    void ReleaseLock();

    bool closing_ = false;
    bool holdsLock_ = false;
};

}  // namespace game
