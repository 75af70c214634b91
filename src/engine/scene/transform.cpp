/*
 * Stores position, rotation and scale relative to the parent and derives world values through the
 * parent chain. World setters convert to local values and go through the local setters, which end
 * in markMoved. That marks the cached matrix stale here and in all descendants, and the next read
 * rebuilds it.
 */
#include "engine/scene/transform.h"

#include "engine/base/mathf.h"
#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

namespace engine {

// Descends even when already dirty, so each move also raises the version of every descendant.
void Transform::markMoved() {
    worldDirty_ = true;
    ++version_;
    for (Object* child : owner_.children())
        child->transform().markMoved();
}

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    markMoved();
}

void Transform::setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    markMoved();
}

void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    markMoved();
}

glm::vec3 Transform::localEulerAngles() const {
    return mathf::eulerAngles(localRotation_);
}
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    setLocalRotation(mathf::euler(degrees));
}

const glm::mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation: with scale 2, a quarter turn about
        // z and position (5,0,0), the point (1,0,0) becomes (2,0,0), (0,2,0), then (5,2,0).
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
        Object* parent = owner_.parent();
        world_ = parent ? parent->transform().localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(glm::vec3 p) {
    Object* parent = owner_.parent();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
    Object* parent = owner_.parent();
    return parent ? glm::normalize(parent->transform().rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(glm::quat q) {
    Object* parent = owner_.parent();
    // World rotation is parent * local, so the parent's inverse goes on the left: under a parent
    // turned 30 degrees about z, a world turn of 90 is stored as 60.
    setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
    return mathf::eulerAngles(rotation());
}
void Transform::setEulerAngles(glm::vec3 degrees) {
    setRotation(mathf::euler(degrees));
}

void Transform::setAngle(float degrees) {
    glm::vec3 e = eulerAngles();
    e.z = degrees;
    setEulerAngles(e);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate for a child turned
// within an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    Object* parent = owner_.parent();
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}

// Uses rotation alone, so position and scale have no effect and the length is kept.
glm::vec3 Transform::transformDirection(glm::vec3 local) const {
    return rotation() * local;
}

glm::vec3 Transform::inverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
}

// The turn is applied on the left, so the axis is in world space; the position does not change.
// The axis must not have zero length, as it is normalized.
void Transform::rotateAround(glm::vec3 axis, float degrees) {
    glm::quat turn = glm::angleAxis(degrees * mathf::deg2rad, glm::normalize(axis));
    setRotation(turn * rotation());
}

} // namespace engine
