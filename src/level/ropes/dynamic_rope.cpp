/*
 * Simulates a rope as a chain of bodies and draws a smooth strip through them. Waking creates the
 * bodies between the two resolved handles, ties each to the one before and then applies the
 * physical settings and colliders, in that order because the later calls work on the bodies just
 * made. Each physics step refits the colliders, and each frame redraws the strip from the current
 * body positions. The end bodies follow their handles in the physics step for body targets and
 * late in the frame for other targets.
 */
#include "level/ropes/dynamic_rope.h"

#include "core/maths/geometry_utils.h"
#include "engine/physics/joints.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "level/ropes/line_strip.h"
#include "level/ropes/rope_curve.h"

#include <glm/geometric.hpp>

namespace zubo {

void DynamicRopeHandle::describe(engine::StructFields<DynamicRopeHandle>& f) {
    f("point", &DynamicRopeHandle::point);
    f("worldspace", &DynamicRopeHandle::worldspace);
    f("transform", &DynamicRopeHandle::transform);
    f("rigidbody", &DynamicRopeHandle::rigidbody);
    f("kinematic", &DynamicRopeHandle::kinematic);
}

ENGINE_TYPE(DynamicRope, engine::Component) {
    type.field("type", &DynamicRope::type);
    type.field("startHandle", &DynamicRope::startHandle);
    type.field("endHandle", &DynamicRope::endHandle);
    type.field("ropeDistance", &DynamicRope::ropeDistance);
    type.field("mass", &DynamicRope::mass);
    type.field("drag", &DynamicRope::drag);
    type.field("angularDrag", &DynamicRope::angularDrag);
    type.field("gravityScale", &DynamicRope::gravityScale);
    type.field("dampingRatio", &DynamicRope::dampingRatio);
    type.field("frequency", &DynamicRope::frequency);
    type.field("useColliders", &DynamicRope::useColliders);
    type.field("useRigidBodyTargets", &DynamicRope::useRigidBodyTargets);
    type.field("alternativeDistanceCount", &DynamicRope::alternativeDistanceCount);
    type.field("lineSmoothness", &DynamicRope::lineSmoothness);
    type.field("color", &DynamicRope::color);
    type.field("strokeWidth", &DynamicRope::strokeWidth);
    type.operation("UpdatePoints", &DynamicRope::UpdatePoints);
    type.operation("UpdateColliders", &DynamicRope::UpdateColliders);
    type.operation("GenerateMesh", &DynamicRope::GenerateMesh);
}

void DynamicRope::wake() {
    if (!meshFilter) meshFilter = component<engine::MeshFilter>();
    if (!meshRenderer) meshRenderer = component<engine::MeshRenderer>();
    InitPoints();
    UpdatePoints();
    UpdateColliders();
}

// The first match wins: body target, then object, then world point, then a point in the rope's own
// space. With useRigidBodyTargets on, both handles need a rigidbody, whatever else they have set.
glm::vec2 DynamicRope::resolve(const DynamicRopeHandle& handle) const {
    if (useRigidBodyTargets) return handle.rigidbody->position();
    if (handle.transform) return handle.transform->transform().position2D();
    if (handle.worldspace) return handle.point;
    return glm::vec2(transform().transformPoint(glm::vec3(handle.point, 0)));
}

engine::Body& DynamicRope::makeBody(const std::string& name, glm::vec2 at, bool kinematic) {
    engine::Object& o = world().create(name, object());
    o.setLayer(object().layer());
    // The place is given to both the transform and the body, because waking fits the colliders
    // straight afterwards and reads one body's transform and its neighbour's body position.
    o.transform().setPosition({at, 0});
    auto& body = o.add<engine::Body>();
    body.setKind(kinematic ? engine::BodyKind::Kinematic : engine::BodyKind::Dynamic);
    body.setPosition(at);
    return body;
}

// Spaces the bodies evenly on the straight line between the handles: with 5 points from (0, 0) to
// (8, 0), point 1 starts at (2, 0). Needs at least two points, as it divides by c - 1. Only the
// two ends can be kinematic.
void DynamicRope::InitPoints() {
    const int c = _physicsPointsCount;
    const glm::vec2 S = resolve(startHandle), E = resolve(endHandle);
    _physicalPoints.assign(size_t(c), {});
    _graphicalPoints.assign(size_t(c), glm::vec2(0));
    _colliders.assign(useColliders ? size_t(c - 1) : 0, {});
    _physicalPoints[0] = &makeBody("Dynamic Rope Handle Start", S, startHandle.kinematic);
    for (int i = 1; i < c; ++i) {
        const bool last = i == c - 1;
        engine::Body& body = last ? makeBody("Dynamic Rope Handle End", E, endHandle.kinematic)
                                  : makeBody("Dynamic Rope Point " + std::to_string(i),
                                             S + (E - S) * float(i) / float(c - 1), false);
        _physicalPoints[size_t(i)] = &body;
        // The joint and the collider sit on the later body of each pair, so c bodies have c - 1 of
        // each, and collider i - 1 belongs to body i.
        AddJoint(body, *_physicalPoints[size_t(i - 1)]);
        if (useColliders) _colliders[size_t(i - 1)] = &body.object().add<engine::EdgeCollider>();
    }
}

void DynamicRope::AddJoint(engine::Body& body, engine::Body& previous) {
    if (type == RopeType::Spring)
        AddSpringJoint(body, previous);
    else
        AddDistanceJoint(body, previous);
}

void DynamicRope::AddDistanceJoint(engine::Body& body, engine::Body& previous) {
    auto& joint = body.object().add<engine::DistanceJoint>();
    joint.connectedBody = &previous;
    joint.autoConfigureDistance = false;
    // This is the distance between neighbours, not the rope's whole length: 5 bodies at 0.5 make a
    // rope of 2 units.
    joint.distance = ropeDistance;
    joint.rebuild();
}

void DynamicRope::AddSpringJoint(engine::Body& body, engine::Body& previous) {
    auto& joint = body.object().add<engine::SpringJoint>();
    // The distance is measured when the joint is made unless the rope's own spacing is asked for.
    if (alternativeDistanceCount) joint.autoConfigureDistance = false;
    joint.frequency = frequency;
    joint.dampingRatio = dampingRatio;
    joint.connectedBody = &previous;
    joint.distance = ropeDistance;
    joint.rebuild();
}

// Called on waking but not from step, so settings changed while running reach the bodies only when
// this is called again.
void DynamicRope::UpdatePoints() {
    for (auto& body : _physicalPoints) {
        body->setMass(mass);
        body->setDrag(drag);
        body->setAngularDrag(angularDrag);
        body->setGravityScale(gravityScale);
    }
}

// Each edge runs from its own body's origin back to the previous body. Its points are in the
// body's local space, so they go stale as the two move relative to each other and have to be
// refitted in every step.
void DynamicRope::UpdateColliders() {
    if (!useColliders) return;
    for (size_t i = 0; i < _colliders.size(); ++i) {
        engine::Body& next = *_physicalPoints[i + 1];
        const glm::vec3 back =
            next.transform().inverseTransformPoint(glm::vec3(_physicalPoints[i]->position(), 0));
        _colliders[i]->setPoints({{0, 0}, glm::vec2(back)});
    }
}

void DynamicRope::step() {
    UpdateColliders();
    if (!useRigidBodyTargets) return;
    _physicalPoints.front()->moveTo(startHandle.rigidbody->position());
    _physicalPoints.back()->moveTo(endHandle.rigidbody->position());
}

// Body targets are left to step, so the ends are not driven from two places.
void DynamicRope::lateFrame() {
    GenerateMesh();
    if (!useRigidBodyTargets) dragEnds();
}

void DynamicRope::dragEnds() {
    _physicalPoints.front()->moveTo(resolve(startHandle));
    _physicalPoints.back()->moveTo(resolve(endHandle));
}

// Redraws on every call without a change check, since the bodies can move at any time. The scratch
// vectors are members, so their storage is reused from frame to frame.
void DynamicRope::GenerateMesh() {
    const glm::mat4 toLocal = transform().worldToLocal();
    float length = 0;
    for (size_t i = 0; i < _physicalPoints.size(); ++i) {
        _graphicalPoints[i] = glm::vec2(toLocal * glm::vec4(_physicalPoints[i]->position(), 0, 1));
        if (i > 0) length += glm::distance(_graphicalPoints[i], _graphicalPoints[i - 1]);
    }
    // All bodies lie on one spot, so there is nothing to draw and the filter is emptied until they
    // spread out again.
    if (length <= 0) {
        meshFilter->sharedMesh = nullptr;
        return;
    }
    // The samples are spread over the whole curve: 4 per point and 5 points make N = 20, with t
    // running in steps of 1/19 and ending exactly on 1.
    const size_t N = size_t(RopeCurve::SamplesPerPoint(length, lineSmoothness)) * _graphicalPoints.size();
    RopeCurve::Pad(_graphicalPoints, padded_);
    samples_.resize(N);
    for (size_t j = 0; j < N; ++j)
        samples_[j] = glm::vec3(RopeCurve::At(padded_, float(j) / float(N - 1)), 0);
    colours_.assign(N, GeometryUtils::toColour8(color));
    sizes_.assign(N, strokeWidth);
    if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
    LineStrip::Build(samples_, colours_, sizes_, normals_, magnitudes_, *mesh_);
    meshFilter->sharedMesh = mesh_;
}

} // namespace zubo
