#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/math/Vec3.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class FrameTime;
class GameObject;
class Log;
class ParticleEmitter;
class RectTransform;
class SceneLight;
class SpriteRenderer;
class UiGraphic;

// Owns the running tweens and advances them once a frame, then runs the completion actions of the
// ones that finished, in the order the tweens were made. A tween whose target is destroyed ends
// silently.
class TweenManager {
  public:
    TweenManager(const FrameTime& time, Log& log) : time_(time), log_(log) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // Moves in world space; the path move goes through the points from where the object is, at an
    // even speed along the whole path.
    Tween& move(GameObject& object, Vec3 to, double duration);
    Tween& moveLocal(GameObject& object, Vec3 to, double duration);
    Tween& moveX(GameObject& object, float x, double duration);
    Tween& moveY(GameObject& object, float y, double duration);
    Tween& movePath(GameObject& object, std::vector<Vec3> points, double duration);
    // The same through points given in the parent's space, so the path moves with the parent.
    Tween& movePathLocal(GameObject& object, std::vector<Vec3> points, double duration);
    // Turns about the screen axis, the shorter way round, to the angle in degrees.
    Tween& rotate(GameObject& object, float degrees, double duration);
    Tween& scale(GameObject& object, Vec3 to, double duration);
    Tween& scaleX(GameObject& object, float x, double duration);
    Tween& scaleY(GameObject& object, float y, double duration);
    Tween& fade(SpriteRenderer& renderer, float alpha, double duration);
    Tween& fade(UiGraphic& graphic, float alpha, double duration);
    Tween& color(SpriteRenderer& renderer, Color to, double duration);
    Tween& anchorPosition(RectTransform& rect, Vec2 to, double duration);
    Tween& anchorPositionX(RectTransform& rect, float x, double duration);
    Tween& anchorPositionY(RectTransform& rect, float y, double duration);
    Tween& lightIntensity(SceneLight& light, float to, double duration);
    Tween& particleAlpha(ParticleEmitter& emitter, float alpha, double duration);
    // A number from `from` to `to`, handed to the setter; ends with its owner.
    Tween& value(const Living& owner, float from, float to, double duration,
                 std::function<void(float)> setter);
    // An action after a delay, as a tween (it can be killed by id like the others).
    Tween& delayedCall(const Living* owner, double delay, Action action);
    Sequence& sequence(const Living* target = nullptr);

    // A general tween: begin takes the start values, apply sets the value for eased progress 0..1.
    Tween& create(double duration, Action begin, Tween::Apply apply, const Living* target);

    // Kill by id or by target; with complete they jump to their end and complete. The count killed.
    int kill(std::string_view id, bool complete = false);
    int killTarget(const Living& target, bool complete = false);
    [[nodiscard]] bool isTweening(const Living& target) const;
    [[nodiscard]] size_t count() const { return tweens_.size(); }

    void run();

    // Takes a tween out of the manager (a sequence takes its parts this way).
    std::unique_ptr<Tween> adopt(Tween& tween);

  private:
    // Held while the list is walked: a tween taken into a sequence meanwhile leaves an empty slot
    // instead of moving the others, and the slots go when the outermost walk ends.
    class Walk {
      public:
        explicit Walk(TweenManager& manager);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

      private:
        TweenManager& manager_;
    };

    void advanceAll();
    void completeAll();
    Tween& add(std::unique_ptr<Tween> tween);
    Tween& pathMove(GameObject& object, std::vector<Vec3> points, double duration, bool local);
    template <class T, class Get, class Set>
    Tween& property(const Living& target, T to, double duration, Get get, Set set);

    const FrameTime& time_;
    Log& log_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    int walking_ = 0;
};

}  // namespace engine
