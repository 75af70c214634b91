#pragma once
// A rigid body over Box2D. Static, kinematic or dynamic; switched at run time. Units are world units
// (metres), seconds and degrees. The body's object follows the body after each step, drawn interpolated
// between steps when asked; code that moves the object's transform teleports the body.
//
// Pitfalls: Box2D makes no contact unless one body is dynamic; the layer adds sensor overlaps of its own, so
// triggers fire between any kinds of body. Mass, drag and gravity scale are kept here for kinematic bodies
// too (Box2D reports mass 0 for them). A step moves a body at most 2 units and 90 degrees in Box2D; moveTo
// and rotateTo make up the rest, so any target is reached in one step.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <span>
#include <utility>

namespace engine {

enum class BodyKind { Static, Kinematic, Dynamic };
enum class Interpolation { None, Interpolate };
/// Names for content files.
std::span<const std::pair<const char*, BodyKind>> enumNames(BodyKind);
std::span<const std::pair<const char*, Interpolation>> enumNames(Interpolation);

class Body : public Component {
public:
    BodyKind kind() const { return kind_; }
    void setKind(BodyKind k);

    glm::vec2 position() const;
    /// Writes the pose directly; it reads back at once and is not interpolated across. On an inactive body
    /// it moves the object, whose pose the body takes when it joins the world.
    void setPosition(glm::vec2 p);
    /// Degrees, unbounded (the transform's angle reads 0..360).
    float rotation() const;
    /// A direct write like setPosition; on an inactive body it is dropped, and the body takes its
    /// transform's rotation when it joins the world.
    void setRotation(float degrees);

    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 v);
    /// Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// Sets the velocity that reaches `p` in the next step (contacts still solved). That velocity reads back
    /// until the step after, which starts from zero unless moved again.
    void moveTo(glm::vec2 p);
    void rotateTo(float degrees);

    void addForce(glm::vec2 force);
    void addImpulse(glm::vec2 impulse);
    /// The world position of a point given in the body's local frame.
    glm::vec2 worldPoint(glm::vec2 local) const;

    float mass() const { return mass_; }
    void setMass(float m);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float g);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool f);
    /// Continuous collision against fast bodies.
    bool bullet() const { return bullet_; }
    void setBullet(bool b);
    bool canSleep() const { return canSleep_; }
    void setCanSleep(bool s);
    /// A body that is not simulated takes part in nothing.
    bool simulated() const { return simulated_; }
    void setSimulated(bool s);
    Interpolation interpolation() const { return interpolation_; }
    void setInterpolation(Interpolation i) { interpolation_ = i; }

    void wake() override;
    void enable() override;
    void disable() override;
    void destroy() override;

    /// For the physics module.
    struct Impl;
    Impl* impl() const { return impl_.get(); }
    ~Body() override;

private:
    friend class Physics;
    BodyKind kind_ = BodyKind::Dynamic;
    float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f, gravityScale_ = 1;
    bool fixedRotation_ = false, bullet_ = false, canSleep_ = true, simulated_ = true;
    Interpolation interpolation_ = Interpolation::None;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
