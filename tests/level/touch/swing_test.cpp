/*
 * Hangs a platform from a joint and checks its motion under gravity, a dragging pointer and a
 * rider. The swing is described in JSON, loaded by level() and then turned by moving a pointer
 * round the joint at (0, 4). Angles are in radians from the positive x axis, so hanging straight
 * down is -pi/2. The last test covers a separate controller that pushes a one-way platform
 * sideways.
 */
#include "level/touch/touch_fixture.h"

#include "level/platforms/swing_controller.h"
#include "level/platforms/swing_platform.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace touch_test {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// A swing hanging 2 units below its joint at (0, 4), light enough that gravity swings it at a
/// pendulum's pace.
std::string swing(const std::string& fields = "", glm::vec2 at = {0, 2}) {
    // The joint is fixed, so `at` sets the length of the arm: 2 by default. `fields` continues the
    // SwingPlatform object and must begin with a comma when not empty.
    return fmt::format(R"({{"name": "Joint", "position": [0, 4]}},
        {{"name": "Swing", "layer": "Platforms", "position": [{}, {}], "components": {{
            "Body": {{"kind": "Kinematic", "mass": 0.02, "interpolation": "Interpolate"}},
            "BoxCollider": {{"size": [1.6, 0.4]}},
            "SwingPlatform": {{"jointTransform": "/Joint", "touchForce": 20{}}}}}}})",
                       at.x, at.y, fields);
}

class SwingTest : public TouchObjectsTest {
protected:
    SwingPlatform& swingPlatform() { return get<SwingPlatform>("Swing"); }
    int turns360 = 0;
    // Has to follow level(), since the handler is added to the swing of the scene now loaded.
    void watch() {
        swingPlatform().onTrigger360.add([this] { ++turns360; });
    }
};

TEST_F(SwingTest, LetGoLevelWithItsJointItSwingsThroughTheBottomAndKeepsSwingingWithoutDrag) {
    level(swing());
    SwingPlatform& s = swingPlatform();
    run(0.2f);
    EXPECT_NEAR(glm::distance(s.position(), glm::vec2(0, 2)), 0, 1e-3f) << "hanging straight down";
    // Lifted by the finger a quarter turn round its joint, level with it, then let go.
    press(Pointer::Finger, {0, 2});
    // Nine pieces of 10 degrees, from -90 to 0. The finger circles at radius 1.5 and the swing at
    // 2, so it is the angle that carries over: the finger ends at (1.5, 4) and the swing at (2,
    // 4).
    for (int i = 1; i <= 9; ++i) {
        float a = -pi / 2 + pi / 2 * float(i) / 9;
        moveTo(Pointer::Finger, glm::vec2(0, 4) + 1.5f * glm::vec2(std::cos(a), std::sin(a)), 2);
    }
    run(0.5f);
    ASSERT_NEAR(glm::distance(s.position(), glm::vec2(2, 4)), 0, 0.05f);
    release(Pointer::Finger);
    // Both start above any point of the circle, whose x ends at 2 and y at 6, so the first frame
    // replaces them.
    float lowest = 10, leftmost = 10;
    for (int i = 0; i < 240; ++i) {
        frame();
        lowest = std::min(lowest, s.position().y);
        leftmost = std::min(leftmost, s.position().x);
        ASSERT_NEAR(glm::distance(s.position(), glm::vec2(0, 4)), 2, 0.01f) << "on its circle";
    }
    EXPECT_NEAR(lowest, 2, 0.02f) << "through the bottom";
    EXPECT_LT(leftmost, -1.9f) << "and up the other side as high";
}

TEST_F(SwingTest, TurningThePointerOneAndAHalfTimesRoundTheJointTurnsTheSwingSoAndRaisesTheFullTurnOnce) {
    for (Pointer kind : allPointers) {
        SCOPED_TRACE(name(kind));
        level(swing());
        watch();
        SwingPlatform& s = swingPlatform();
        press(kind, {0, 2});
        // The pointer goes round the joint counter-clockwise, one and a half turns, from straight below.
        const int pieces = 36;
        // 540 degrees in 36 pieces of 15. Small pieces leave no doubt which way round the pointer
        // went, which a jump of half a turn would.
        for (int i = 1; i <= pieces; ++i) {
            float a = -pi / 2 + 3 * pi * float(i) / float(pieces);
            moveTo(kind, glm::vec2(0, 4) + 1.5f * glm::vec2(std::cos(a), std::sin(a)), 1);
            frames(2);
        }
        run(1);
        // The rotation adds up and is not wrapped: from -90 degrees it ends at 450, not at 90. One
        // and a half turns hold one full turn, so the event comes once.
        EXPECT_NEAR(s.swingRotation(), -pi / 2 + 3 * pi, 0.1f);
        EXPECT_EQ(turns360, 1);
        release(kind);
        turns360 = 0;
        world->unloadSceneAsync(world->activeScene());
        destroy(&zubo->object());
        frames(2);
    }
}

TEST_F(SwingTest, ASecondFingerIsIgnoredWhileTheFirstHoldsItAndTheFirstIsAlwaysLetGo) {
    level(swing());
    SwingPlatform& s = swingPlatform();
    press(Pointer::Mouse, {0, 2});
    ASSERT_NE(s.pointerId, SwingPlatform::noPointer);
    int holder = s.pointerId;
    press(Pointer::Finger, {0, 2});
    EXPECT_EQ(s.pointerId, holder);
    // The release of a pointer that does not hold the swing must leave the holder alone.
    release(Pointer::Finger);
    EXPECT_EQ(s.pointerId, holder);
    s.moveable = false;
    release(Pointer::Mouse);
    EXPECT_EQ(s.pointerId, SwingPlatform::noPointer) << "let go, though it stopped being moveable";
}

TEST_F(SwingTest, ZuboRidesTheSwingAndHisWalkingPushesIt) {
    // The swing's top is at 2.2, half its height of 0.4 above its centre, so he starts just over
    // it.
    level(swing(), {0, 2.21f});
    SwingPlatform& s = swingPlatform();
    run(0.5f);
    ASSERT_TRUE(s.occupied());
    // An angle of 0.4 from straight down puts the swing 2 * sin(0.4), about 0.78, to the left. The
    // bounds of 0.7 on both sides allow for a small loss.
    s._swingRotation = -pi / 2 - 0.4f; // pushed back a little
    float leftmost = 0, rightmost = 0;
    for (int i = 0; i < 120; ++i) {
        frame();
        float along = zubo->position().x - s.position().x;
        ASSERT_LT(std::abs(along), 0.3f) << "he stays where he stood on it, frame " << i;
        leftmost = std::min(leftmost, s.position().x);
        rightmost = std::max(rightmost, s.position().x);
    }
    EXPECT_LT(leftmost, -0.7f);
    EXPECT_GT(rightmost, 0.7f);
    EXPECT_TRUE(s.occupied());
}

TEST_F(SwingTest, ASwingOnItsOwnJointStaysFinite) {
    // The arm has no length here, so the direction from joint to swing is a zero vector;
    // normalising that would give NaN, which would then spread into the position.
    level(swing("", {0, 4}));
    run(0.5f);
    EXPECT_TRUE(std::isfinite(swingPlatform().swingRotation()));
    EXPECT_NEAR(glm::distance(swingPlatform().position(), glm::vec2(0, 4)), 0, 1e-3f);
}

TEST_F(SwingTest, ASwingWithoutABodyIsReported) {
    level(R"({"name": "Joint", "position": [0, 4]},
        {"name": "Swing", "position": [0, 2], "components": {"SwingPlatform": {"jointTransform": "/Joint"}}})");
    run(0.1f);
    // The error is reported through the log while the level runs, so it is collected here and not
    // caught as an exception.
    std::vector<std::string> logged = takeErrors();
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("a swing without a body"), std::string::npos);
}

TEST_F(SwingTest, ASwingControllerDriftsTheWayItsRiderWalksAndFollowsADrag) {
    level(R"({"name": "Board", "layer": "Platforms", "position": [0, 0.25], "components": {
        "Body": {"kind": "Kinematic"}, "BoxCollider": {"size": [3, 0.5]},
        "OneWayPlatform": {"preserveVelocity": 0.9},
        "SwingController": {"platform": ".", "walkForce": 0.2, "force": [5, 0], "clampForce": 2}}})",
          {0, 0.501f});
    auto& board = get<OneWayPlatform>("Board");
    run(0.5f);
    ASSERT_TRUE(board.occupied());
    key(SDL_SCANCODE_D, true);
    run(0.5f);
    key(SDL_SCANCODE_D, false);
    EXPECT_GT(board.position().x, 0.1f) << "pushed along by his walking";
    // The push of his walking dies down first, so that the drag is measured from a board nearly at
    // rest.
    run(1);
    float resting = board.position().x;
    press(Pointer::Finger, {resting, 0.25f});
    moveTo(Pointer::Finger, {resting - 2, 0.25f});
    run(1);
    EXPECT_LT(board.position().x, resting - 1);
    release(Pointer::Finger);
}

} // namespace
} // namespace touch_test
