/*
 * Keeps a body's settings in plain fields and passes them on to a Box2D body while one exists.
 * Setters for kind, mass, drag and the like store the value first, so it survives while there is
 * no Box2D body; velocities, forces and impulses have no such field and are dropped then. Enabling
 * registers the body with the world's Physics module, and disabling, destroying or deleting it
 * takes it out again. Angles are degrees at this interface and radians towards Box2D.
 */
#include "engine/physics/body.h"

#include "engine/base/mathf.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// The unnamed parameter only picks the overload. The table is static, so the returned span stays
// valid after the call.
std::span<const std::pair<const char*, BodyKind>> enumNames(BodyKind) {
    static constexpr std::pair<const char*, BodyKind> names[] = {
        {"Static", BodyKind::Static}, {"Kinematic", BodyKind::Kinematic}, {"Dynamic", BodyKind::Dynamic}};
    return names;
}

std::span<const std::pair<const char*, Interpolation>> enumNames(Interpolation) {
    static constexpr std::pair<const char*, Interpolation> names[] = {
        {"None", Interpolation::None}, {"Interpolate", Interpolation::Interpolate}};
    return names;
}

// Registered through the setters, so a value written by name also reaches a live Box2D body.
ENGINE_TYPE(Body, engine::Component) {
    type.property("kind", &Body::kind, &Body::setKind);
    type.property("mass", &Body::mass, &Body::setMass);
    type.property("drag", &Body::drag, &Body::setDrag);
    type.property("angularDrag", &Body::angularDrag, &Body::setAngularDrag);
    type.property("gravityScale", &Body::gravityScale, &Body::setGravityScale);
    type.property("fixedRotation", &Body::fixedRotation, &Body::setFixedRotation);
    type.property("bullet", &Body::bullet, &Body::setBullet);
    type.property("canSleep", &Body::canSleep, &Body::setCanSleep);
    type.property("simulated", &Body::simulated, &Body::setSimulated);
    type.property("interpolation", &Body::interpolation, &Body::setInterpolation);
}

Body::~Body() {
    // An impl_ alone does not mean the body is registered: moveTo and rotateTo create one on
    // demand, so physics is tested too.
    if (impl_ && impl_->physics) impl_->physics->removeBody(*this);
}

void Body::wake() {}

void Body::enable() {
    world().module<Physics>().impl().addBody(*this);
}

void Body::disable() {
    if (impl_ && impl_->physics) impl_->physics->removeBody(*this);
}

void Body::destroy() {
    disable();
}

// SetType makes Box2D recompute the mass from the fixtures, so applyMass has to run after it to
// bring back the mass kept here.
void Body::setKind(BodyKind k) {
    kind_ = k;
    if (!impl_ || !impl_->body) return;
    impl_->body->SetType(b2Kind(k));
    impl_->physics->applyMass(*this);
}

glm::vec2 Body::position() const {
    if (impl_ && impl_->body) return toGlm(impl_->body->GetPosition());
    return transform().position2D();
}

void Body::setPosition(glm::vec2 p) {
    if (!impl_ || !impl_->body) {
        transform().setPosition2D(p);
        return;
    }
    auto& bi = *impl_;
    // A pending moveTo would otherwise pull the body away from the new place in the next step. A
    // pending rotateTo stays, and the current angle is kept.
    bi.moveTarget.reset();
    BodyPose pose{p, bi.body->GetAngle()};
    bi.physics->place(*this, pose);
    bi.physics->show(*this, pose);
    bi.showingInBetween = false;
}

float Body::rotation() const {
    // Box2D does not wrap its angle: 2.5 pi radians reads as 450 degrees, not 90.
    if (impl_ && impl_->body) return impl_->body->GetAngle() * mathf::rad2deg;
    return transform().angle();
}

void Body::setRotation(float degrees) {
    // Dropped on an inactive body: the first spawn turns an inactive hero before his gravity is known.
    if (!impl_ || !impl_->body) return;
    auto& bi = *impl_;
    // Cancels only a pending rotateTo; a pending moveTo still holds.
    bi.rotateTarget.reset();
    BodyPose pose{toGlm(bi.body->GetPosition()), degrees * mathf::deg2rad};
    bi.physics->place(*this, pose);
    bi.physics->show(*this, pose);
    bi.showingInBetween = false;
}

glm::vec2 Body::velocity() const {
    if (impl_ && impl_->body) return toGlm(impl_->body->GetLinearVelocity());
    return glm::vec2(0);
}

void Body::setVelocity(glm::vec2 v) {
    if (!impl_ || !impl_->body) return;
    impl_->body->SetLinearVelocity(toB2(v));
    // The velocity now comes from the caller and no longer counts as one left by moveTo.
    impl_->moveVelocityLive = false;
}

float Body::angularVelocity() const {
    if (impl_ && impl_->body) return impl_->body->GetAngularVelocity() * mathf::rad2deg;
    return 0;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (!impl_ || !impl_->body) return;
    impl_->body->SetAngularVelocity(degreesPerSecond * mathf::deg2rad);
    impl_->rotateVelocityLive = false;
}

// Only records the target; the body moves in the step. It works before a Box2D body exists, and a
// second call before the step replaces the first. The transform's version is noted so that a later
// change of the transform can be told apart.
void Body::moveTo(glm::vec2 p) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->moveTarget = p;
    impl_->moveVersion = transform().version();
}

void Body::rotateTo(float degrees) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->rotateTarget = degrees * mathf::deg2rad;
    impl_->rotateVersion = transform().version();
}

void Body::addForce(glm::vec2 force) {
    // The last argument wakes a sleeping body. Box2D ignores forces and impulses on bodies that
    // are not dynamic.
    if (impl_ && impl_->body) impl_->body->ApplyForceToCenter(toB2(force), true);
}

void Body::addImpulse(glm::vec2 impulse) {
    if (impl_ && impl_->body) impl_->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

glm::vec2 Body::worldPoint(glm::vec2 local) const {
    if (impl_ && impl_->body) return toGlm(impl_->body->GetWorldPoint(toB2(local)));
    // Scale is left out, as in Box2D's own frame. At position (2, 0) turned by 90 degrees, local
    // (1, 0) gives (2, 1).
    return Affine2::rigid(transform().position2D(), transform().angle() * mathf::deg2rad)(local);
}

void Body::setMass(float m) {
    mass_ = m;
    if (impl_ && impl_->body) impl_->physics->applyMass(*this);
}

void Body::setDrag(float d) {
    drag_ = d;
    if (impl_ && impl_->body) impl_->body->SetLinearDamping(d);
}

void Body::setAngularDrag(float d) {
    angularDrag_ = d;
    if (impl_ && impl_->body) impl_->body->SetAngularDamping(d);
}

void Body::setGravityScale(float g) {
    gravityScale_ = g;
    if (impl_ && impl_->body) impl_->body->SetGravityScale(g);
}

void Body::setFixedRotation(bool f) {
    fixedRotation_ = f;
    if (!impl_ || !impl_->body) return;
    impl_->body->SetFixedRotation(f);
    // Changing this flag also makes Box2D recompute the mass, so the stored one is applied again.
    impl_->physics->applyMass(*this);
}

void Body::setBullet(bool b) {
    bullet_ = b;
    if (impl_ && impl_->body) impl_->body->SetBullet(b);
}

void Body::setCanSleep(bool s) {
    canSleep_ = s;
    if (impl_ && impl_->body) impl_->body->SetSleepingAllowed(s);
}

void Body::setSimulated(bool s) {
    simulated_ = s;
    // Leaving early when nothing changes spares the colliders a needless markMoved. In Box2D,
    // disabling a body destroys its contacts.
    if (!impl_ || !impl_->body || impl_->body->IsEnabled() == s) return;
    impl_->body->SetEnabled(s);
    for (Collider* c : impl_->colliders)
        impl_->physics->markMoved(*c);
}

} // namespace engine
