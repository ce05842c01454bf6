/*
 * Builds tweens as pairs of closures and steps them each frame. The factories mostly go through
 * property(), whose begin closure reads the start value and whose apply closure writes the blend;
 * create() stamps the current frame and stores the tween. run() advances the older tweens first,
 * then runs the pending completions, then drops what has ended. Game code called on the way may
 * add, kill or adopt tweens, so the list is walked by index under a Walk, which keeps the places
 * fixed.
 */
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Guard.hpp"
#include "engine/time/FrameTime.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiGraphic.hpp"

namespace engine {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return Vec2::lerp(a, b, t);
}
Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return Vec3::lerp(a, b, t);
}
Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Start values live with the tween's closures.
template <class T>
std::shared_ptr<T> slot() {
    // Shared because begin and apply are separate closures: what the first stores, the second must
    // see.
    return std::make_shared<T>();
}

}  // namespace

TweenManager::~TweenManager() = default;

Tween& TweenManager::add(std::unique_ptr<Tween> tween) {
    // The reference outlives growth of the list, since the vector moves only the owning pointers
    // and not the tweens. It lasts until the tween is dropped from the list or destroyed by
    // whoever adopted it.
    Tween& ref = *tween;
    tweens_.push_back(std::move(tween));
    return ref;
}

Tween& TweenManager::create(double duration, Action begin, Tween::Apply apply, const Living* target) {
    return add(std::make_unique<Tween>(duration, std::move(begin), std::move(apply), target, time_.frame()));
}

// A value read through `get` when the tween starts and written through `set`, ending exactly at `to`.
template <class T, class Get, class Set>
Tween& TweenManager::property(const Living& target, T to, double duration, Get get, Set set) {
    // Filled by the begin closure at the first seek, not here, so a tween with a delay starts from
    // the value found when the delay is over.
    auto from = slot<T>();
    return create(
        duration, [from, get] { *from = get(); },
        [from, set, to](float e) { set(e >= 1.0F ? to : lerp(*from, to, e)); }, &target);
}

Sequence& TweenManager::sequence(const Living* target) {
    auto s = std::make_unique<Sequence>(*this, target, time_.frame());
    Sequence& ref = *s;
    // Stored directly rather than through add(), which would return a plain Tween reference and
    // lose the Sequence type needed for appending.
    tweens_.push_back(std::move(s));
    return ref;
}

std::unique_ptr<Tween> TweenManager::adopt(Tween& tween) {
    const auto it =
        std::find_if(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t.get() == &tween; });
    // Null means the manager does not own this tween, for example because it was adopted before.
    if (it == tweens_.end()) return nullptr;
    std::unique_ptr<Tween> owned = std::move(*it);
    // While the list is walked it keeps its places: the empty slot goes when the walk ends.
    if (walking_ == 0) tweens_.erase(it);
    return owned;
}

Tween& TweenManager::move(GameObject& object, Vec3 to, double duration) {
    // The closures keep a raw pointer into the object; passing the object as the target lets the
    // tween stop writing once it is destroyed.
    Transform* t = &object.transform();
    return property(
        object, to, duration, [t] { return t->position(); }, [t](Vec3 p) { t->setPosition(p); });
}

Tween& TweenManager::moveLocal(GameObject& object, Vec3 to, double duration) {
    Transform* t = &object.transform();
    return property(
        object, to, duration, [t] { return t->localPosition(); }, [t](Vec3 p) { t->setLocalPosition(p); });
}

Tween& TweenManager::moveX(GameObject& object, float x, double duration) {
    Transform* t = &object.transform();
    return property(
        object, x, duration, [t] { return t->position().x; },
        [t](float v) {
            // The position is read afresh at each step so that only x is replaced; a moveY running
            // beside it, or other code moving y and z, keeps its effect.
            Vec3 p = t->position();
            p.x = v;
            t->setPosition(p);
        });
}

Tween& TweenManager::moveY(GameObject& object, float y, double duration) {
    Transform* t = &object.transform();
    return property(
        object, y, duration, [t] { return t->position().y; },
        [t](float v) {
            // Only y is replaced, so this can run together with moveX on the same object.
            Vec3 p = t->position();
            p.y = v;
            t->setPosition(p);
        });
}

Tween& TweenManager::movePath(GameObject& object, std::vector<Vec3> points, double duration) {
    return pathMove(object, std::move(points), duration, false);
}

Tween& TweenManager::movePathLocal(GameObject& object, std::vector<Vec3> points, double duration) {
    return pathMove(object, std::move(points), duration, true);
}

// Shared by both path moves; `local` chooses the space for reading the start as well as for
// placing, so the given points must be in that same space.
Tween& TweenManager::pathMove(GameObject& object, std::vector<Vec3> points, double duration, bool local) {
    struct Path {
        std::vector<Vec3> points;
        std::vector<float> lengths;  // cumulative, one per point
    };
    auto path = slot<Path>();
    Transform* t = &object.transform();
    auto waypoints = std::make_shared<std::vector<Vec3>>(std::move(points));
    return create(
        duration,
        [path, t, waypoints, local] {
            // The path is built when the tween begins, with the object's place at that moment as
            // the first point. Lengths are running totals: points at x = 0, 3 and 4 give 0, 3 and
            // 4.
            path->points.clear();
            path->points.push_back(local ? t->localPosition() : t->position());
            path->points.insert(path->points.end(), waypoints->begin(), waypoints->end());
            path->lengths.assign(1, 0.0F);
            for (size_t i = 1; i < path->points.size(); ++i) {
                path->lengths.push_back(path->lengths.back() +
                                        Vec3::distance(path->points[i - 1], path->points[i]));
            }
        },
        [path, t, local](float e) {
            if (path->points.empty()) return;
            const auto place = [t, local](Vec3 p) { local ? t->setLocalPosition(p) : t->setPosition(p); };
            const float total = path->lengths.back();
            // A total of zero means no points were given or they all coincide with the start.
            // Leaving here also ensures at least two points for the segment search below.
            if (e >= 1.0F || total <= 0.0F) {
                place(path->points.back());
                return;
            }
            // Progress is measured in distance, not in points. With lengths 0, 3 and 4, progress
            // 0.875 is distance 3.5, which falls halfway along the second segment.
            const float at = e * total;
            size_t i = 1;
            // The bound stops the search at the last segment even if rounding puts the distance
            // past its end.
            while (i + 1 < path->points.size() && path->lengths[i] < at)
                ++i;
            const float segment = path->lengths[i] - path->lengths[i - 1];
            // Repeated points make a segment of zero length; using its end avoids dividing by
            // zero.
            const float u = segment > 0.0F ? (at - path->lengths[i - 1]) / segment : 1.0F;
            place(Vec3::lerp(path->points[i - 1], path->points[i], u));
        },
        &object);
}

Tween& TweenManager::rotate(GameObject& object, float degrees, double duration) {
    auto from = slot<float>();
    auto turn = slot<float>();
    Transform* t = &object.transform();
    return create(
        duration,
        [from, turn, t, degrees] {
            *from = t->rotation();
            // fmod keeps the sign and leaves a value between -360 and 360, which one correction
            // brings within half a turn. From 350 to 10 the difference is -340, corrected to 20,
            // so the object turns on through 360. The final step then sets the requested angle
            // itself, 10 and not 370.
            float d = std::fmod(degrees - *from, 360.0F);
            if (d > 180.0F) d -= 360.0F;
            if (d < -180.0F) d += 360.0F;
            *turn = d;
        },
        [from, turn, t, degrees](float e) { t->setRotation(e >= 1.0F ? degrees : *from + *turn * e); },
        &object);
}

Tween& TweenManager::scale(GameObject& object, Vec3 to, double duration) {
    Transform* t = &object.transform();
    return property(
        object, to, duration, [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); });
}

Tween& TweenManager::scaleX(GameObject& object, float x, double duration) {
    Transform* t = &object.transform();
    return property(
        object, x, duration, [t] { return t->localScale().x; },
        [t](float v) {
            // Reads the whole scale again so that y and z keep whatever value they have by now.
            Vec3 s = t->localScale();
            s.x = v;
            t->setLocalScale(s);
        });
}

Tween& TweenManager::scaleY(GameObject& object, float y, double duration) {
    Transform* t = &object.transform();
    return property(
        object, y, duration, [t] { return t->localScale().y; },
        [t](float v) {
            // Replaces y alone, so it can run beside scaleX.
            Vec3 s = t->localScale();
            s.y = v;
            t->setLocalScale(s);
        });
}

Tween& TweenManager::fade(SpriteRenderer& renderer, float alpha, double duration) {
    SpriteRenderer* r = &renderer;
    // Only alpha is written; the red, green and blue set by other code stay as they are.
    return property(
        renderer, alpha, duration, [r] { return r->color.a; }, [r](float a) { r->color.a = a; });
}

Tween& TweenManager::fade(UiGraphic& graphic, float alpha, double duration) {
    UiGraphic* g = &graphic;
    return property(
        graphic, alpha, duration, [g] { return g->color.a; }, [g](float a) { g->color.a = a; });
}

Tween& TweenManager::color(SpriteRenderer& renderer, Color to, double duration) {
    SpriteRenderer* r = &renderer;
    // Blends all four channels, alpha included, so it competes with a fade on the same renderer:
    // the later write in a frame wins.
    return property(
        renderer, to, duration, [r] { return r->color; }, [r](Color c) { r->color = c; });
}

Tween& TweenManager::anchorPosition(RectTransform& rect, Vec2 to, double duration) {
    RectTransform* r = &rect;
    return property(
        rect, to, duration, [r] { return r->anchoredPosition; }, [r](Vec2 p) { r->anchoredPosition = p; });
}

Tween& TweenManager::anchorPositionX(RectTransform& rect, float x, double duration) {
    RectTransform* r = &rect;
    // Touches one axis only, leaving the other free for anchorPositionY or a direct change.
    return property(
        rect, x, duration, [r] { return r->anchoredPosition.x; },
        [r](float v) { r->anchoredPosition.x = v; });
}

Tween& TweenManager::anchorPositionY(RectTransform& rect, float y, double duration) {
    RectTransform* r = &rect;
    return property(
        rect, y, duration, [r] { return r->anchoredPosition.y; },
        [r](float v) { r->anchoredPosition.y = v; });
}

Tween& TweenManager::lightIntensity(SceneLight& light, float to, double duration) {
    SceneLight* l = &light;
    return property(
        light, to, duration, [l] { return l->intensity; }, [l](float v) { l->intensity = v; });
}

Tween& TweenManager::particleAlpha(ParticleEmitter& emitter, float alpha, double duration) {
    ParticleEmitter* p = &emitter;
    return property(
        emitter, alpha, duration, [p] { return p->startColor.a; }, [p](float a) { p->startColor.a = a; });
}

Tween& TweenManager::value(const Living& owner, float from, float to, double duration,
                           std::function<void(float)> setter) {
    // There is no begin closure because the start is given by the caller rather than read from the
    // owner.
    return create(
        duration, nullptr,
        [from, to, setter = std::move(setter)](float e) {
            if (setter) setter(e >= 1.0F ? to : lerp(from, to, e));
        },
        &owner);
}

Tween& TweenManager::delayedCall(const Living* owner, double delay, Action action) {
    // The wait is the tween's duration, not its start delay, and with nothing to apply only the
    // completion matters. Without an owner, no destroyed object can cancel the call. Even a delay
    // of 0 waits for a later frame, as new tweens are not advanced in the frame that made them.
    Tween& t = create(delay, nullptr, nullptr, owner);
    t.setEase(Ease::Linear).onComplete(std::move(action));
    return t;
}

TweenManager::Walk::Walk(TweenManager& manager) : manager_(manager) {
    // A counter and not a flag, because walks nest: a completion run by completeAll() may call
    // kill(), which walks the list again.
    ++manager_.walking_;
}

TweenManager::Walk::~Walk() {
    // Only the outermost walk removes empty slots; doing it in a nested one would shift the tweens
    // under the loop still running outside.
    if (--manager_.walking_ == 0) std::erase(manager_.tweens_, nullptr);
}

int TweenManager::kill(std::string_view id, bool complete) {
    int n = 0;
    // A kill with completion runs game code, which may build tweens and sequences.
    const Walk walk(*this);
    // An index and a size read each time, since game code may append tweens and make the vector
    // reallocate, which would invalidate iterators.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t != nullptr && !t->isKilled() && t->id() == id) {
            // Killing only marks the tween. It stays in the list, and with `complete` its
            // completion action runs from completeAll(), not from this call.
            t->kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::killTarget(const Living& target, bool complete) {
    int n = 0;
    const Walk walk(*this);
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t != nullptr && !t->isKilled() && t->targets(target)) {
            t->kill(complete);
            ++n;
        }
    }
    return n;
}

bool TweenManager::isTweening(const Living& target) const {
    // Null slots are tweens adopted during a walk. A finished tween no longer counts, even while
    // its completion is pending.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t != nullptr && !t->isKilled() && t->targets(target); });
}

void TweenManager::run() {
    {
        // The inner scope ends the walk before the clean-up below, which dereferences each entry
        // and so needs the empty slots gone.
        const Walk walk(*this);
        advanceAll();
        completeAll();
    }
    // A completion may kill, with completion, a tween that completeAll() has already passed; it is
    // kept here so that its action runs in the next run().
    std::erase_if(tweens_, [](const auto& t) { return t->isKilled() && !t->completionPending(); });
}

void TweenManager::advanceAll() {
    // Tweens made during this frame (by completions too) wait for the next one.
    const double dt = time_.deltaSeconds();
    // Taken once, so tweens appended during the loop are not visited at all; the frame check below
    // holds back those made earlier in this frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t == nullptr || t->createdFrame() >= time_.frame() || t->isKilled()) continue;
        // The result of advance() is not needed, as the tween records its own end. If guarded()
        // reports failure, the tween is killed without completing.
        if (!guarded(log_, "a tween", nullptr, [t, dt] { t->advance(dt); })) t->kill();
    }
}

void TweenManager::completeAll() {
    // Completions run in creation order; each may add tweens (appended) or kill others.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t == nullptr || !t->completionPending()) continue;
        guarded(log_, "a tween's completion", nullptr, [t] { t->runCompletion(); });
    }
}

}  // namespace engine
