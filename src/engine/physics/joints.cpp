/*
 * Describes the joint components to the type system and turns their fields into Box2D joint
 * definitions. Enabling a joint registers it with the physics module, which calls create() with a
 * JointSink once the bodies it needs exist; create() settles the rest length and passes the
 * definition to sink.make(). The Box2D joint can go and come back while the component stays
 * enabled, so impl_->joint may be null.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics_impl.h"
#include "engine/scene/world.h"

#include <cfloat>

namespace engine {
namespace {

// Two anchors on one spot would ask for length 0; b2_linearSlop is the shortest length used.
float restLength(float distance) {
    return std::max(distance, b2_linearSlop);
}

b2DistanceJointDef distanceDef(const JointSink& sink, glm::vec2 anchor, glm::vec2 connectedAnchor,
                               bool collide) {
    b2DistanceJointDef d;
    d.bodyA = sink.own;
    d.bodyB = sink.connected;
    d.localAnchorA = toB2(anchor);
    d.localAnchorB = toB2(connectedAnchor);
    d.collideConnected = collide;
    d.stiffness = 0;
    d.damping = 0;
    return d;
}

} // namespace

ENGINE_TYPE(Joint, engine::Component) {
    type.field("connectedBody", &Joint::connectedBody);
    type.field("anchor", &Joint::anchor);
    type.field("connectedAnchor", &Joint::connectedAnchor);
    type.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
    type.field("enableCollision", &Joint::enableCollision);
    type.operation("rebuild", &Joint::rebuild);
}

ENGINE_TYPE(DistanceJoint, engine::Joint) {
    type.field("distance", &DistanceJoint::distance);
    type.field("autoConfigureDistance", &DistanceJoint::autoConfigureDistance);
    type.field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly);
}

ENGINE_TYPE(SpringJoint, engine::Joint) {
    type.field("distance", &SpringJoint::distance);
    type.field("autoConfigureDistance", &SpringJoint::autoConfigureDistance);
    type.field("frequency", &SpringJoint::frequency);
    type.field("dampingRatio", &SpringJoint::dampingRatio);
}

Joint::~Joint() {
    // impl_->physics is null when the joint was never enabled, is already removed, or outlived the
    // physics module.
    if (impl_ && impl_->physics) impl_->physics->removeJoint(*this);
}

void Joint::enable() {
    if (!impl_) impl_ = std::make_unique<Impl>();
    world().module<Physics>().impl().addJoint(*this);
}

void Joint::disable() {
    if (impl_ && impl_->physics) impl_->physics->removeJoint(*this);
}

void Joint::destroy() {
    disable();
}

void Joint::rebuild() {
    if (!impl_ || !impl_->physics) return;
    // Box2D does not report a joint destroyed by this call to the destruction listener, so the
    // pointer is cleared by hand; tryCreateJoint() returns early while it is set.
    if (impl_->joint) impl_->physics->b2.DestroyJoint(impl_->joint);
    impl_->joint = nullptr;
    impl_->physics->tryCreateJoint(*this);
}

void DistanceJoint::create(JointSink& sink) {
    if (autoConfigureDistance) distance = glm::length(sink.worldConnectedAnchor - sink.worldAnchor);
    b2DistanceJointDef d = distanceDef(sink, anchor, connectedAnchor, enableCollision);
    d.length = d.maxLength = restLength(distance);
    // With distance 3, maxDistanceOnly allows anything from b2_linearSlop to 3, as a rope does;
    // otherwise both limits are 3, as for a rod.
    d.minLength = maxDistanceOnly ? b2_linearSlop : d.length;
    sink.make(d);
}

void SpringJoint::create(JointSink& sink) {
    if (autoConfigureDistance) distance = glm::length(sink.worldConnectedAnchor - sink.worldAnchor);
    b2DistanceJointDef d = distanceDef(sink, anchor, connectedAnchor, enableCollision);
    d.length = restLength(distance);
    if (frequency > 0) {
        b2LinearStiffness(d.stiffness, d.damping, frequency, dampingRatio, sink.own, sink.connected);
        // The limits are opened wide so that only the spring pulls toward `length`; equal limits
        // would make it rigid.
        d.minLength = b2_linearSlop;
        d.maxLength = FLT_MAX;
    } else {
        // A spring of no frequency is rigid.
        d.minLength = d.maxLength = d.length;
    }
    sink.make(d);
}

} // namespace engine
