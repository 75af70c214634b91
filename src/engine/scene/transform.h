#pragma once
// Position, rotation and scale of an object, local to its parent, in 3D: the game is drawn in 2D, but depth
// orders layers and the parallax cameras look at it in perspective. Angles read back as degrees 0..360.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(glm::vec3 p);
    void setLocalRotation(glm::quat q);
    void setLocalScale(glm::vec3 s);
    /// Euler angles in degrees (x, y, z); z is the 2D angle.
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    /// The world scale as far as a matrix of rotations and scales allows (exact without skew).
    glm::vec3 lossyScale() const;

    /// Shorthands for the 2D game: x and y of the world position, z angle in degrees.
    glm::vec2 position2D() const { return glm::vec2(position()); }
    void setPosition2D(glm::vec2 p) { setPosition(glm::vec3(p, position().z)); }
    float angle() const { return eulerAngles().z; }
    void setAngle(float degrees);

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const;
    glm::vec3 inverseTransformDirection(glm::vec3 world) const;
    glm::vec3 right() const { return transformDirection({1, 0, 0}); }
    glm::vec3 up() const { return transformDirection({0, 1, 0}); }
    glm::vec3 forward() const { return transformDirection({0, 0, 1}); }

    /// Moves and turns in world space.
    void translate(glm::vec3 delta) { setPosition(position() + delta); }
    void rotateAround(glm::vec3 axis, float degrees);

    /// Grows whenever the world pose of this object changes (its own or a parent's); bodies and renderers
    /// compare it to see whether code moved the object.
    uint64_t version() const { return version_; }

    Object& object() const { return owner_; }

private:
    friend class Object;
    friend class World;
    void markMoved();

    Object& owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    mutable bool worldDirty_ = true;
    uint64_t version_ = 1;
};

} // namespace engine
