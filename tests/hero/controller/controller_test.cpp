/*
 * Puts the hero on simple boxes, feeds him keys or direct calls and measures where he ends up.
 * Input passes through two stages: it is written raw, then latched in a frame that ran a physics
 * step, and it moves him in later steps. Frames last a sixtieth of a second and steps 0.02 s, so
 * some frames run no step and many checks leave a margin. Tests with several cases build a new
 * world for each, so that nothing carries over.
 */
#include "hero/hero_fixture.h"

#include "engine/base/mathf.h"

#include "hero/input/zbo_keyboard_input.h"
#include "hero/input/zbo_touch_input.h"

#include <algorithm>

using namespace hero_test;

namespace {

class ControllerTest : public HeroFixture {
protected:
    /// Seconds of game time until he is on the ground again, and the highest his feet got.
    struct Flight {
        float seconds = 0, peak = -1e9f;
    };
    // Runs frames until he has left the ground and come back. He is still grounded in the first
    // frames after the key is pressed, so a landing counts once he has been seen in the air. If he
    // does not land, the loop ends after maxSeconds and the time returned is about that long.
    Flight flyUntilGrounded(ZBOCharacterController& c, float maxSeconds = 3) {
        Flight f;
        float start = engine::world().time().time;
        bool left = false;
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            frame();
            f.peak = std::max(f.peak, c.position().y);
            if (!c.isGrounded()) left = true;
            if (left && c.isGrounded()) break;
        }
        f.seconds = engine::world().time().time - start;
        return f;
    }
};

TEST_F(ControllerTest, LandsRestsCloseToTheGroundAndWalksAtTenTimesHisHorizontalSpeed) {
    ground();
    auto& zubo = spawnHero({0, 0.4f});
    run(1);
    ASSERT_TRUE(zubo.isGrounded());
    EXPECT_LT(feetGap(zubo), 0.05f);
    EXPECT_GE(feetGap(zubo), 0.0f);
    EXPECT_NEAR(zubo.position().x, 0, 1e-4);

    key(SDL_SCANCODE_D, true);
    // Lets him reach a steady pace before measuring. His input velocity is 0.25, and ten times
    // that is the 2.5 units a second expected.
    run(1.5f);
    float x0 = zubo.position().x;
    run(0.5f);
    EXPECT_NEAR((zubo.position().x - x0) / 0.5f, 2.5f, 0.1f);
    EXPECT_TRUE(zubo.isGrounded());
    EXPECT_LT(feetGap(zubo), 0.05f);
    EXPECT_EQ(zubo.rawInputDirection().x, 1);

    // Letting go stops him dead within a step or two of the latch.
    key(SDL_SCANCODE_D, false);
    frames(3);
    float stoppedAt = zubo.position().x;
    frames(10);
    EXPECT_NEAR(zubo.position().x, stoppedAt, 1e-3);
}

TEST_F(ControllerTest, ADefaultJumpRisesAboutOneUnitAndLastsAboutASecond) {
    ground();
    auto& zubo = spawnHero();
    run(0.5f);
    float standing = zubo.position().y;
    tapKey(SDL_SCANCODE_SPACE);
    Flight f = flyUntilGrounded(zubo);
    // The rising phase runs one step past 0.3 s, as the progress sums steps of 0.02 in floats.
    EXPECT_NEAR(f.peak - standing, 1.07f, 0.05f);
    EXPECT_NEAR(f.seconds, 1.06f, 0.1f);
    run(0.5f);
    EXPECT_TRUE(zubo.isGrounded());
    EXPECT_LT(feetGap(zubo), 0.05f);
}

TEST_F(ControllerTest, AWalkingJumpCoversAboutTwoAndAHalfUnits) {
    ground();
    auto& zubo = spawnHero({-5, 0.001f});
    run(0.3f);
    key(SDL_SCANCODE_D, true);
    run(1.5f);
    float x0 = zubo.position().x;
    tapKey(SDL_SCANCODE_SPACE);
    flyUntilGrounded(zubo);
    // A jump lasts about 1.06 s, and at 2.5 units a second that covers 2.65.
    EXPECT_NEAR(zubo.position().x - x0, 2.65f, 0.25f);
}

TEST_F(ControllerTest, AJumpPressedShortlyAfterWalkingOffAnEdgeStillJumps) {
    struct Case {
        float airSecondsAtPress;
        bool jumps;
    } cases[] = {{0.1f, true}, {0.4f, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.airSecondsAtPress);
        World fresh{contentOptions()};
        freshWorld(fresh);
        // The ledge ends at x = 0 with its top at y = 0, and the floor below has its top at -5.5,
        // which leaves him a long fall.
        box({-2, -0.5f}, {4, 1});
        box({0, -6}, {20, 1});
        auto& zubo = spawnHero({-0.5f, 0.001f});
        run(0.3f);
        key(SDL_SCANCODE_D, true);
        // Stops at the first frame in the air, so the seconds of the case are counted from the
        // edge itself. The limit of 120 frames keeps a hero who does not fall from hanging the
        // test.
        for (int i = 0; i < 120 && zubo.isGrounded(); ++i)
            frame();
        key(SDL_SCANCODE_D, false);
        ASSERT_FALSE(zubo.isGrounded());
        run(k.airSecondsAtPress);
        float before = zubo.position().y;
        tapKey(SDL_SCANCODE_SPACE);
        run(0.3f);
        // Without a jump he has gone on falling and is lower than at the press.
        EXPECT_EQ(zubo.position().y > before, k.jumps);
    }
}

TEST_F(ControllerTest, AJumpPressedShortlyBeforeLandingJumpsOnLanding) {
    struct Case {
        int framesBeforeLanding;
        bool jumps;
    } cases[] = {{6, true}, {24, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.framesBeforeLanding);
        World fresh{contentOptions()};
        freshWorld(fresh);
        ground();
        // A first fall measures when he lands; the second presses the key that long before.
        auto& probe = spawnHero({3, 2});
        int landing = 0;
        while (!probe.isGrounded() && landing < 300) {
            frame();
            ++landing;
        }
        // Dropped from the same height as the probe, so he needs the same number of frames to
        // land. The presses come 6 frames, 0.1 s, and 24 frames, 0.4 s, before that.
        auto& zubo = spawnHero({-3, 2});
        frames(landing - k.framesBeforeLanding);
        tapKey(SDL_SCANCODE_SPACE);
        frames(k.framesBeforeLanding + 15);
        EXPECT_EQ(zubo.position().y > 0.2f, k.jumps);
    }
}

TEST_F(ControllerTest, AWallStopsHimAndIsSeenOnThatSide) {
    ground();
    box({2.5f, 1}, {1, 2});
    auto& zubo = spawnHero();
    key(SDL_SCANCODE_D, true);
    run(2);
    // The wall's face is at x = 2 and he reaches 0.25 to each side, so his centre stops near 1.75.
    // He may stay up to 0.05 short of the wall but hardly enter it.
    EXPECT_LT(zubo.position().x, 2 - 0.25f + 0.01f);
    EXPECT_GT(zubo.position().x, 2 - 0.25f - 0.05f);
    EXPECT_TRUE(zubo.collisionState.right);
    EXPECT_FALSE(zubo.collisionState.left);
    EXPECT_TRUE(zubo.isGrounded());
}

TEST_F(ControllerTest, HeClimbsSlopesUpToTheWalkLimitAndNotBeyond) {
    struct Case {
        float degrees;
        bool climbs;
    } cases[] = {{15, true}, {60, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.degrees);
        World fresh{contentOptions()};
        freshWorld(fresh);
        ground();
        // A ramp rising to the right from x = 1.
        float r = k.degrees * engine::mathf::deg2rad;
        // The middle of the ramp's surface, 5 units up the slope from (1, 0). The box is then
        // moved down by half its thickness along the slope's normal, so that the surface and not
        // the box's middle line starts at the ground.
        glm::vec2 centre{1 + 5 * std::cos(r), 5 * std::sin(r)};
        box(centre - glm::vec2(-std::sin(r), std::cos(r)) * 0.5f, {10, 1}, groundLayer, k.degrees);
        auto& zubo = spawnHero({-1, 0.001f});
        key(SDL_SCANCODE_D, true);
        // At 15 degrees a height of 1 lies 3.9 units up the ramp. With the 2 units before it he
        // needs about 2.4 s at 2.5 units a second, and the ramp is long enough for the whole run.
        run(4);
        EXPECT_EQ(zubo.position().y > 1, k.climbs) << zubo.position().x << ", " << zubo.position().y;
    }
}

TEST_F(ControllerTest, AOneWayPlatformLetsHimUpFromBelowAndHoldsHimOnTop) {
    ground();
    // The top is at 0.75, below the 1.07 he rises, so he passes through the platform and comes
    // down onto it.
    box({0, 0.7f}, {3, 0.1f}, oneWayLayer);
    auto& zubo = spawnHero();
    run(0.3f);
    tapKey(SDL_SCANCODE_SPACE);
    run(1.5f);
    EXPECT_TRUE(zubo.isGrounded());
    EXPECT_NEAR(zubo.position().y, 0.75f, 0.05f);
    // Walls are never one-way: the side rays ignore it.
    EXPECT_FALSE(zubo.collisionState.left || zubo.collisionState.right);
}

TEST_F(ControllerTest, TeleportPlacesHimAtOnceAndStopsHim) {
    ground();
    auto& zubo = spawnHero({0, 3});
    run(0.5f);
    // He has to be falling, or the zero velocities after the teleport would prove nothing.
    ASSERT_LT(zubo.rigidbodyVelocity.y, 0);
    zubo.Teleport({4, 1});
    EXPECT_EQ(zubo.position(), glm::vec2(4, 1));
    EXPECT_EQ(glm::vec2(zubo.transform().position()), glm::vec2(4, 1));
    EXPECT_EQ(zubo.rigidbodyVelocity, glm::vec2(0));
    EXPECT_EQ(zubo.velocity(), glm::vec2(0));
    run(1);
    EXPECT_NEAR(zubo.position().x, 4, 1e-4);
    EXPECT_TRUE(zubo.isGrounded());
}

TEST_F(ControllerTest, InputIsLatchedOnlyInAFrameThatRanAStep) {
    ground();
    auto& zubo = spawnHero();
    run(0.3f);
    zubo.MoveHorizontal(-1);
    // Too short a frame for a step: the raw input waits.
    world.frame(0.004);
    EXPECT_EQ(zubo.inputVelocity().x, 0);
    EXPECT_TRUE(zubo.inputChanged);
    // A sixtieth on top of the 0.004 s reaches the 0.02 s of a step, so this frame latches the
    // input.
    frame();
    EXPECT_FLOAT_EQ(zubo.inputVelocity().x, -0.25f);
    EXPECT_FALSE(zubo.inputChanged);
    // Written, latched, and acting only in the next frame's steps.
    float x = zubo.position().x;
    world.frame(0.004);
    EXPECT_EQ(zubo.position().x, x);
}

TEST_F(ControllerTest, MoveHorizontalWithNothingFacesRight) {
    ground();
    auto& zubo = spawnHero();
    zubo.MoveHorizontal(-1);
    EXPECT_EQ(zubo.rawInputDirection().x, -1);
    zubo.MoveHorizontal(0);
    // The direction is not cleared with the velocity: zero counts as facing right, even just after
    // he faced left.
    EXPECT_EQ(zubo.rawInputDirection().x, 1);
    EXPECT_EQ(zubo.rawInputVelocity.x, 0);
}

TEST_F(ControllerTest, AForceAndAPushActForOneStepAndTheLastCallWins) {
    world.module<Physics>().setGravity({0, 0});
    auto& zubo = spawnHero({0, 5});
    frame();
    // Makes him take up the changed gravity before he is pushed.
    zubo.UpdateGravity();
    zubo.Push({5, 0});
    // Replaces the first push: he moves 1 unit, not 6.
    zubo.Push({1, 0});
    float x0 = zubo.position().x;
    frameWithStep(zubo);
    EXPECT_NEAR(zubo.position().x - x0, 1, 0.01f);
    EXPECT_EQ(zubo.pushVector, glm::vec2(0));
    // The push is used up by a single step, so five more frames must leave him where he is.
    float x1 = zubo.position().x;
    frames(5);
    EXPECT_NEAR(zubo.position().x, x1, 1e-4);
}

TEST_F(ControllerTest, WithoutSimulateHeMeasuresButDoesNotMove) {
    ground();
    auto& zubo = spawnHero({0, 0.03f});
    zubo.simulate = false;
    run(0.5f);
    EXPECT_TRUE(zubo.isGrounded());
    // Grounded, yet still 0.03 above the floor: the rays measure but do not pull him down.
    EXPECT_NEAR(zubo.position().y, 0.03f, 1e-4);
}

TEST_F(ControllerTest, ResetRotationStandsHimUprightAgainstGravity) {
    ground();
    auto& zubo = spawnHero();
    zubo.rigidBody2D()->setRotation(30);
    zubo.ResetRotation();
    // The body and the controller's own copy of the angle both have to be reset, or the two would
    // disagree.
    EXPECT_FLOAT_EQ(zubo.rigidBody2D()->rotation(), 0);
    EXPECT_FLOAT_EQ(zubo._rigidBody2DRotation, 0);
}

TEST_F(ControllerTest, WithGravityUpLeftAndRightAreMirrored) {
    world.module<Physics>().setGravity({0, 9.81f});
    auto& zubo = spawnHero({0, 5});
    zubo.UpdateGravity();
    zubo.MoveHorizontal(1);
    frameWithStep(zubo);
    // With gravity reversed he hangs upside down, so moving to his right is a negative x in the
    // world.
    EXPECT_FLOAT_EQ(zubo.inputVelocity().x, -0.25f);
    EXPECT_EQ(zubo.inputDirection.x, -1);
}

TEST_F(ControllerTest, TheKeyboardSourceSitsBesideTheTouchSourceAndObeysInputSwitches) {
    ground();
    auto& zubo = spawnHero();
    frame();
    ASSERT_NE(zubo.GetInput<zubo::ZBOTouchInput>(), nullptr);
    ASSERT_NE(zubo.GetInput<zubo::ZBOKeyboardInput>(), nullptr);
    zubo.EnablePlayerInput(false);
    EXPECT_FALSE(zubo.inputControled());
    key(SDL_SCANCODE_D, true);
    run(0.5f);
    EXPECT_NEAR(zubo.position().x, 0, 1e-4);
    // The key is still held from before and is not pressed again, so the source must read its
    // state and not wait for a new press.
    zubo.EnablePlayerInput(true);
    run(0.5f);
    EXPECT_GT(zubo.position().x, 0.5f);
}

} // namespace
