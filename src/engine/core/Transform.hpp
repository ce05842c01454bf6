#pragma once

#include "engine/math/Affine2.hpp"
#include "engine/math/Vec3.hpp"

namespace engine {

class GameObject;

// Position, rotation about the screen axis and scale of an object, relative to its parent.
// World values are derived through the parent chain on request; nothing is cached, so a moved
// parent is seen at once by every child.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    [[nodiscard]] float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    [[nodiscard]] Vec3 position() const;
    void setPosition(Vec3 world);
    [[nodiscard]] float rotation() const;
    void setRotation(float worldDegrees);

    [[nodiscard]] Affine2 localMatrix() const;
    [[nodiscard]] Affine2 localToWorld() const;
    [[nodiscard]] Affine2 worldToLocal() const { return localToWorld().inverse(); }
    [[nodiscard]] Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    [[nodiscard]] Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

private:
    [[nodiscard]] const Transform* parentTransform() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0F;
    Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
