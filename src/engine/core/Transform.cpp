#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

Affine2 Transform::localMatrix() const {
    return Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::localToWorld() const {
    const Transform* parent = parentTransform();
    return parent != nullptr ? parent->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const Transform* parent = parentTransform();
    if (parent == nullptr) return localPosition_;
    const Vec2 p = parent->localToWorld().apply(localPosition_.xy());
    return {p.x, p.y, parent->position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
    const Transform* parent = parentTransform();
    if (parent == nullptr) {
        localPosition_ = world;
        return;
    }
    const Vec2 local = parent->worldToLocal().apply(world.xy());
    localPosition_ = {local.x, local.y, world.z - parent->position().z};
}

float Transform::rotation() const {
    const Transform* parent = parentTransform();
    return parent != nullptr ? parent->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float worldDegrees) {
    const Transform* parent = parentTransform();
    localRotation_ = parent != nullptr ? worldDegrees - parent->rotation() : worldDegrees;
}

}  // namespace engine
