#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

class TweenManager;

// Tweens and callbacks on one timeline: appended ones follow each other, joined ones run beside the
// one appended last. Loops restart the whole timeline.
class Sequence final : public Tween {
  public:
    Sequence(TweenManager& manager, const Living* target, uint64_t createdFrame);

    // The tween is taken over from the manager.
    Sequence& append(Tween& tween);
    Sequence& join(Tween& tween);
    Sequence& appendInterval(double seconds);
    Sequence& appendCallback(Action callback);

    bool advance(double seconds) override;
    void seek(double position) override;

  protected:
    void finishNow() override;

  private:
    struct Item {
        double at;
        std::unique_ptr<Tween> tween;
        Action callback;
    };

    void add(double at, std::unique_ptr<Tween> tween);
    void fireCallbacks(double from, double to, bool includeStart);

    TweenManager& manager_;
    std::vector<Item> items_;
    double lastStart_ = 0.0;
    bool advanced_ = false;
};

}  // namespace engine
