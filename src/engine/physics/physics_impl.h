#pragma once
// The physics module's insides, shared by the files of this folder only.

#include "engine/physics/affine2.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <array>
#include <map>
#include <optional>
#include <unordered_set>

namespace engine {

/// Where a body stands after a step; the angle in radians, unbounded.
struct BodyPose {
    glm::vec2 position{0};
    float angle = 0;
    bool operator==(const BodyPose&) const = default;
};

struct Body::Impl {
    Physics::Impl* physics = nullptr; ///< set while the body is enabled in a world
    size_t slot = 0;                  ///< its place in the module's list
    b2Body* body = nullptr;
    std::vector<Collider*> colliders;
    uint64_t syncedVersion = 0; ///< the transform's version when body and transform last agreed
    BodyPose previous, current; ///< the last two steps, for drawing in between
    BodyPose shown;             ///< what the transform was last given
    bool showingInBetween = false;
    std::optional<glm::vec2> moveTarget;
    std::optional<float> rotateTarget; ///< radians
    uint64_t moveVersion = 0;          ///< transform version when moveTo was asked
    uint64_t rotateVersion = 0;
    bool moveVelocityLive = false; ///< the velocity is a move's and goes back to zero before the next step
    bool rotateVelocityLive = false;
    glm::vec2 stepVelocity{0}; ///< as the last step began, for collision records
    bool movedByCode = false;  ///< scratch: the transform was written by code before a pass of ours
};

struct Collider::Impl {
    Physics::Impl* physics = nullptr; ///< set while enabled on an active object
    size_t slot = 0;
    Physics::Impl* ignoreOwner = nullptr; ///< the module whose ignored pairs name this collider
    Body* body = nullptr;                 ///< the attached body, while registered
    b2Body* anchor = nullptr;             ///< a static body of our own when there is no attached body
    std::vector<b2Fixture*> fixtures;
    Affine2 relative; ///< the collider's frame in its body's (or anchor's) frame
    uint64_t syncedVersion = 0;
    int layer = 0;
    Object* parent = nullptr;    ///< to notice a move to another parent, and so maybe another body
    bool trigger = false;        ///< isTrigger as built
    bool moved = false;          ///< queued for a search of new trigger overlaps
    bool followsRigidly = false; ///< scratch: in sync with the transform before the body moved it
    bool reportedDegenerate = false;
    uint64_t serial = 0; ///< order of first registration: events go out in this order, run after run
};

struct Joint::Impl {
    Physics::Impl* physics = nullptr;
    size_t slot = 0;
    b2Joint* joint = nullptr;
};

/// Given to Joint::create: the two Box2D bodies and the anchors.
struct JointSink {
    b2World& world;
    b2Body* own;
    b2Body* connected; ///< the world's ground when there is no connected body
    glm::vec2 worldAnchor, worldConnectedAnchor;
    b2Joint* made = nullptr;
    void make(const b2JointDef& def) { made = world.CreateJoint(&def); }
};

/// An unordered pair of colliders.
struct ColliderPair {
    const Collider* a;
    const Collider* b;
    ColliderPair(const Collider* x, const Collider* y) : a(x < y ? x : y), b(x < y ? y : x) {}
    bool operator==(const ColliderPair&) const = default;
};
/// A pair of registered colliders by serial, lower first: maps keyed by it deliver events in the same order
/// in every run, which pointer keys would not.
struct SerialPair {
    uint64_t low, high;
    static SerialPair of(const Collider& x, const Collider& y) {
        uint64_t a = x.impl()->serial, b = y.impl()->serial;
        return {std::min(a, b), std::max(a, b)};
    }
    auto operator<=>(const SerialPair&) const = default;
};
struct ColliderPairHash {
    size_t operator()(const ColliderPair& p) const {
        return std::hash<const void*>()(p.a) * 31 + std::hash<const void*>()(p.b);
    }
};

inline b2BodyType b2Kind(BodyKind k) {
    switch (k) {
    case BodyKind::Static:
        return b2_staticBody;
    case BodyKind::Kinematic:
        return b2_kinematicBody;
    case BodyKind::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

inline Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}
inline glm::vec2 toGlm(b2Vec2 v) {
    return {v.x, v.y};
}
inline b2Vec2 toB2(glm::vec2 v) {
    return {v.x, v.y};
}

/// The layer's own sensor overlaps: Box2D makes no contact unless a body is dynamic, and triggers fire
/// between any two kinds. Pairs are found around colliders that moved and then tested every step.
class TriggerOverlaps {
public:
    void update(Physics::Impl& physics, EventQueue& events);
    /// The collider was disabled: its pairs end silently at the next step unless it is back by then.
    void suspend(const Collider& c);
    /// The collider is destroyed: its pairs go now.
    void forget(const Collider& c);
    /// Delivers exits between the two now; a later step enters again if they still overlap.
    void sendExit(Collider& a, Collider& b);
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        Collider* a;
        Collider* b;
        bool touching = false;
        bool suspended = false;
    };
    void discover(Physics::Impl& physics);
    std::map<SerialPair, Pair> pairs_;
};

/// Box2D's touching contacts, folded to collider pairs, turned into enter, stay and exit.
class ContactTracker {
public:
    void update(Physics::Impl& physics, EventQueue& events);
    void suspend(const Collider& c);
    void forget(const Collider& c);

private:
    struct Record {
        Collider* a;
        Collider* b;
        std::vector<ContactPoint> points; ///< normals from a toward b
        uint64_t seen = 0;
        bool suspended = false;
        bool entered = false;
    };
    std::map<SerialPair, Record> records_;
};

struct Physics::Impl final : b2ContactFilter, b2ContactListener, b2DestructionListener {
    explicit Impl(World& w);
    ~Impl() override;

    World& world;
    b2World b2;
    b2Body* ground = nullptr; ///< joints without a connected body hold on to this
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;
    std::vector<Collider*> moved; ///< colliders to search around for new trigger pairs
    std::unordered_set<ColliderPair, ColliderPairHash> ignored;
    std::array<uint32_t, 32> layerMatrix; ///< bit j of row i: layers i and j collide
    TriggerOverlaps triggers;
    ContactTracker contacts;
    EventQueue events;
    uint64_t stepCount = 0;
    uint64_t nextSerial = 0;
    bool anyInBetween = false;

    // Membership, from the components' hooks.
    void addBody(Body& b);
    void removeBody(Body& b);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void forgetCollider(Collider& c);
    void dropIgnores(const Collider& c);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);

    // Colliders.
    /// Finds the collider's body again and builds its fixtures where they belong; true when it built them.
    bool attach(Collider& c);
    void buildFixtures(Collider& c);
    void destroyFixtures(Collider& c);
    void destroyAnchor(Collider& c);
    void markMoved(Collider& c);
    static Body* bodyFor(const Collider& c);

    // Bodies.
    void applyMass(Body& b);
    BodyPose transformPose(const Body& b) const;
    /// Writes the pose to the object's transform without counting it as a teleport.
    void show(Body& b, const BodyPose& pose, bool force = false);
    /// Around a pass that writes bodies' transforms: a body under another one is not dragged along by it,
    /// as it keeps the pose its own simulation gives it (code that moves a parent still carries it).
    void noteCodeMoves();
    void holdChildBodies();
    void place(Body& b, const BodyPose& pose);
    void tryCreateJoint(Joint& j);
    void createMissingJoints();

    // The step.
    void syncFromTransforms();
    void syncCollider(Collider& c);
    void applyMoves();
    void followBodies();

    bool pairCollides(const Collider& a, const Collider& b) const;
    bool layersCollide(int a, int b) const { return (layerMatrix[size_t(a & 31)] >> (b & 31)) & 1u; }

    // Box2D's callbacks.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
};

} // namespace engine
