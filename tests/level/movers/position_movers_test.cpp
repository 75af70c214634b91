/*
 * Checks the movers that head for a point, a transform or a place on a curve, and two components
 * that react to movement or coins. Scenes are loaded from text, and their events call a probe with
 * a short word. A test runs steps of 0.02 s and then takes the probe's list, which gives the calls
 * in order and empties it. Where an object has a CorePlatform, its position is read from there
 * rather than from the transform. Loops over several cases unload the scene and run a step before
 * they load the same names again.
 */
#include "level/level_fixture.h"
#include "level/movers/animated_platforms.h"
#include "level/movers/elevator_platform.h"
#include "level/movers/move_platform_to_position.h"
#include "level/movers/move_to_position.h"
#include "level/movers/move_to_transform.h"
#include "level/movers/safe_pig.h"
#include "level/movers/trajectory_trigger.h"
#include "level/platforms/core_platform.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace level_test {
namespace {

using namespace zubo;

/// A kinematic platform at the origin and a target 1 unit to the right and 1 up.
constexpr const char* platformAndTarget = R"({"name": "Target", "position": [1, 1]},
    {"name": "Lift", "position": [0, 0, 3], "components": {"Body": {"kind": "Kinematic"},
        "BoxCollider": {"size": [2, 0.5]}, "CorePlatform": {}}})";

class PositionMoversTest : public LevelTest {
protected:
    // Looks the platform up by name on each call, so it also works after a scene has been unloaded
    // and loaded again.
    glm::vec2 lift() { return find("Lift").component<CorePlatform>()->position(); }
    // The mover sits on an object of its own and moves the separate Lift. Its three events reach
    // the probe as different words, so one list shows both their number and their order. The
    // fields are put after the last event and must begin with a comma.
    void mover(const std::string& fields) {
        load(std::string(platformAndTarget) +
             R"(, {"name": "Mover", "components": {"MovePlatformToPosition": {
            "target": "/Target", "platform": "/Lift",
            "m_onStartMoving": [{"target": "/Probe", "call": "Probe.Hit", "arg": "start"}],
            "m_onMoving": [{"target": "/Probe", "call": "Probe.Hit", "arg": "moving"}],
            "m_onTargetReached": [{"target": "/Probe", "call": "Probe.Hit", "arg": "reached"}])" +
             fields + "}}}");
    }
};

TEST_F(PositionMoversTest, APlatformMoverRaisesItsStartOnceItsMovingEveryStepAndItsArrivalOnce) {
    mover(R"(, "speed": 2)");
    // Four steps more than the trip needs, so a repeated arrival or a late moving event would show
    // up in the counts.
    steps(40);
    auto calls = probe->take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "start");
    EXPECT_EQ(calls.back(), "reached");
    // sqrt(2) units at 2 a second, 0.04 a step: 36 steps of travel.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "moving"), 36);
    // 36 moving events, one start and one arrival; nothing else may be raised.
    EXPECT_EQ(calls.size(), 38u);
    EXPECT_NEAR(glm::distance(lift(), glm::vec2(1, 1)), 0, 0.011f);

    // The mover has arrived and is idle here. Moving the target 2 units to the right must wake it
    // without a call to start it, and 60 steps at 0.04 units are enough for the 50 it needs.
    find("Target").transform().setPosition({3, 1, 0});
    steps(60);
    calls = probe->take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "start") << "a moved target starts a new trip";
    EXPECT_NEAR(lift().x, 3, 0.011f);
}

// Holding one axis leaves that coordinate at 0 while the other reaches 1. With both flags set the
// platform could never move, so the mover then ignores the two and ends at (1, 1).
TEST_F(PositionMoversTest, AHeldAxisStaysAndBothHeldHoldNeither) {
    struct Case {
        const char* holds;
        glm::vec2 end;
    } cases[] = {{R"("blockHorizontalMovement": true)", {0, 1}},
                 {R"("blockVerticalMovement": true)", {1, 0}},
                 {R"("blockHorizontalMovement": true, "blockVerticalMovement": true)", {1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holds);
        mover(std::string(", ") + c.holds + R"(, "speed": 4)");
        // Held on one axis it only creeps up on the target's other coordinate.
        steps(150);
        EXPECT_NEAR(glm::distance(lift(), c.end), 0, 0.011f);
        world.unloadSceneAsync(world.activeScene());
        steps(1);
    }
}

TEST_F(PositionMoversTest, AnInstantMoveEndsAtTheTargetAlsoOnABodyMadeStatic) {
    // Here the mover, the body and the platform share one object, since the static flag acts on
    // the body of the mover's own object. The move has to arrive whether or not the body turns
    // static in the same call.
    for (bool makeStatic : {false, true}) {
        SCOPED_TRACE(makeStatic);
        load(std::string(platformAndTarget) + fmt::format(R"(, {{"name": "Mover", "components": {{
            "Body": {{"kind": "Kinematic"}}, "MovePlatformToPosition": {{"target": "/Target", "platform": "/Mover",
            "setStaticRigidbodyOnInstantEnd": {}}}, "CorePlatform": {{}}}}}})",
                                                          makeStatic));
        auto& m = *find("Mover").component<MovePlatformToPosition>();
        m.InstantMoveToEnd();
        // The steps let physics carry out the move before the position is read; a body made static
        // too early would still be at the origin.
        steps(2);
        EXPECT_NEAR(glm::distance(find("Mover").component<CorePlatform>()->position(), glm::vec2(1, 1)), 0,
                    1e-4f);
        // After an instant move the trip counts as over, so the mover may not set out again in
        // either case.
        EXPECT_FALSE(m.canMove());
        EXPECT_EQ(find("Mover").component<engine::Body>()->kind() == engine::BodyKind::Static, makeStatic);
        world.unloadSceneAsync(world.activeScene());
        steps(1);
    }
}

// The Mover object has no body, although the Lift it moves has one. The call throws rather than
// making the platform's body static or ignoring the flag.
TEST_F(PositionMoversTest, AnInstantMoveToAStaticBodyOnAnObjectWithoutOneIsReported) {
    mover(R"(, "setStaticRigidbodyOnInstantEnd": true)");
    auto& m = *find("Mover").component<MovePlatformToPosition>();
    EXPECT_THROW(m.InstantMoveToEnd(), engine::MissingReference);
}

TEST_F(PositionMoversTest, AnObjectMoverCarriesAPlatformThroughItsSetterAndKeepsItsDepth) {
    load(platformAndTarget);
    // Added to the platform's own object from code, so its fields are filled in before the first
    // step runs.
    auto& m = find("Lift").add<MoveToPosition>();
    m.target = &find("Target");
    m.speed = 3;
    int started = 0, reached = 0;
    m.onMovementStart().add([&] { ++started; });
    m.onTargetReached().add([&] { ++reached; });
    steps(40);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(reached, 1);
    EXPECT_NEAR(glm::distance(lift(), glm::vec2(1, 1)), 0, 0.011f);
    // The target's depth is 0 and the lift's is 3. The move covers x and y only, so the lift must
    // not be pulled out of its layer.
    EXPECT_EQ(find("Lift").transform().position().z, 3);
}

TEST_F(PositionMoversTest, ACatchUpMoverClosesItsShareOfTheGapEachFrame) {
    load(R"({"name": "Target", "position": [6, 0]}, {"name": "Kite", "components": {
        "MoveToTransform": {"target": "/Target", "speed": 10}}})");
    engine::Object& kite = find("Kite");
    // The share is speed times frame time, 10 / 60 = 1/6 of the gap. The first frame closes 1 of 6
    // units; the second closes a sixth of the remaining 5, so the steps shrink as it gets near.
    world.frame(1.0 / 60);
    EXPECT_NEAR(kite.transform().position().x, 1, 1e-4f) << "a sixth of 6";
    world.frame(1.0 / 60);
    EXPECT_NEAR(kite.transform().position().x, 1 + 5.0f / 6, 1e-4f);
}

/// Two path platforms pumped by one curve, their times 1 s apart in a 2 s cycle.
std::string pumps(float duration) {
    // The path runs 2 units straight up, so the curve's 0 is the ground and its 1 is y 2.
    std::string objects = R"({"name": "Path", "components": {"BezierSplineComponent": {
        "m_points": [{"m_point": [0, 0, 0]}, {"m_point": [0, 2, 0]}]}}})";
    for (const char* name : {"A", "B"})
        objects += fmt::format(R"(, {{"name": "{}", "components": {{"Body": {{"kind": "Kinematic"}},
            "BoxCollider": {{}}, "CorePlatform": {{}}, "MovingPlatform": {{"spline": "/Path", "targetPlatform": "."}}}}}})",
                               name);
    // The curve is 1 in the middle of a cycle and 0 at both ends. Each platform reports its stomp
    // to the probe under its own name, which lets the test keep their times apart.
    objects += fmt::format(R"(, {{"name": "Pumps", "components": {{"AnimatedPlatforms": {{
        "animationDuration": {}, "animationCurve": [[0, 0], [0.5, 1], [1, 0]], "animatedPlatforms": [
        {{"movingPlatform": "/A", "m_onPlatformHitGround": [{{"target": "/Probe", "call": "Probe.Hit", "arg": "A"}}]}},
        {{"movingPlatform": "/B", "timeOffset": 1,
          "m_onPlatformHitGround": [{{"target": "/Probe", "call": "Probe.Hit", "arg": "B"}}]}}]}}}}}})",
                           duration);
    return objects;
}

TEST_F(PositionMoversTest, PumpedPlatformsStompOnceACycleEachAtAQuarterOfIt) {
    load(pumps(2));
    std::map<std::string, std::vector<float>> stomps;
    // 200 steps are 4 s, two cycles. Taking the probe after each step ties a stomp to the step it
    // came from, hence the tolerance of one step below.
    for (int i = 0; i < 200; ++i) {
        steps(1);
        for (auto& c : probe->take())
            stomps[c].push_back(world.time().fixedTime);
    }
    // At a quarter of each cycle: A's come at 0.5 and 2.5 s. B runs a second ahead, so its first cycle is
    // past the quarter at once, then it stomps at 1.5 and 3.5 s.
    const std::map<std::string, std::vector<float>> expected{{"A", {0.5f, 2.5f}}, {"B", {0.02f, 1.5f, 3.5f}}};
    for (auto& [name, times] : expected) {
        SCOPED_TRACE(name);
        ASSERT_EQ(stomps[name].size(), times.size());
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(stomps[name][i], times[i], 0.021f);
    }
    EXPECT_NEAR(find("A").component<CorePlatform>()->position().y, 0, 0.05f)
        << "at 4 s: the start of a cycle";
    EXPECT_NEAR(find("B").component<CorePlatform>()->position().y, 2, 0.05f) << "half a cycle on";
}

TEST_F(PositionMoversTest, PumpsWithACycleOfNoLengthStayPut) {
    // A cycle position is time over duration, and a duration of 0 would make that infinite or not
    // a number. The pumps have to skip such a cycle, or the bad value would end up in the
    // platform's position.
    load(pumps(0));
    steps(10);
    EXPECT_TRUE(probe->take().empty());
    glm::vec2 a = find("A").component<CorePlatform>()->position();
    EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y));
}

TEST_F(PositionMoversTest, APiggyBankStartsItsElevatorOnTheFirstCoinAndSwitchesATriggerOffWithEachLater) {
    load(R"({"name": "Path", "components": {"BezierSplineComponent": {
            "m_points": [{"m_point": [0, 0, 0]}, {"m_point": [0, 5, 0]}]}}},
        {"name": "T0"}, {"name": "T1"}, {"name": "T2"},
        {"name": "Pig", "components": {"Body": {"kind": "Kinematic"}, "BoxCollider": {}, "AudioSource": {},
            "ElevatorPlatform": {"spline": "/Path"},
            "SafePig": {"triggers": ["/T0", "/T1", "/T2"], "activeAudio": "."}}})");
    auto& pig = *find("Pig").component<SafePig>();
    auto& elevator = *find("Pig").component<ElevatorPlatform>();
    // Makes a coin with just a collider and hands it straight to the pig, so no contact has to be
    // played through physics. The world owns the coin.
    auto coin = [&](int i) -> engine::Collider* {
        engine::Object& c = world.create(fmt::format("Coin{}", i));
        return &c.add<engine::CircleCollider>();
    };
    std::vector<std::vector<bool>> active;
    for (int i = 0; i < 4; ++i) {
        // The first coin starts the elevator and leaves the triggers alone. Coins two to four
        // switch off T0, T1 and T2 in that order, so the row for a coin has one more false than
        // the row before it.
        pig.StartMoving(coin(i));
        active.push_back({find("T0").activeSelf(), find("T1").activeSelf(), find("T2").activeSelf()});
        EXPECT_TRUE(elevator.movementActivated());
    }
    EXPECT_EQ(active,
              (std::vector<std::vector<bool>>{
                  {true, true, true}, {false, true, true}, {false, false, true}, {false, false, false}}));
    // The coins are looked up after a step, once the destruction asked for during the calls has
    // been carried out.
    steps(1);
    EXPECT_EQ(world.findObject("Coin0"), nullptr) << "coins are consumed";
}

TEST_F(PositionMoversTest, ATrajectoryTriggerReportsProgressOnlyWhenItChanges) {
    load(R"({"name": "Path", "components": {"BezierSplineComponent": {
            "m_points": [{"m_point": [0, 0, 0]}, {"m_point": [10, 0, 0]}]}}},
        {"name": "Ball", "position": [3, 1], "components": {"CircleCollider": {}}},
        {"name": "Watch", "components": {"TrajectoryTrigger": {"trajectory": "/Path",
            "m_onProgressChanged": [{"target": "/Probe", "call": "Probe.Hit", "arg": "changed"}]}}})");
    auto& watch = *find("Watch").component<TrajectoryTrigger>();
    // The ball is handed over directly instead of entering a trigger. It hovers 1 unit above the
    // path, so progress comes from the nearest point on it: x 3 of 10 gives 0.3.
    watch.AddTarget(find("Ball").component<engine::Collider>());
    steps(1);
    EXPECT_NEAR(watch.progress, 0.3f, 0.01f);
    EXPECT_EQ(probe->take().size(), 1u);
    // Progress is the same in these five steps, so a report here would mean that it is sent per
    // step and not per change.
    steps(5);
    EXPECT_TRUE(probe->take().empty()) << "standing still";
    find("Ball").transform().setPosition({6, 1, 0});
    steps(1);
    EXPECT_EQ(probe->take().size(), 1u);
    EXPECT_NEAR(watch.progress, 0.6f, 0.01f);
}

} // namespace
} // namespace level_test
