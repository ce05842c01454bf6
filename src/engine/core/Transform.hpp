#pragma once

#include <cstdint>

#include "engine/math/Affine2.hpp"
#include "engine/math/Vec3.hpp"

namespace engine {

class GameObject;

// Position, rotation about the screen axis and scale of an object, relative to its parent.
// World values are kept from the last time they were asked for, and a change marks the object and
// its descendants stale, so a moved parent is seen at once by every child and a still hierarchy
// costs nothing to ask again.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    [[nodiscard]] float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    [[nodiscard]] Vec3 position() const;
    void setPosition(Vec3 world);
    [[nodiscard]] float rotation() const;
    void setRotation(float worldDegrees);

    [[nodiscard]] Affine2 localMatrix() const;
    [[nodiscard]] Affine2 localToWorld() const;
    [[nodiscard]] Affine2 worldToLocal() const { return localToWorld().inverse(); }
    [[nodiscard]] Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    [[nodiscard]] Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

    // Grows whenever the world values may have changed: what is derived from them (a contact area's
    // bounds) is kept until it moves on.
    [[nodiscard]] uint64_t version() const { return version_; }

  private:
    friend class GameObject;

    [[nodiscard]] const Transform* parentTransform() const;
    // Marks this transform and its descendants stale. A stale transform's descendants are all stale,
    // so the walk stops at one that already is.
    void changed();
    void refresh() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0F;
    Vec3 localScale_ = Vec3::one();
    uint64_t version_ = 0;
    mutable bool stale_ = true;
    mutable Affine2 world_{};
    mutable float worldZ_ = 0.0F;
    mutable float worldRotation_ = 0.0F;
};

}  // namespace engine
