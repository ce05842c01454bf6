#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Action.hpp"
#include "engine/core/Living.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

enum class LoopType { Restart, Yoyo };

// One running change of a value over time. Made by the TweenManager's factories, configured by
// chaining (tweens.move(...).setEase(Ease::Linear).onComplete(...)), and owned by the manager.
// A tween takes its start value when it first advances, in the frame after it was made.
class Tween {
  public:
    using Apply = std::function<void(float)>;

    Tween(double duration, Action begin, Apply apply, const Living* target, uint64_t createdFrame);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // loops < 0 repeats for ever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
        return *this;
    }
    Tween& setDelay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    Tween& onComplete(Action action) {
        onComplete_ = std::move(action);
        return *this;
    }
    Tween& onUpdate(Action action) {
        onUpdate_ = std::move(action);
        return *this;
    }
    Tween& setId(std::string id) {
        id_ = std::move(id);
        return *this;
    }

    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] double duration() const { return duration_; }
    // Duration of every loop together, or a negative value for endless loops.
    [[nodiscard]] double fullDuration() const;
    [[nodiscard]] bool isKilled() const { return killed_; }
    [[nodiscard]] bool targets(const Living& target) const { return target_ == &target; }
    [[nodiscard]] bool targetGone() const { return targetToken_ && !targetToken_->alive; }
    [[nodiscard]] uint64_t createdFrame() const { return createdFrame_; }

    // Ends the tween; with complete it first jumps to its end and its completion action runs.
    void kill(bool complete = false);

    // Moves the tween on; true once it has finished (its completion is then pending).
    virtual bool advance(double seconds);
    // Puts the tween at a time from its start (delay excluded), taking its start values if needed.
    virtual void seek(double position);
    [[nodiscard]] bool completionPending() const { return completionPending_; }
    void runCompletion();

  protected:
    void begin();
    void applyProgress(float eased);
    [[nodiscard]] float progressAt(double position) const;
    virtual void finishNow();
    // Counts the start delay off the seconds; false while the delay lasts.
    bool consumeDelay(double& seconds);

    double duration_;
    Action begin_;
    Apply apply_;
    const Living* target_;
    std::shared_ptr<LifeToken> targetToken_;
    uint64_t createdFrame_;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double delay_ = 0.0;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    bool begun_ = false;
    bool killed_ = false;
    bool completionPending_ = false;
    Action onComplete_;
    Action onUpdate_;
    std::string id_;
};

}  // namespace engine
