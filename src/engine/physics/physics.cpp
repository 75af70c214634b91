/*
 * Connects the scene's bodies, colliders and joints to a Box2D world and runs its steps. Before a
 * step, transforms that code changed are pushed into Box2D and requested moves become velocities;
 * after it, poses flow back to the transforms and the trackers queue events, which afterStep()
 * delivers. Transform versions tell the two directions apart: one that differs from syncedVersion
 * was not written by show(). animate() draws bodies between their last two poses, and
 * beforeSteps() undoes that before stepping. Bodies, colliders and joints may join in any order;
 * what lacks its counterpart waits and is completed later.
 */
#include "engine/physics/physics.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/shape_builder.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// Box2D clamps a step's motion at 2 units and 90 degrees. A move asks for any target in one step, so what
// lies beyond this much is placed directly before the step and the rest is left to the solver.
constexpr float maxStepTravel = 0.9f * b2_maxTranslation;
constexpr float maxStepTurn = 0.9f * b2_maxRotation;
// A collider's placement on its body counts as changed past this, not for float noise.
constexpr float placementTolerance = 1e-5f;
// Bodies without area still turn under joints: they get the inertia of a unit square of their mass.
constexpr float bareInertiaPerMass = 1.0f / 6.0f;
// The smallest mass Box2D is given.
constexpr float minimumMass = 1e-4f;

// Each item remembers its index, so that delist() can remove it without a search.
template <class T> void enlist(std::vector<T*>& list, T& item, size_t& slot) {
    slot = list.size();
    list.push_back(&item);
}

// Fills the hole with the last item and updates that item's slot, so the order of the list is not
// kept. Removing slot 1 of [A, B, C, D] leaves [A, D, C] with D's slot set to 1. An item that is
// itself the last is assigned to itself and then popped.
template <class T, class SlotOf> void delist(std::vector<T*>& list, size_t slot, SlotOf slotOf) {
    list[slot] = list.back();
    slotOf(*list[slot]) = slot;
    list.pop_back();
}

/// False when the object or one of its parents went inactive: it is on its way out of the world.
bool stillActive(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (!p->activeInHierarchy()) return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------- the module

Physics::Impl::Impl(World& w) : world(w), b2(b2Vec2(0, -9.81f)) {
    // Each layer starts out colliding with all layers, itself included; bit b of row a stands for
    // the pair a, b.
    layerMatrix.fill(~0u);
    b2.SetContactFilter(this);
    b2.SetContactListener(this);
    b2.SetDestructionListener(this);
    b2BodyDef def;
    // A static body at the origin without rotation. Joints with no connected body attach to it, so
    // for them local points equal world points.
    ground = b2.CreateBody(&def);
}

Physics::Impl::~Impl() {
    // The Box2D world goes with us; components that outlive it must not reach into it.
    b2.SetDestructionListener(nullptr);
    for (Body* b : bodies) {
        b->impl_->physics = nullptr;
        b->impl_->body = nullptr;
    }
    for (Collider* c : colliders) {
        auto& ci = *c->impl_;
        ci.physics = nullptr;
        ci.body = nullptr;
        ci.anchor = nullptr;
        ci.fixtures.clear();
    }
    // Reaches colliders that carry ignored pairs without being in the collider list, such as
    // disabled ones.
    for (auto& pair : ignored)
        for (const Collider* c : {pair.a, pair.b})
            c->impl_->ignoreOwner = nullptr;
    for (Joint* j : joints) {
        j->impl()->physics = nullptr;
        j->impl()->joint = nullptr;
    }
}

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics::~Physics() = default;

Physics& physics() {
    return World::current().module<Physics>();
}

void installPhysics(World& world) {
    world.addModule(typeid(Physics), std::make_unique<Physics>(world));
}

LayerMask LayerMask::of(std::initializer_list<int> layers) {
    LayerMask m{0};
    for (int l : layers)
        m.bits |= 1u << (l & 31);
    return m;
}

glm::vec2 Physics::gravity() const {
    return toGlm(impl_->b2.GetGravity());
}
void Physics::setGravity(glm::vec2 g) {
    impl_->b2.SetGravity(toB2(g));
}

void Physics::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    auto& s = *impl_;
    ColliderPair key(&a, &b);
    // Sleeping contacts are not looked at: wake the pair so that the change takes hold.
    for (const Collider* c : {&a, &b})
        if (c->impl_)
            for (b2Fixture* f : c->impl_->fixtures)
                f->GetBody()->SetAwake(true);
    if (!ignore) {
        s.ignored.erase(key);
        return;
    }
    // Pairs are kept by address, and a collider need not be in the world to have one, so
    // ignoreOwner records which Impl still names it. A pair left behind by a destroyed collider
    // would hold a dangling pointer.
    s.ignored.insert(key);
    for (const Collider* c : {&a, &b}) {
        auto& self = const_cast<Collider&>(*c);
        if (!self.impl_) self.impl_ = std::make_unique<Collider::Impl>();
        self.impl_->ignoreOwner = &s;
    }
}

bool Physics::ignoringCollision(const Collider& a, const Collider& b) const {
    return impl_->ignored.count(ColliderPair(&a, &b)) > 0;
}

void Physics::setLayerCollision(int a, int b, bool collide) {
    auto& s = *impl_;
    a &= 31;
    b &= 31;
    // The matrix stays symmetric: layers 2 and 5 change bit 5 of row 2 and bit 2 of row 5, so a
    // lookup gives the same answer in either order.
    for (auto [row, column] : {std::pair{a, b}, std::pair{b, a}}) {
        if (collide)
            s.layerMatrix[size_t(row)] |= 1u << column;
        else
            s.layerMatrix[size_t(row)] &= ~(1u << column);
    }
    // Contacts that were refused before must be looked for again.
    if (collide)
        for (Collider* c : s.colliders)
            if (c->impl_->layer == a || c->impl_->layer == b)
                for (b2Fixture* f : c->impl_->fixtures)
                    f->Refilter();
}

bool Physics::layersCollide(int a, int b) const {
    return impl_->layersCollide(a, b);
}

void Physics::sendTriggerExit(Collider& trigger, Collider& other) {
    impl_->triggers.sendExit(trigger, other);
}

void Physics::beforeSteps() {
    auto& s = *impl_;
    if (!s.anyInBetween) return;
    s.anyInBetween = false;
    // Steps start from where the bodies are, not from where they were drawn.
    s.noteCodeMoves();
    for (Body* b : s.bodies) {
        auto& bi = *b->impl_;
        if (!bi.showingInBetween) continue;
        bi.showingInBetween = false;
        if (!bi.movedByCode) s.show(*b, bi.current);
    }
    s.holdChildBodies();
}

// The order matters. Transforms are read first so that joints and moves start from current poses,
// and moves set the velocities that the step consumes. followBodies() then writes the result back
// before handlers run in afterStep(), so they find the new poses. stepCount goes up first because
// ContactTracker stamps its records with it.
void Physics::physicsStep() {
    auto& s = *impl_;
    ++s.stepCount;
    s.syncFromTransforms();
    s.createMissingJoints();
    s.applyMoves();
    s.b2.Step(Time::fixedStep, velocityIterations, positionIterations);
    s.followBodies();
    s.triggers.update(s, s.events);
    s.contacts.update(s, s.events);
}

void Physics::afterStep() {
    impl_->events.deliver();
}

void Physics::animate() {
    auto& s = *impl_;
    float alpha = mathf::clamp01(s.world.time().stepAlpha);
    s.noteCodeMoves();
    bool any = false;
    for (Body* b : s.bodies) {
        auto& bi = *b->impl_;
        if (b->interpolation() != Interpolation::Interpolate || !bi.body || bi.previous == bi.current)
            continue;
        if (bi.movedByCode) continue; // that pose wins
        // With previous x 2, current x 4 and alpha 0.25 the body is drawn at 2.5. Angles are
        // blended unwrapped, so a turn from 350 to 370 degrees goes forward by 20. The Box2D body
        // itself stays at `current`.
        BodyPose between{bi.previous.position + (bi.current.position - bi.previous.position) * alpha,
                         mathf::lerpUnclamped(bi.previous.angle, bi.current.angle, alpha)};
        s.show(*b, between);
        bi.showingInBetween = true;
        s.anyInBetween = any = true;
    }
    if (any) s.holdChildBodies();
}

// ------------------------------------------------------------------------------------------------ bodies

BodyPose Physics::Impl::transformPose(const Body& b) const {
    const Transform& t = b.transform();
    return {t.position2D(), t.angle() * mathf::deg2rad};
}

void Physics::Impl::addBody(Body& b) {
    if (!b.impl_) b.impl_ = std::make_unique<Body::Impl>();
    auto& bi = *b.impl_;
    if (bi.physics) return;
    bi.physics = this;
    enlist(bodies, b, bi.slot);

    BodyPose pose = transformPose(b);
    b2BodyDef def;
    def.type = b2Kind(b.kind_);
    def.position = toB2(pose.position);
    def.angle = pose.angle;
    def.linearDamping = b.drag_;
    def.angularDamping = b.angularDrag_;
    def.gravityScale = b.gravityScale_;
    def.fixedRotation = b.fixedRotation_;
    def.bullet = b.bullet_;
    def.allowSleep = b.canSleep_;
    def.enabled = b.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    bi.body = b2.CreateBody(&def);
    bi.syncedVersion = b.transform().version();
    // The Impl survives removal, so poses, targets and velocity flags from an earlier stay are
    // overwritten here; equal poses also leave animate() nothing to blend.
    bi.previous = bi.current = bi.shown = pose;
    bi.showingInBetween = false;
    bi.moveTarget.reset();
    bi.rotateTarget.reset();
    bi.moveVelocityLive = bi.rotateVelocityLive = false;
    bi.stepVelocity = glm::vec2(0);

    // Colliders below that belong to this body now (those waiting for it, and those it takes from an
    // ancestor's body or from the world).
    for (Collider* c : b.object().componentsInChildren<Collider>())
        if (c->impl_ && c->impl_->physics) attach(*c);
    applyMass(b);
    createMissingJoints();
}

void Physics::Impl::removeBody(Body& b) {
    if (!b.impl_ || !b.impl_->physics) return;
    auto& bi = *b.impl_;
    for (Collider* c : bi.colliders)
        c->impl_->fixtures.clear(); // they go with the Box2D body
    // Destroying the body frees its fixtures and joints as well. The fixture pointers were cleared
    // just above, and SayGoodbye() clears those of the joints, which stay listed and are made
    // again when the body returns.
    b2.DestroyBody(bi.body);
    bi.body = nullptr;
    bi.physics = nullptr;
    delist(bodies, bi.slot, [](Body& x) -> size_t& { return x.impl_->slot; });
    // Colliders that stay find another body, or stand in the world on their own.
    auto orphans = std::move(bi.colliders);
    bi.colliders.clear();
    for (Collider* c : orphans) {
        c->impl_->body = nullptr;
        if (stillActive(c->object())) attach(*c);
    }
}

// Call this after a dynamic body's fixtures change: destroying one makes Box2D recompute the mass
// from the fixture densities, which are 0 here. Collider densities only weigh the colliders
// against each other.
void Physics::Impl::applyMass(Body& b) {
    b2Body* body = b.impl_->body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // The mass is the body's own; the colliders only say where it lies and how it turns.
    float total = 0, inertia = 0;
    b2Vec2 center(0, 0);
    for (Collider* c : b.impl_->colliders) {
        if (c->density <= 0) continue;
        for (b2Fixture* f : c->impl_->fixtures) {
            b2MassData part;
            f->GetShape()->ComputeMass(&part, c->density);
            total += part.mass;
            center += part.mass * part.center;
            inertia += part.I;
        }
    }
    b2MassData md;
    md.mass = std::max(b.mass_, minimumMass);
    if (total > 0) {
        // Shapes report inertia about the body's origin, and SetMassData() expects it there too,
        // so the sum is only scaled to the body's mass. Two parts of mass 1 centred at x 0 and x 2
        // put the centre at x 1; a body mass of 6 then scales their summed inertia by 3.
        center *= 1.0f / total;
        float aboutCenter = inertia - total * b2Dot(center, center);
        md.center = center;
        md.I = aboutCenter > 0 ? (inertia * md.mass / total) : md.mass * bareInertiaPerMass;
    } else {
        md.center.SetZero();
        md.I = md.mass * bareInertiaPerMass;
    }
    body->SetMassData(&md);
}

// Writes a pose to the transform and records the resulting version, so that the write is not taken
// for a code move. Parts equal to the last shown pose are not written again unless `force` is set,
// which a child body needs when its parent dragged the transform along without changing `shown`.
void Physics::Impl::show(Body& b, const BodyPose& pose, bool force) {
    auto& bi = *b.impl_;
    Transform& t = b.transform();
    // Colliders that agreed with their transforms still do after a rigid move of the body.
    for (Collider* c : bi.colliders)
        c->impl_->followsRigidly = c->impl_->syncedVersion == c->transform().version();
    if (force || pose.position != bi.shown.position) t.setPosition2D(pose.position);
    if (force || pose.angle != bi.shown.angle) t.setAngle(pose.angle * mathf::rad2deg);
    bi.shown = pose;
    bi.syncedVersion = t.version();
    for (Collider* c : bi.colliders)
        if (c->impl_->followsRigidly) c->impl_->syncedVersion = c->transform().version();
}

// Take this snapshot before the first show() of a pass: moving a parent also changes the versions
// of child transforms, which would then look like code moves.
void Physics::Impl::noteCodeMoves() {
    for (Body* b : bodies)
        b->impl_->movedByCode = b->transform().version() != b->impl_->syncedVersion;
}

void Physics::Impl::holdChildBodies() {
    for (Body* b : bodies) {
        auto& bi = *b->impl_;
        // Static bodies are left to ride along with the parent; syncFromTransforms() brings their
        // Box2D bodies after them at the next step.
        if (bi.movedByCode || bi.body->GetType() == b2_staticBody) continue;
        // The version changed without a code move, so a parent carried this body along; its own
        // pose is put back.
        if (b->transform().version() != bi.syncedVersion) show(*b, bi.shown, true);
    }
}

void Physics::Impl::place(Body& b, const BodyPose& pose) {
    auto& bi = *b.impl_;
    bi.body->SetTransform(toB2(pose.position), pose.angle);
    if (bi.body->GetType() == b2_dynamicBody) bi.body->SetAwake(true);
    // `previous` is set along with `current` so that a jump is not interpolated.
    bi.previous = bi.current = pose;
    for (Collider* c : bi.colliders)
        markMoved(*c);
}

// --------------------------------------------------------------------------------------------- colliders

Body* Physics::Impl::bodyFor(const Collider& c) {
    // The nearest enabled body at or above the collider wins, so a body on a child takes the
    // colliders below it from the parent's body, and a disabled one is passed over.
    for (const Object* o = &c.object(); o; o = o->parent())
        if (Body* b = o->component<Body>(); b && b->enabled()) return b;
    return nullptr;
}

void Physics::Impl::addCollider(Collider& c) {
    if (!c.impl_) c.impl_ = std::make_unique<Collider::Impl>();
    auto& ci = *c.impl_;
    if (ci.physics) return;
    ci.physics = this;
    // Given once and kept through disabling, so that a collider switched off and on again still
    // matches its pair records.
    if (!ci.serial) ci.serial = ++nextSerial;
    enlist(colliders, c, ci.slot);
    ci.layer = c.object().layer();
    attach(c);
}

void Physics::Impl::removeCollider(Collider& c) {
    if (!c.impl_ || !c.impl_->physics) return;
    auto& ci = *c.impl_;
    destroyFixtures(c);
    destroyAnchor(c);
    if (Body* b = ci.body) {
        std::erase(b->impl_->colliders, &c);
        applyMass(*b);
        ci.body = nullptr;
    }
    if (ci.moved) {
        std::erase(moved, &c);
        ci.moved = false;
    }
    delist(colliders, ci.slot, [](Collider& x) -> size_t& { return x.impl_->slot; });
    ci.physics = nullptr;
    triggers.suspend(c);
    // Marks the records instead of dropping them: ContactTracker::update() then removes them
    // without an exit, or goes on with stay events if the collider is back and touching before the
    // next update.
    contacts.suspend(c);
}

// Drops what still holds the collider's address, for one that will not return; removeCollider()
// alone leaves its contact records and ignored pairs in place.
void Physics::Impl::forgetCollider(Collider& c) {
    removeCollider(c);
    triggers.forget(c);
    contacts.forget(c);
    dropIgnores(c);
}

void Physics::Impl::dropIgnores(const Collider& c) {
    std::erase_if(ignored, [&](const ColliderPair& p) { return p.a == &c || p.b == &c; });
    if (c.impl_) c.impl_->ignoreOwner = nullptr;
}

// Finds the collider's body and moves it there, returning true if buildFixtures() ran. A collider
// with neither body nor anchor counts as changed, which is how a new one gets its first anchor. An
// unchanged one without fixtures is built too: it may have been waiting for its body to enter the
// world.
bool Physics::Impl::attach(Collider& c) {
    auto& ci = *c.impl_;
    Body* want = bodyFor(c);
    bool changed = want != ci.body || (!want && !ci.anchor);
    if (changed) {
        destroyFixtures(c);
        destroyAnchor(c);
        if (Body* old = ci.body) {
            std::erase(old->impl_->colliders, &c);
            applyMass(*old);
        }
        ci.body = want;
        if (want) {
            if (!want->impl_) want->impl_ = std::make_unique<Body::Impl>();
            want->impl_->colliders.push_back(&c);
        }
    }
    ci.parent = c.object().parent();
    if (!changed && !ci.fixtures.empty()) return false;
    buildFixtures(c);
    return true;
}

void Physics::Impl::buildFixtures(Collider& c) {
    auto& ci = *c.impl_;
    destroyFixtures(c);
    const Transform& t = c.transform();
    b2Body* frame = nullptr;
    BodyPose framePose;
    if (ci.body) {
        frame = ci.body->impl_->body;
        if (!frame) return; // the body is not in the world yet: it builds its colliders when it is
        framePose = transformPose(*ci.body);
    } else {
        framePose = {t.position2D(), t.angle() * mathf::deg2rad};
        if (!ci.anchor) {
            b2BodyDef def;
            def.position = toB2(framePose.position);
            def.angle = framePose.angle;
            ci.anchor = b2.CreateBody(&def);
        } else {
            ci.anchor->SetTransform(toB2(framePose.position), framePose.angle);
        }
        frame = ci.anchor;
    }
    // Holds the collider's offset, rotation and scale within its frame; syncCollider() compares
    // against it later to decide on a rebuild.
    ci.relative = Affine2::rigidInverse(framePose.position, framePose.angle) * Affine2::of(t.localToWorld());
    ci.syncedVersion = t.version();
    ci.trigger = c.isTrigger;

    ShapeBuilder shapes(ci.relative);
    c.describeShape(shapes);
    if (shapes.empty() && !ci.reportedDegenerate) {
        // Blame the content only when the shape is bad in itself, not when a transform squashes it flat.
        ShapeBuilder own{Affine2{}};
        c.describeShape(own);
        if (own.empty() && !own.problem().empty()) {
            log::error("{}: {}; it collides with nothing", c.describe(), own.problem());
            ci.reportedDegenerate = true;
        }
    } else if (!shapes.empty()) {
        ci.reportedDegenerate = false;
    }
    b2FixtureDef def;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.density = 0; // the body's mass is set as a whole in applyMass
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    shapes.forEach([&](const b2Shape& shape) {
        def.shape = &shape;
        ci.fixtures.push_back(frame->CreateFixture(&def));
    });
    markMoved(c);
    if (ci.body) applyMass(*ci.body);
}

void Physics::Impl::destroyFixtures(Collider& c) {
    auto& ci = *c.impl_;
    for (b2Fixture* f : ci.fixtures)
        f->GetBody()->DestroyFixture(f);
    ci.fixtures.clear();
}

void Physics::Impl::destroyAnchor(Collider& c) {
    auto& ci = *c.impl_;
    if (!ci.anchor) return;
    // The fixtures must go first: destroying the anchor would free them and leave dangling
    // pointers in the list.
    destroyFixtures(c);
    b2.DestroyBody(ci.anchor);
    ci.anchor = nullptr;
}

void Physics::Impl::markMoved(Collider& c) {
    auto& ci = *c.impl_;
    if (ci.moved || !ci.physics) return;
    ci.moved = true;
    moved.push_back(&c);
}

// ------------------------------------------------------------------------------------------------ joints

void Physics::Impl::addJoint(Joint& j) {
    auto& ji = *j.impl();
    if (ji.physics) return;
    ji.physics = this;
    enlist(joints, j, ji.slot);
    // If the bodies are not ready, the joint stays listed and createMissingJoints() tries again
    // before each step.
    tryCreateJoint(j);
}

void Physics::Impl::removeJoint(Joint& j) {
    auto& ji = *j.impl();
    if (!ji.physics) return;
    if (ji.joint) b2.DestroyJoint(ji.joint);
    ji.joint = nullptr;
    ji.physics = nullptr;
    delist(joints, ji.slot, [](Joint& x) -> size_t& { return x.impl()->slot; });
}

void Physics::Impl::tryCreateJoint(Joint& j) {
    auto& ji = *j.impl();
    if (ji.joint) return;
    Body* own = j.object().component<Body>();
    if (!own || !own->impl_ || !own->impl_->body) return;
    // Without a connected body the joint holds on to the world through the static ground body,
    // unless a body was set and is gone; then no joint is made.
    b2Body* connected = ground;
    if (Body* other = j.connectedBody.get()) {
        if (!other->impl_ || !other->impl_->body) return; // waits for the other body to join the world
        connected = other->impl_->body;
    } else if (j.connectedBody.wasSet()) {
        return; // its body was destroyed
    }
    if (connected == own->impl_->body) return;
    b2Vec2 worldAnchor = own->impl_->body->GetWorldPoint(toB2(j.anchor));
    // Makes both anchors coincide and stores the result in the component. An anchor (1, 0) on an
    // unrotated body at (2, 3) lies at (3, 3) in the world; for an unrotated connected body at (5,
    // 3) the field becomes (-2, 0).
    if (j.autoConfigureConnectedAnchor) j.connectedAnchor = toGlm(connected->GetLocalPoint(worldAnchor));
    JointSink sink{b2, own->impl_->body, connected, toGlm(worldAnchor),
                   toGlm(connected->GetWorldPoint(toB2(j.connectedAnchor)))};
    j.create(sink);
    ji.joint = sink.made;
    // Lets SayGoodbye() find the component when Box2D destroys the joint along with a body.
    if (ji.joint) ji.joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
}

void Physics::Impl::createMissingJoints() {
    for (Joint* j : joints)
        if (!j->impl()->joint) tryCreateJoint(*j);
}

void Physics::Impl::SayGoodbye(b2Joint* joint) {
    // A body left the world and took its joints along; they come back when it does.
    if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->impl()->joint = nullptr;
}

// -------------------------------------------------------------------------------------------------- step

void Physics::Impl::syncFromTransforms() {
    for (Body* b : bodies) {
        auto& bi = *b->impl_;
        uint64_t version = b->transform().version();
        if (version == bi.syncedVersion) continue;
        // Code moved the object: the body jumps there, keeping its rotation unbounded.
        BodyPose pose = transformPose(*b);
        // The transform's angle may lack the whole turns the body has made, so the equivalent
        // nearest to the body's angle is taken. A body at 370 degrees whose transform now reads 20
        // goes to 380, not back to 20.
        float nearest = bi.current.angle * mathf::rad2deg;
        pose.angle = (nearest + mathf::deltaAngle(nearest, pose.angle * mathf::rad2deg)) * mathf::deg2rad;
        place(*b, pose);
        bi.shown = pose;
        bi.syncedVersion = version;
        bi.showingInBetween = false;
        // A move asked before the write ends as a plain placement.
        if (bi.moveTarget && bi.moveVersion != version) bi.moveTarget.reset();
        if (bi.rotateTarget && bi.rotateVersion != version) bi.rotateTarget.reset();
    }
    for (size_t i = 0; i < colliders.size(); ++i)
        syncCollider(*colliders[i]);
}

// Does as little as the change allows: nothing if version and layer match, a refilter for a new
// layer, a move of the anchor when a collider without a body moved rigidly, and a rebuild when its
// body or its placement on the frame changed.
void Physics::Impl::syncCollider(Collider& c) {
    auto& ci = *c.impl_;
    uint64_t version = c.transform().version();
    int layer = c.object().layer();
    if (version == ci.syncedVersion && layer == ci.layer) return;
    ci.syncedVersion = version;
    if (layer != ci.layer) {
        ci.layer = layer;
        for (b2Fixture* f : ci.fixtures)
            f->Refilter();
        markMoved(c);
    }
    if (c.object().parent() != ci.parent && attach(c)) return;
    const Transform& t = c.transform();
    BodyPose framePose;
    if (ci.body) {
        if (!ci.body->impl_->body) return;
        framePose = transformPose(*ci.body);
    } else {
        framePose = {t.position2D(), t.angle() * mathf::deg2rad};
    }
    Affine2 relative =
        Affine2::rigidInverse(framePose.position, framePose.angle) * Affine2::of(t.localToWorld());
    // Without a body the frame takes the collider's own position and angle, so moving or turning
    // it leaves `relative` alone, while rescaling changes it.
    if (!relative.near(ci.relative, placementTolerance)) {
        buildFixtures(c);
        return;
    }
    if (ci.anchor) {
        ci.anchor->SetTransform(toB2(framePose.position), framePose.angle);
        markMoved(c);
    }
}

void Physics::Impl::applyMoves() {
    constexpr float dt = Time::fixedStep;
    for (Body* b : bodies) {
        auto& bi = *b->impl_;
        b2Body* body = bi.body;
        // Stops what the last move started; otherwise the body would coast past its target.
        if (bi.moveVelocityLive) body->SetLinearVelocity(b2Vec2(0, 0));
        if (bi.rotateVelocityLive) body->SetAngularVelocity(0);
        bi.moveVelocityLive = bi.rotateVelocityLive = false;
        bool isStatic = body->GetType() == b2_staticBody;
        if (bi.moveTarget) {
            glm::vec2 from = toGlm(body->GetPosition());
            glm::vec2 delta = *bi.moveTarget - from;
            float length = glm::length(delta);
            if (isStatic || length > maxStepTravel) {
                // A move of 5 units with a limit of 1.8 jumps 3.2 and leaves 1.8 to the solver, so
                // contacts can still act on the last stretch. Static bodies are not moved by
                // velocity and jump the whole way.
                glm::vec2 jump = isStatic ? delta : delta * (1 - maxStepTravel / length);
                body->SetTransform(toB2(from + jump), body->GetAngle());
                delta -= jump;
            }
            glm::vec2 velocity = delta / dt;
            if (body->GetType() == b2_dynamicBody) {
                // Box2D adds gravity and then damps before it moves the body: ask for what lands on the
                // target.
                velocity = velocity * (1 + dt * body->GetLinearDamping()) -
                           dt * body->GetGravityScale() * toGlm(b2.GetGravity());
            }
            body->SetLinearVelocity(toB2(velocity));
            bi.moveVelocityLive = true;
            bi.moveTarget.reset();
            body->SetAwake(true);
        }
        if (bi.rotateTarget) {
            float delta = *bi.rotateTarget - body->GetAngle();
            if (isStatic || std::abs(delta) > maxStepTurn) {
                // copysign keeps the direction: with a limit of 81 degrees, a delta of -100 jumps
                // by -19 and leaves -81 to the solver.
                float jump = isStatic ? delta : delta - std::copysign(maxStepTurn, delta);
                body->SetTransform(body->GetPosition(), body->GetAngle() + jump);
                delta -= jump;
            }
            float spin = delta / dt;
            if (body->GetType() == b2_dynamicBody) spin *= 1 + dt * body->GetAngularDamping();
            body->SetAngularVelocity(spin);
            bi.rotateVelocityLive = true;
            bi.rotateTarget.reset();
            body->SetAwake(true);
        }
        // Taken before the solver changes it, so collision events report the velocity of approach
        // and not what is left after the impact.
        bi.stepVelocity = toGlm(body->GetLinearVelocity());
    }
}

void Physics::Impl::followBodies() {
    // Clears flags that beforeSteps() may have set for writes that syncFromTransforms() has since
    // taken in; holdChildBodies() would skip those bodies.
    noteCodeMoves();
    for (Body* b : bodies) {
        auto& bi = *b->impl_;
        // Done for resting bodies too, so that `previous` catches up with `current` and animate()
        // stops blending them.
        bi.previous = bi.current;
        b2Body* body = bi.body;
        BodyPose now{toGlm(body->GetPosition()), body->GetAngle()};
        if (now == bi.current) continue;
        bi.current = now;
        show(*b, now);
        for (Collider* c : bi.colliders)
            markMoved(*c);
    }
    holdChildBodies();
}

// ------------------------------------------------------------------------------------------------ filter

bool Physics::Impl::pairCollides(const Collider& a, const Collider& b) const {
    if (!layersCollide(a.impl_->layer, b.impl_->layer)) return false;
    return ignored.empty() || !ignored.count(ColliderPair(&a, &b));
}

bool Physics::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers make no Box2D contacts: the layer finds their overlaps itself, for every kind of body.
    if (a->IsSensor() || b->IsSensor()) return false;
    Collider* ca = colliderOf(a);
    Collider* cb = colliderOf(b);
    // Only layers are tested here; ignored pairs keep their contact and are switched off in
    // PreSolve(). Fixtures of one collider do not collide with each other.
    return ca != cb && layersCollide(ca->impl_->layer, cb->impl_->layer);
}

// Box2D enables a contact again whenever it updates it, so disabling has to be repeated each time.
// ContactTracker::update() reads the flag after the step and treats the pair as apart.
void Physics::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Ignoring is checked here, at every step, so that a pair switched off and on again between two steps
    // keeps its contact and sends nothing, and one switched off stops at once.
    if (!pairCollides(*colliderOf(contact->GetFixtureA()), *colliderOf(contact->GetFixtureB())))
        contact->SetEnabled(false);
}

} // namespace engine
