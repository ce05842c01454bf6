/*
 * Works out an object's world matrix, depth and rotation from its local values, and only when they
 * are asked for. A setter stores the local value, marks the subtree stale and then tells the
 * owner; a getter refreshes first, climbing through stale ancestors. The world setters convert
 * into the parent's space and go through the local setters, so they invalidate in the same way.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::changed() {
    // Several changes between two reads walk the subtree once and raise the version once.
    if (stale_) return;
    stale_ = true;
    ++version_;
    for (GameObject* child : owner_.children())
        child->transform().changed();
}

void Transform::refresh() const {
    if (!stale_) return;
    const Transform* parent = parentTransform();
    if (parent == nullptr) {
        world_ = localMatrix();
        worldZ_ = localPosition_.z;
        worldRotation_ = localRotation_;
    } else {
        // The parent must be fresh before its world values are read, and this keeps a fresh
        // transform from sitting under a stale one.
        parent->refresh();
        world_ = parent->world_ * localMatrix();
        // Depth adds up without the parent's scale: parent 2 and local 3 give 5.
        worldZ_ = parent->worldZ_ + localPosition_.z;
        worldRotation_ = parent->worldRotation_ + localRotation_;
    }
    stale_ = false;
}

void Transform::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    changed();
    owner_.placeChanged();
}

void Transform::setLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    changed();
    owner_.placeChanged();
}

void Transform::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    changed();
    owner_.placeChanged();
}

Affine2 Transform::localMatrix() const {
    return Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::localToWorld() const {
    refresh();
    return world_;
}

Vec3 Transform::position() const {
    refresh();
    return {world_.tx, world_.ty, worldZ_};
}

void Transform::setPosition(Vec3 world) {
    const Transform* parent = parentTransform();
    if (parent == nullptr) {
        setLocalPosition(world);
        return;
    }
    const Vec2 local = parent->worldToLocal().apply(world.xy());
    setLocalPosition({local.x, local.y, world.z - parent->position().z});
}

float Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(float worldDegrees) {
    const Transform* parent = parentTransform();
    // A parent at 30 degrees and a wanted 90 store 60; the difference is not wrapped.
    setLocalRotation(parent != nullptr ? worldDegrees - parent->rotation() : worldDegrees);
}

}  // namespace engine
