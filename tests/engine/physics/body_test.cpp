/*
 * Checks how bodies rest, move, interpolate, keep their mass and hang on joints. Most tests build
 * a small scene with the fixture's box(), advance it with step() for whole physics steps or with
 * world.frame() for drawn frames, then compare the body's pose with its transform's. Small
 * components hook into step() where something has to happen in every physics step: driving a body,
 * rewriting a collider, or measuring a gap. Tests that loop over cases destroy their objects at
 * the end of each pass, because the world is shared by the whole test.
 */
#include "physics_fixture.h"

#include "engine/physics/joints.h"

namespace physics_test {
namespace {

/// Drives a body the way the hero's controller does: a position target every step.
class Driver : public Component {
public:
    // In units per second; step() scales it to the distance of one physics step.
    glm::vec2 velocity{0};
    void step() override {
        Body& b = *component<Body>();
        // A move lasts for one step only, so the target is set anew each time, one step's travel
        // ahead of where the body is now.
        b.moveTo(b.position() + velocity * Time::fixedStep);
    }
};
ENGINE_TYPE(Driver, engine::Component) {}

/// Rewrites its edge collider every step, as a rope or a water surface does.
class EdgeRewriter : public Component {
public:
    // The points are the same each time; what matters is that the shape is set again while the
    // body is being simulated.
    void step() override { component<EdgeCollider>()->setPoints({{-0.5f, 0}, {0.5f, 0}}); }
};
ENGINE_TYPE(EdgeRewriter, engine::Component) {}

class BodyTest : public PhysicsTest {
protected:
    // Measured between collider bounds, so it turns negative when the two overlap. The ground has
    // to be the first argument.
    float gapAbove(Object& ground, Object& resting) {
        return colliderOf(resting).bounds().min.y - colliderOf(ground).bounds().max.y;
    }
};

TEST_F(BodyTest, RestsOnTheGroundWithASmallGap) {
    struct Case {
        const char* what;
        bool heroLike;
    };
    for (Case c : {Case{"a falling box", false}, Case{"the hero pressed down by moves", true}}) {
        SCOPED_TRACE(c.what);
        Object& ground = box("Ground", {0, 0}, {20, 1}, std::nullopt);
        Object& hero = box("Mover", {0, 3}, {1, 1}, BodyKind::Dynamic);
        Body& b = bodyOf(hero);
        if (c.heroLike) {
            // Gravity stays at the 0 that box() gives dynamic bodies, so the Driver alone presses
            // this one down.
            b.setCanSleep(false);
            b.setBullet(true);
            b.setInterpolation(Interpolation::Interpolate);
            colliderOf(hero).friction = 0;
            // Friction is a plain field, so the collider is rebuilt after it is written.
            colliderOf(hero).rebuild();
            hero.add<Driver>().velocity = {0, -5};
        } else {
            // Without this the box would hang at y = 3, since box() turns gravity off for dynamic
            // bodies.
            b.setGravityScale(1);
        }
        // There are 2 units to close, from the mover's underside at 2.5 to the ground's top at
        // 0.5. At 5 units per second the driven case needs 0.4 s; the remaining steps let the body
        // settle.
        step(150);
        float gap = gapAbove(ground, hero);
        EXPECT_GE(gap, 0.0f);
        EXPECT_LT(gap, 0.05f);
        // The driven body is left out because its Driver keeps asking for downward movement even
        // while it rests.
        if (!c.heroLike) {
            EXPECT_NEAR(b.velocity().y, 0, 1e-3);
        }
        destroyImmediate(&ground);
        destroyImmediate(&hero);
    }
}

TEST_F(BodyTest, MoveToReachesAnyTargetInOneStepThenStops) {
    for (BodyKind kind : {BodyKind::Kinematic, BodyKind::Dynamic}) {
        SCOPED_TRACE(int(kind));
        Object& o = box("Mover", {0, 0}, {1, 1}, kind);
        Body& b = bodyOf(o);
        // Position and rotation targets are set together and must both be met by the same single
        // step.
        b.moveTo({10, -3});
        b.rotateTo(270);
        step();
        EXPECT_NEAR(b.position().x, 10, 1e-3);
        EXPECT_NEAR(b.position().y, -3, 1e-3);
        // The angle reads back as the 270 that was asked for, not wrapped round to -90.
        EXPECT_NEAR(b.rotation(), 270, 1e-2);
        EXPECT_NEAR(o.transform().position2D().x, 10, 1e-3);

        b.moveTo({10.1f, -3});
        step();
        EXPECT_NEAR(b.velocity().x, 0.1f / Time::fixedStep, 1e-2) << "a short move reads its velocity";
        // No new target was given, so this step must neither carry the body further nor leave it
        // any speed.
        step();
        EXPECT_NEAR(b.position().x, 10.1f, 1e-3);
        EXPECT_EQ(b.velocity(), glm::vec2(0));
        destroyImmediate(&o);
    }
}

TEST_F(BodyTest, DirectWritesReadBackAtOnceAndCodeMovesTeleport) {
    Object& o = box("Crate", {0, 0}, {1, 1}, BodyKind::Dynamic);
    Body& b = bodyOf(o);
    b.setInterpolation(Interpolation::Interpolate);
    b.setVelocity({3, 0});
    step();
    // Both the body and its transform have to show the new place before another step runs.
    b.setPosition({5, 5});
    EXPECT_EQ(b.position(), glm::vec2(5, 5));
    EXPECT_EQ(o.transform().position2D(), glm::vec2(5, 5));
    world.frame(1.0 / 60); // no step in this frame: nothing to draw between, least of all the jump
    EXPECT_EQ(o.transform().position2D(), glm::vec2(5, 5));

    b.moveTo({0, 0});
    o.transform().setPosition2D({-4, 2}); // a write after a move ends as a plain placement
    step();
    // The earlier velocity of 3 survives both placements, so one step carries the body 3 *
    // fixedStep on from -4. With gravity off, y stays at 2.
    EXPECT_NEAR(b.position().x, -4 + 3 * Time::fixedStep, 1e-3);
    EXPECT_NEAR(b.position().y, 2, 1e-3);

    o.setActive(false);
    b.setRotation(90); // dropped: the body takes its transform's pose when it comes back
    o.setActive(true);
    EXPECT_NEAR(b.rotation(), 0, 1e-3);
    EXPECT_EQ(b.velocity(), glm::vec2(0)) << "deactivation drops the velocity";
}

/// Notes, in each step hook, how far the transform is from the body.
class PoseProbe : public Component {
public:
    float worstGap = 0;
    void step() override {
        // An interpolated transform may lag behind its body between steps, so this gap stays near
        // zero only if the true pose is back in the transform before the hooks run.
        float gap = glm::length(transform().position2D() - component<Body>()->position());
        worstGap = std::max(worstGap, gap);
    }
};
ENGINE_TYPE(PoseProbe, engine::Component) {}

TEST_F(BodyTest, InterpolatedBodiesAreDrawnBetweenStepsAndStepFromTheirTruePose) {
    Object& o = box("Ball", {0, 0}, {1, 1}, BodyKind::Kinematic);
    Body& b = bodyOf(o);
    auto& probe = o.add<PoseProbe>();
    b.setInterpolation(Interpolation::Interpolate);
    b.setVelocity({10, 0});
    bool seenBetween = false;
    for (int i = 0; i < 12; ++i) {
        world.frame(1.0 / 60);
        float drawn = o.transform().position2D().x;
        EXPECT_LE(drawn, b.position().x + 1e-5f);
        // The drawn pose may trail the body by one step's travel at most, which is 10 * fixedStep
        // at this speed.
        EXPECT_GE(drawn, b.position().x - 10 * Time::fixedStep - 1e-5f);
        // A transform that simply copied the body would satisfy both limits above, so at least one
        // frame must show it clearly behind.
        seenBetween |= drawn < b.position().x - 1e-3f;
    }
    EXPECT_TRUE(seenBetween);
    EXPECT_LT(probe.worstGap, 1e-5f) << "step hooks see the body where it is, not where it was drawn";
}

TEST_F(BodyTest, ABodyUnderAMovingBodyKeepsItsOwnPoseUnlessCodeMovesTheParent) {
    Object& lift = box("Lift", {0, 0}, {4, 0.5f}, BodyKind::Kinematic);
    bodyOf(lift).setInterpolation(Interpolation::Interpolate);
    Object& rider = box("Rider", {0, 1}, {1, 1}, BodyKind::Dynamic);
    // The rider's underside is at 0.5 and the lift's top at 0.25, so they never touch. Whatever
    // moves the rider would have to come through the parent link and not through friction.
    rider.setParent(&lift);
    for (int i = 1; i <= 12; ++i) {
        bodyOf(lift).moveTo({0.1f * float(i), 0});
        world.frame(1.0 / 60);
    }
    EXPECT_NEAR(bodyOf(rider).position().x, 0, 1e-4) << "the simulation moves the lift, not its rider";
    EXPECT_NEAR(rider.transform().position2D().x, 0, 1e-4);
    // The shift is taken from the lift's transform, not its body, because interpolation can leave
    // the transform behind and the write below moves it from there. A lift drawn at 1.1, for
    // example, gives a shift of 3.9.
    float shift = 5 - lift.transform().position2D().x;
    lift.transform().setPosition2D({5, 0});
    step();
    EXPECT_NEAR(bodyOf(rider).position().x, shift, 1e-3) << "code that moves the lift carries what it holds";
}

TEST_F(BodyTest, MassIsTheBodysOwnWhateverItsColliders) {
    struct Case {
        const char* what;
        std::function<void(Object&)> dress;
    };
    std::vector<Case> cases{
        {"no collider", [](Object&) {}},
        {"a big dense box",
         [](Object& o) {
             o.add<BoxCollider>().setSize({3, 3});
         }},
        {"an edge rewritten every step",
         [](Object& o) {
             o.add<EdgeCollider>();
             o.add<EdgeRewriter>();
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = world.create("Weight");
        Body& b = o.add<Body>();
        b.setGravityScale(0);
        // The mass is set before the colliders are added, so a collider that brought in a mass of
        // its own would show up in the result.
        b.setMass(2);
        c.dress(o);
        step(2);
        b.addImpulse({1, 0});
        step();
        // An impulse of 1 on a mass of 2 gives a speed of 0.5, with or without a collider.
        EXPECT_NEAR(b.velocity().x, 0.5f, 1e-4);
        destroyImmediate(&o);
    }
}

TEST_F(BodyTest, KindSwitchesAtRunTimeKeepTheSettings) {
    Object& o = box("Platform", {0, 0}, {1, 1}, BodyKind::Kinematic);
    Body& b = bodyOf(o);
    // Mass and gravity scale are written while the body is kinematic, when neither affects its
    // motion, and have to take hold once the kind changes.
    b.setMass(5);
    b.setGravityScale(1);
    step(5);
    EXPECT_EQ(b.position(), glm::vec2(0)) << "kinematic bodies do not fall";
    EXPECT_EQ(b.mass(), 5);
    b.setKind(BodyKind::Dynamic);
    step(5);
    EXPECT_LT(b.position().y, 0);
    // An impulse of 5 on the mass of 5 set earlier should give a speed of 1.
    b.addImpulse({5, 0});
    step();
    EXPECT_NEAR(b.velocity().x, 1, 1e-3) << "the mass set while kinematic holds";
}

TEST_F(BodyTest, RigidJointsHoldTheirLengthAndSpringsStretch) {
    struct Case {
        const char* what;
        std::function<Joint&(Object&)> make;
        bool rigid;
    };
    std::vector<Case> cases{
        {"distance joint", [](Object& o) -> Joint& { return o.add<DistanceJoint>(); }, true},
        {"spring of frequency 0", [](Object& o) -> Joint& { return o.add<SpringJoint>(); }, true},
        {"soft spring",
         [](Object& o) -> Joint& {
             auto& s = o.add<SpringJoint>();
             // The frequency is set after the joint has been added, so the joint is rebuilt to
             // take it up.
             s.frequency = 1;
             s.rebuild();
             return s;
         },
         false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object& anchor = world.create("Hook");
        anchor.add<Body>().setKind(BodyKind::Static);
        Object& bob = world.create("Bob");
        // The hook is at the origin, so the starting length is the square root of 4 + 4, about
        // 2.83. The bob starts off to one side and swings instead of hanging still.
        bob.transform().setPosition2D({2, -2});
        bob.add<Body>().setMass(3);
        Joint& j = c.make(bob);
        // The joint was created before it had a partner, so it has to be rebuilt once the
        // connected body is known.
        j.connectedBody = anchor.component<Body>();
        j.rebuild();
        // Starting at the opposite extremes makes the first measured length replace both values.
        float shortest = INFINITY, longest = 0;
        for (int i = 0; i < 100; ++i) {
            step();
            float length = glm::length(bodyOf(bob).position());
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
        if (c.rigid) {
            EXPECT_NEAR(shortest, std::sqrt(8.0f), 0.02f);
            EXPECT_NEAR(longest, std::sqrt(8.0f), 0.02f);
        } else {
            // Only the longest length is checked for the soft spring: the bob's weight has to
            // stretch it by more than 0.1.
            EXPECT_GT(longest, std::sqrt(8.0f) + 0.1f);
        }
        destroyImmediate(&bob);
        destroyImmediate(&anchor);
    }
}

} // namespace
} // namespace physics_test
