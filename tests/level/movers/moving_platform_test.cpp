/*
 * Drives kinematic platforms along a 10 unit path in fixed steps of 0.02 s and checks wraps, runs
 * back to the start, turns, delays and an elevator's knock back. For the MovingPlatform tests,
 * build loads the path and the ride, then hooks the event counters to the new mover. Progress is a
 * fraction of the path, so 0.1 of it is 1 unit. A test that builds more than once unloads the
 * scene and runs a step in between, so that the lookups by name find the new objects.
 */
#include "level/level_fixture.h"
#include "level/movers/elevator_platform.h"
#include "level/movers/moving_platform.h"
#include "level/platforms/constant_vibration.h"
#include "level/platforms/core_platform.h"

namespace level_test {
namespace {

using zubo::CorePlatform;
using zubo::ElevatorPlatform;
using zubo::MovingPlatform;

/// A straight path from (0, 0) to (10, 0) and a kinematic platform driven along it.
class MovingPlatformTest : public LevelTest {
protected:
    MovingPlatform* mover = nullptr;
    CorePlatform* platform = nullptr;
    int finished = 0, repeated = 0;

    // The text goes through fmt, so literal braces are doubled and only the wrap mode is filled
    // in.
    static std::string path(const char* wrap) {
        return fmt::format(R"({{"name": "Path", "components": {{"BezierSplineComponent": {{"m_wrapmode": "{}",
            "m_points": [{{"m_point": [0, 0, 0]}}, {{"m_point": [10, 0, 0]}}]}}}}}})",
                           wrap);
    }
    // Extra fields must begin with a comma, as they follow moveOnAwake. The counters belong to the
    // fixture and carry on over a second build unless the test resets them.
    void build(const char* wrap, const std::string& extra = "") {
        load(path(wrap) + R"(, {"name": "Ride", "components": {"Body": {"kind": "Kinematic"},
            "BoxCollider": {"size": [2, 0.5]}, "CorePlatform": {},
            "MovingPlatform": {"spline": "/Path", "targetPlatform": ".", "moveOnAwake": true)" +
             extra + "}}}");
        mover = find("Ride").component<MovingPlatform>();
        platform = find("Ride").component<CorePlatform>();
        mover->onMovementFinished().add([this] { ++finished; });
        mover->onMovementRepeated().add([this] { ++repeated; });
    }
    float progress() const { return mover->prevperct; }
};

TEST_F(MovingPlatformTest, OnARepeatPathOnlyAStepAgainstTheTravelWraps) {
    build("Repeat", R"(, "speed": -2, "startPercentOffset": 0.5)");
    // One second at -2 takes it from x 5 to 3. The next 100 steps go 4 units further: past 0,
    // round to 10 and down to 9, which is the single wrap.
    steps(50);
    EXPECT_EQ(repeated, 0) << "running backward is no wrap";
    EXPECT_NEAR(platform->position().x, 3, 0.05f);
    steps(100);
    EXPECT_EQ(repeated, 1);
    EXPECT_NEAR(platform->position().x, 9, 0.05f);

    // A restart from near the end is no wrap either.
    mover->speed = 2;
    // The restart drops progress from 0.9 to 0 while the speed is positive, which looks just like
    // a wrap. It begins at 0 and not at the 0.5 offset: one step of 0.04 units gives 0.004.
    mover->MovementRestart();
    steps();
    EXPECT_EQ(repeated, 1);
    EXPECT_NEAR(progress(), 0.004f, 1e-4f);
}

TEST_F(MovingPlatformTest, MoveToStartRunsBackInTheGivenTimeAndStopsThereOnAnyPath) {
    for (const char* wrap : {"Once", "Repeat", "PingPong"}) {
        SCOPED_TRACE(wrap);
        build(wrap, R"(, "speed": 1, "startPercentOffset": 0.6)");
        // A time of zero gives no finite speed, so the call is refused and leaves the mover's
        // state alone for the real call below.
        mover->MoveToStart(0); // no time to get there in
        EXPECT_FALSE(mover->moveToStart);
        mover->MoveToStart(2);
        // The start offset of 0.6 is 6 units from the start, so 2 s need a speed of -3. The run
        // takes 100 steps: 99 are just short of it and 101 are past it.
        EXPECT_FLOAT_EQ(mover->speed, -3);
        steps(99);
        EXPECT_TRUE(mover->moveToStart);
        steps(2);
        EXPECT_FALSE(mover->movementActivated());
        // The speed for the way back is only borrowed; the configured one returns on arrival.
        EXPECT_FLOAT_EQ(mover->speed, 1);
        EXPECT_EQ(progress(), 0);
        EXPECT_EQ(repeated, 0);
        steps(5);
        EXPECT_NEAR(platform->position().x, 0, 1e-3f) << "stays at the start";
        world.unloadSceneAsync(world.activeScene());
        steps();
        repeated = 0;
    }
}

TEST_F(MovingPlatformTest, APingPongPathTurnsAtEitherEndWithoutFinishingAndAOncePathFinishes) {
    build("PingPong", R"(, "speed": -1)"); // starts at 0 heading out of the path
    // It turns at once at the start and then covers about 1.2 units in 60 steps.
    steps(60);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(mover->movementActivated());
    EXPECT_GT(platform->position().x, 1);
    world.unloadSceneAsync(world.activeScene());
    steps();

    build("Once", R"(, "speed": 5)");
    // 10 units at 5 a second take 100 steps; one more lets the finish be raised.
    steps(101);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mover->movementActivated());
    EXPECT_NEAR(platform->position().x, 10, 1e-3f);
}

TEST_F(MovingPlatformTest, AStartDelayCutShortByADeactivationHoldsAgainWhenEnabled) {
    build("Once", R"(, "delay": 0.5)");
    // The delay is 25 steps and 10 of them pass before the deactivation. If the wait went on where
    // it stopped, 15 more would end it; standing still for 24 shows that it begins anew.
    steps(10);
    find("Ride").setActive(false);
    steps(40);
    find("Ride").setActive(true);
    EXPECT_TRUE(mover->wait);
    steps(24);
    EXPECT_NEAR(platform->position().x, 0, 1e-4f);
    steps(30);
    EXPECT_FALSE(mover->wait);
    EXPECT_GT(platform->position().x, 0.1f);
}

TEST_F(MovingPlatformTest, AKnockedBackElevatorReturnsToItsTargetThenGoesOn) {
    load(path("Once") + R"(, {"name": "Lift", "components": {"Body": {"kind": "Kinematic"},
        "BoxCollider": {"size": [2, 0.5]}, "ConstantVibration": {},
        "ElevatorPlatform": {"spline": "/Path", "forwardSpeed": 5, "moveOnAwake": true,
            "m_onJumpBack": [{"target": "/Probe", "call": "Probe.Hit", "arg": "back"}],
            "m_onRestartMovement": [{"target": "/Probe", "call": "Probe.Hit", "arg": "on"}],
            "m_onMovementComplete": [{"target": "/Probe", "call": "Probe.Hit", "arg": "done"}]}}})");
    auto& lift = *find("Lift").component<ElevatorPlatform>();
    steps(80); // 8 units
    EXPECT_NEAR(lift.prevperct, 0.8f, 1e-3f);
    // 3 units are 0.3 of the path, so the target is 0.8 - 0.3 = 0.5.
    lift.JumpBack(3);
    EXPECT_NEAR(lift.jumpTarget, 0.5f, 1e-4f);
    steps(80);
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"back", "on"}));
    EXPECT_FALSE(lift.movingBack());
    EXPECT_NEAR(lift.prevperct, 0.5f, 0.06f);
    // 60 steps at 0.1 units cover 6 units, more than the 5 left to the end. The earlier take
    // emptied the probe, so just the completion is listed now.
    steps(60);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"done"});
    EXPECT_NEAR(lift.position().x, 10, 0.05f);
}

} // namespace
} // namespace level_test
