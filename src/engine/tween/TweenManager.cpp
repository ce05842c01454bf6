#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Log.hpp"
#include "engine/time/FrameTime.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiGraphic.hpp"

namespace engine {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Start values live with the tween's closures.
template <class T>
std::shared_ptr<T> slot() {
    return std::make_shared<T>();
}

}  // namespace

TweenManager::~TweenManager() = default;

Tween& TweenManager::add(std::unique_ptr<Tween> tween) {
    Tween& ref = *tween;
    tweens_.push_back(std::move(tween));
    return ref;
}

Tween& TweenManager::create(double duration, Action begin, Tween::Apply apply, const Living* target) {
    return add(std::make_unique<Tween>(duration, std::move(begin), std::move(apply), target, time_.frame()));
}

Sequence& TweenManager::sequence(const Living* target) {
    auto s = std::make_unique<Sequence>(*this, target, time_.frame());
    Sequence& ref = *s;
    tweens_.push_back(std::move(s));
    return ref;
}

std::unique_ptr<Tween> TweenManager::adopt(Tween& tween) {
    const auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t.get() == &tween; });
    if (it == tweens_.end()) return nullptr;
    std::unique_ptr<Tween> owned = std::move(*it);
    tweens_.erase(it);
    return owned;
}

Tween& TweenManager::move(GameObject& object, Vec3 to, double duration) {
    auto from = slot<Vec3>();
    Transform* t = &object.transform();
    return create(
        duration, [from, t] { *from = t->position(); },
        [from, t, to](float e) { t->setPosition(e >= 1.0F ? to : Vec3::lerp(*from, to, e)); }, &object);
}

Tween& TweenManager::moveLocal(GameObject& object, Vec3 to, double duration) {
    auto from = slot<Vec3>();
    Transform* t = &object.transform();
    return create(
        duration, [from, t] { *from = t->localPosition(); },
        [from, t, to](float e) { t->setLocalPosition(e >= 1.0F ? to : Vec3::lerp(*from, to, e)); }, &object);
}

Tween& TweenManager::moveX(GameObject& object, float x, double duration) {
    auto from = slot<float>();
    Transform* t = &object.transform();
    return create(
        duration, [from, t] { *from = t->position().x; },
        [from, t, x](float e) {
            Vec3 p = t->position();
            p.x = e >= 1.0F ? x : lerp(*from, x, e);
            t->setPosition(p);
        },
        &object);
}

Tween& TweenManager::moveY(GameObject& object, float y, double duration) {
    auto from = slot<float>();
    Transform* t = &object.transform();
    return create(
        duration, [from, t] { *from = t->position().y; },
        [from, t, y](float e) {
            Vec3 p = t->position();
            p.y = e >= 1.0F ? y : lerp(*from, y, e);
            t->setPosition(p);
        },
        &object);
}

Tween& TweenManager::movePath(GameObject& object, std::vector<Vec3> points, double duration) {
    return pathMove(object, std::move(points), duration, false);
}

Tween& TweenManager::movePathLocal(GameObject& object, std::vector<Vec3> points, double duration) {
    return pathMove(object, std::move(points), duration, true);
}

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
            path->points.clear();
            path->points.push_back(local ? t->localPosition() : t->position());
            path->points.insert(path->points.end(), waypoints->begin(), waypoints->end());
            path->lengths.assign(1, 0.0F);
            for (size_t i = 1; i < path->points.size(); ++i) {
                path->lengths.push_back(path->lengths.back() + Vec3::distance(path->points[i - 1], path->points[i]));
            }
        },
        [path, t, local](float e) {
            if (path->points.empty()) return;
            const auto place = [t, local](Vec3 p) { local ? t->setLocalPosition(p) : t->setPosition(p); };
            const float total = path->lengths.back();
            if (e >= 1.0F || total <= 0.0F) {
                place(path->points.back());
                return;
            }
            const float at = e * total;
            size_t i = 1;
            while (i + 1 < path->points.size() && path->lengths[i] < at) ++i;
            const float segment = path->lengths[i] - path->lengths[i - 1];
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
            float d = std::fmod(degrees - *from, 360.0F);
            if (d > 180.0F) d -= 360.0F;
            if (d < -180.0F) d += 360.0F;
            *turn = d;
        },
        [from, turn, t, degrees](float e) { t->setRotation(e >= 1.0F ? degrees : *from + *turn * e); }, &object);
}

Tween& TweenManager::scale(GameObject& object, Vec3 to, double duration) {
    auto from = slot<Vec3>();
    Transform* t = &object.transform();
    return create(
        duration, [from, t] { *from = t->localScale(); },
        [from, t, to](float e) { t->setLocalScale(e >= 1.0F ? to : Vec3::lerp(*from, to, e)); }, &object);
}

Tween& TweenManager::scaleX(GameObject& object, float x, double duration) {
    auto from = slot<float>();
    Transform* t = &object.transform();
    return create(
        duration, [from, t] { *from = t->localScale().x; },
        [from, t, x](float e) {
            Vec3 s = t->localScale();
            s.x = e >= 1.0F ? x : lerp(*from, x, e);
            t->setLocalScale(s);
        },
        &object);
}

Tween& TweenManager::scaleY(GameObject& object, float y, double duration) {
    auto from = slot<float>();
    Transform* t = &object.transform();
    return create(
        duration, [from, t] { *from = t->localScale().y; },
        [from, t, y](float e) {
            Vec3 s = t->localScale();
            s.y = e >= 1.0F ? y : lerp(*from, y, e);
            t->setLocalScale(s);
        },
        &object);
}

Tween& TweenManager::fade(SpriteRenderer& renderer, float alpha, double duration) {
    auto from = slot<float>();
    SpriteRenderer* r = &renderer;
    return create(
        duration, [from, r] { *from = r->color.a; },
        [from, r, alpha](float e) { r->color.a = e >= 1.0F ? alpha : lerp(*from, alpha, e); }, &renderer);
}

Tween& TweenManager::fade(UiGraphic& graphic, float alpha, double duration) {
    auto from = slot<float>();
    UiGraphic* g = &graphic;
    return create(
        duration, [from, g] { *from = g->color.a; },
        [from, g, alpha](float e) { g->color.a = e >= 1.0F ? alpha : lerp(*from, alpha, e); }, &graphic);
}

Tween& TweenManager::color(SpriteRenderer& renderer, Color to, double duration) {
    auto from = slot<Color>();
    SpriteRenderer* r = &renderer;
    return create(
        duration, [from, r] { *from = r->color; },
        [from, r, to](float e) {
            if (e >= 1.0F) {
                r->color = to;
                return;
            }
            r->color = {lerp(from->r, to.r, e), lerp(from->g, to.g, e), lerp(from->b, to.b, e), lerp(from->a, to.a, e)};
        },
        &renderer);
}

Tween& TweenManager::anchorPosition(RectTransform& rect, Vec2 to, double duration) {
    auto from = slot<Vec2>();
    RectTransform* r = &rect;
    return create(
        duration, [from, r] { *from = r->anchoredPosition; },
        [from, r, to](float e) { r->anchoredPosition = e >= 1.0F ? to : Vec2::lerp(*from, to, e); }, &rect);
}

Tween& TweenManager::anchorPositionX(RectTransform& rect, float x, double duration) {
    auto from = slot<float>();
    RectTransform* r = &rect;
    return create(
        duration, [from, r] { *from = r->anchoredPosition.x; },
        [from, r, x](float e) { r->anchoredPosition.x = e >= 1.0F ? x : lerp(*from, x, e); }, &rect);
}

Tween& TweenManager::anchorPositionY(RectTransform& rect, float y, double duration) {
    auto from = slot<float>();
    RectTransform* r = &rect;
    return create(
        duration, [from, r] { *from = r->anchoredPosition.y; },
        [from, r, y](float e) { r->anchoredPosition.y = e >= 1.0F ? y : lerp(*from, y, e); }, &rect);
}

Tween& TweenManager::lightIntensity(SceneLight& light, float to, double duration) {
    auto from = slot<float>();
    SceneLight* l = &light;
    return create(
        duration, [from, l] { *from = l->intensity; },
        [from, l, to](float e) { l->intensity = e >= 1.0F ? to : lerp(*from, to, e); }, &light);
}

Tween& TweenManager::particleAlpha(ParticleEmitter& emitter, float alpha, double duration) {
    auto from = slot<float>();
    ParticleEmitter* p = &emitter;
    return create(
        duration, [from, p] { *from = p->startColor.a; },
        [from, p, alpha](float e) { p->startColor.a = e >= 1.0F ? alpha : lerp(*from, alpha, e); }, &emitter);
}

Tween& TweenManager::value(const Living& owner, float from, float to, double duration,
                           std::function<void(float)> setter) {
    return create(
        duration, nullptr,
        [from, to, setter = std::move(setter)](float e) {
            if (setter) setter(e >= 1.0F ? to : lerp(from, to, e));
        },
        &owner);
}

Tween& TweenManager::delayedCall(const Living* owner, double delay, Action action) {
    Tween& t = create(delay, nullptr, nullptr, owner);
    t.setEase(Ease::Linear).onComplete(std::move(action));
    return t;
}

int TweenManager::kill(std::string_view id, bool complete) {
    int n = 0;
    for (const auto& t : tweens_) {
        if (!t->isKilled() && t->id() == id) {
            t->kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::killTarget(const Living& target, bool complete) {
    int n = 0;
    for (const auto& t : tweens_) {
        if (!t->isKilled() && t->targets(target)) {
            t->kill(complete);
            ++n;
        }
    }
    return n;
}

bool TweenManager::isTweening(const Living& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->isKilled() && t->targets(target); });
}

void TweenManager::run() {
    const double dt = time_.deltaSeconds();
    // Tweens made during this frame (by completions too) wait for the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.createdFrame() >= time_.frame() || t.isKilled()) continue;
        try {
            t.advance(dt);
        } catch (const std::exception& e) {
            log_.exception(std::string("a tween failed: ") + e.what());
            t.kill();
        }
    }
    // Completions run in creation order; each may add tweens (appended) or kill others.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]->completionPending()) continue;
        try {
            tweens_[i]->runCompletion();
        } catch (const std::exception& e) {
            log_.exception(std::string("a tween's completion failed: ") + e.what());
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->isKilled() && !t->completionPending(); });
}

}  // namespace engine
