/*
 * Turns objects with the rotator components and checks their angles, their events and what happens
 * to a hero standing on one. Rotators are set up on an inactive object and then activated, so that
 * their start-up code sees the finished settings. Heard subscribes to a rotator's three events,
 * and the tests compare its counts and order with the angle reached after a known time. The
 * smaller rotators are driven directly through their methods or by moving the objects they follow.
 */
#include "hero/hero_fixture.h"

#include "level/platforms/core_platform.h"
#include "level/rotators/block_parent_rotations.h"
#include "level/rotators/rotate_by_position.h"
#include "level/rotators/rotate_on_call.h"
#include "level/rotators/rotating_abstract.h"
#include "level/rotators/rotation_platform.h"

#include <cmath>

namespace hero_test {
namespace {

using zubo::RotatingAbstract;
using zubo::RotatingObject;
using Wrap = RotatingAbstract::WrapModes;

/// Counts a rotator's events and keeps the last progress it reported.
struct Heard {
    int repeated = 0, finished = 0;
    std::vector<std::string> order;
    // No report has come in yet while this is -1.
    float progress = -1;
    // The handlers capture this Heard, so it has to outlive the last event the rotator raises.
    void listen(RotatingAbstract& r) {
        r.onMovementRepeated.add([this] { ++repeated; });
        r.onMovementFinished.add([this] {
            ++finished;
            order.push_back("finished");
        });
        r.onProgressUpdate.add([this](float p) {
            progress = p;
            order.push_back("progress");
        });
    }
};

class RotatorTest : public HeroFixture {
protected:
    RotatingObject& rotator(Wrap mode, float speed, float minAngle, float maxAngle, bool limits = true) {
        Object& o = world.create("Wheel");
        // Adding the component to an active object would let rotateOnAwake and the limits be read
        // before they are set.
        o.setActive(false);
        auto& r = o.add<RotatingObject>();
        r.targetTransform = &o;
        r.wrapMode = mode;
        r.speed = speed;
        r.minAngle = minAngle;
        r.maxAngle = maxAngle;
        r.limitMinAngle = r.limitMaxAngle = limits;
        r.rotateOnAwake = true;
        o.setActive(true);
        return r;
    }
};

TEST_F(RotatorTest, EachWrapModeTurnsAndReportsAsItShould) {
    {
        SCOPED_TRACE("repeat 0..360 at 90 degrees a second");
        RotatingObject& r = rotator(Wrap::repeat, 90, 0, 360);
        Heard h;
        h.listen(r);
        float last = 0;
        int jumps = 0;
        // 9 seconds at 90 degrees a second make 810 degrees, or 2.25 turns of 360, hence two
        // wraps. A wrap shows as an angle lower than the frame before.
        for (int f = 0; f < 60 * 9; ++f) {
            frame();
            if (r._rotation < last) ++jumps;
            last = r._rotation;
        }
        EXPECT_EQ(jumps, 2);
        EXPECT_EQ(h.repeated, 2);
        EXPECT_EQ(h.finished, 0);
        // The object stays in the world after this block while h does not, so the rotator is
        // stopped here before its handlers point at a dead listener. The other blocks end the same
        // way.
        r.object().setActive(false);
    }
    {
        SCOPED_TRACE("ping-pong -45..45");
        RotatingObject& r = rotator(Wrap::pingPong, 90, -45, 45);
        Heard h;
        h.listen(r);
        float lowest = 0, highest = 0;
        // 270 degrees of travel over a range of 90 reaches both ends wherever the rotator starts,
        // and the exact comparisons show that it stops on the bounds without overshooting.
        for (int f = 0; f < 60 * 3; ++f) {
            frame();
            lowest = std::min(lowest, r._rotation);
            highest = std::max(highest, r._rotation);
        }
        EXPECT_FLOAT_EQ(lowest, -45);
        EXPECT_FLOAT_EQ(highest, 45);
        EXPECT_EQ(h.repeated + h.finished, 0);
        r.object().setActive(false);
    }
    {
        SCOPED_TRACE("once without limits");
        RotatingObject& r = rotator(Wrap::once, 90, 0, 90, false);
        Heard h;
        h.listen(r);
        run(2);
        // With the limits off, the angle runs past maxAngle: 2 seconds at 90 give 180. A tolerance
        // of 2 covers one frame of 1.5 degrees.
        EXPECT_NEAR(r._rotation, 180, 2);
        EXPECT_NEAR(r.transform().angle(), 180, 2);
        EXPECT_EQ(h.repeated + h.finished, 0);
        r.object().setActive(false);
    }
    {
        SCOPED_TRACE("once with a maximum finishes in every step it stays active");
        RotatingObject& r = rotator(Wrap::once, 90, 0, 45);
        Heard h;
        h.listen(r);
        run(1);
        EXPECT_EQ(r._rotation, 45);
        // The maximum is reached after 45 / 90 = 0.5 seconds, and the steps of the remaining half
        // second each report a finish.
        EXPECT_GT(h.finished, 20);
        r.DeactivateRotation();
        int finished = h.finished;
        run(0.5f);
        EXPECT_EQ(h.finished, finished);
        r.object().setActive(false);
    }
}

TEST_F(RotatorTest, SetProgressIgnoresTheLimitsSetAngleClampsAndEqualBoundsReportZero) {
    // Speed 0 keeps the rotator still, so every change below comes from a direct call.
    RotatingObject& r = rotator(Wrap::once, 0, 0, 90);
    r.limitMinAngle = false;
    r.limitMaxAngle = false;
    Heard h;
    h.listen(r);
    r.limitMaxAngle = true;
    r.maxAngle = 40;
    r.SetProgress(1.5f);
    // Progress is mapped onto the range of 0 to 40 without clamping: 1.5 * 40 = 60, past the
    // active maximum.
    EXPECT_FLOAT_EQ(r._rotation, 60);
    EXPECT_FLOAT_EQ(h.progress, 1.5f);
    // Drops what SetProgress reported, so that the order checked below is that of SetAngle alone.
    h.order.clear();
    r.maxAngle = 90;
    r.SetAngle(120);
    EXPECT_FLOAT_EQ(r._rotation, 90);
    EXPECT_FLOAT_EQ(h.progress, 1);
    // The finish is reported before the progress, and listeners may depend on that order.
    EXPECT_EQ(h.order, (std::vector<std::string>{"finished", "progress"}));
    EXPECT_NEAR(r.transform().angle(), 90, 1e-3f);

    r.minAngle = r.maxAngle = 0;
    r.limitMaxAngle = false;
    r.SetAngle(30);
    // Equal bounds would make the progress a division by zero; 0 is reported instead.
    EXPECT_EQ(h.progress, 0) << "no span to measure in";
    r.ToogleMovement();
    EXPECT_FALSE(r.rotatingActivated());
    r.ToogleMovement();
    EXPECT_TRUE(r.rotatingActivated());
}

TEST_F(RotatorTest, ZuboRidesARepeatingPlatformThroughItsWrapWithoutBeingThrown) {
    Object& deck = world.create("Deck");
    deck.setActive(false);
    deck.setLayer(groundLayer);
    // The deck is 0.5 thick, so its top lies at y 0, just under the hero's start at 0.001.
    deck.transform().setPosition({0, -0.25f, 0});
    deck.add<Body>().setKind(BodyKind::Kinematic);
    deck.add<BoxCollider>().setSize({6, 0.5f});
    auto& platform = deck.add<zubo::CorePlatform>();
    auto& r = deck.add<zubo::RotationPlatform>();
    r.targetPlatform = &platform;
    r.wrapMode = Wrap::repeat;
    // The range is 4 degrees wide, so at 4 degrees a second it wraps once a second, at least twice
    // in the 3 seconds below.
    r.speed = 4;
    r.minAngle = -2;
    r.maxAngle = 2;
    r.limitMinAngle = r.limitMaxAngle = true;
    r.rotateOnAwake = true;
    deck.setActive(true);
    ZBOCharacterController& zubo = spawnHero({0, 0.001f});
    Heard h;
    h.listen(r);
    Body& body = *deck.component<Body>();
    float fastest = 0, highest = 0;
    for (int f = 0; f < 60 * 3; ++f) {
        frame();
        fastest = std::max(fastest, std::abs(body.angularVelocity()));
        highest = std::max(highest, zubo.position().y);
    }
    EXPECT_GE(h.repeated, 2);
    // Going back 4 degrees within one frame of 1/60 second would be a spin of 240 degrees a
    // second, which would fling the hero off. The body's speed must therefore leave the wrap out.
    EXPECT_LE(fastest, 4.01f) << "the wrap is no spin back through the range";
    EXPECT_LT(highest, 0.15f) << "he stays on the deck";
    EXPECT_LT(std::abs(zubo.position().x), 0.2f);
    EXPECT_TRUE(zubo.isGrounded());
}

TEST_F(RotatorTest, SmallRotatorsPointHoldAndTurnOnCall) {
    Object& pointer = world.create("Pointer");
    Object& target = world.create("Target");
    target.transform().setPosition({0, 3, 0});
    pointer.setActive(false);
    pointer.add<zubo::RotateByPosition>().m_TargetPosition = &target;
    pointer.setActive(true);
    EXPECT_NEAR(pointer.transform().angle(), 270, 1e-3f) << "it points as it wakes";
    struct Case {
        glm::vec2 at;
        float angle;
    };
    // Targets straight above and straight below both expect 270.
    for (Case c : {Case{{0, 3}, 270}, Case{{0, -3}, 270}, Case{{-3, 0}, 180}, Case{{3, 0}, 0}}) {
        target.transform().setPosition({c.at, 0});
        frame();
        // Adding 360 before the remainder makes -90 and 270 compare as the same angle.
        EXPECT_NEAR(std::fmod(pointer.transform().angle() + 360, 360.0f), c.angle, 1e-3f)
            << c.at.x << ", " << c.at.y;
    }

    Object& parent = world.create("Parent");
    Object& child = world.create("Child", parent);
    auto& block = child.add<zubo::BlockParentRotations>();
    block.block();
    for (int f = 0; f < 10; ++f) {
        parent.transform().setAngle(float(f) * 10);
        frame();
        // Shifting by 180 around the remainder folds angles near 360 to just around 0: 359.9995
        // becomes -0.0005 and passes.
        EXPECT_NEAR(std::fmod(child.transform().angle() + 180, 360.0f) - 180, 0, 1e-3f);
    }
    block.unblock();
    // The loop left the parent at 90, so turning it to 120 must carry the released child 30
    // degrees further.
    float held = child.transform().angle();
    parent.transform().setAngle(120);
    frame();
    EXPECT_NEAR(child.transform().angle(), std::fmod(held + 30, 360.0f), 1e-3f)
        << "it turns with its parent again";

    Object& lever = world.create("Lever");
    auto& turn = lever.add<zubo::RotateOnCall>();
    turn.m_TargetRotation = {0, 0, 60};
    turn.m_Duration = 0.5f;
    turn.rotate();
    run(0.25f);
    // Half of the duration gives half of the 60 degrees. The margin of 3 is a little over one
    // frame's turn of 2 degrees.
    EXPECT_NEAR(lever.transform().angle(), 30, 3);
    run(0.4f);
    EXPECT_NEAR(lever.transform().angle(), 60, 1e-3f);
    // The target now adds to the current angle, 60 + 60 = 120; as an absolute angle it would leave
    // the lever at 60.
    turn.m_AdditionalRotation = true;
    turn.rotate();
    run(0.6f);
    EXPECT_NEAR(lever.transform().angle(), 120, 1e-3f);
}

} // namespace
} // namespace hero_test
