/*
 * Drives a MovingObject along a 3 unit path in a world loaded from text and checks what it counts
 * as an end, a wrap or a restart. A test calls build first, which loads the scene, finds the mover
 * and hooks the two counters to its events. It then runs frames of 1/60 s and compares the
 * counters with the position. The path object stands at x 1, so the mover's world x runs from 1 to
 * 4.
 */
#include "engine/scene/world.h"
#include "level/movers/moving_object.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zubo::MovingObject;

/// A straight path 3 units long with a mover on it; speed 1.5, so 2 s end to end.
class MovingObjectTest : public ::testing::Test {
protected:
    engine::World world;
    MovingObject* mover = nullptr;
    int finished = 0, repeated = 0;

    // The extra fields land inside the MovingObject's braces, so they must begin with a comma. The
    // counters are hooked after the load and miss anything raised during it.
    void build(const char* wrap, const std::string& extra = "") {
        world.loadSceneFromText(
            "t", std::string(R"({"objects": [
            {"name": "Path", "position": [1, 2], "components": {"BezierSplineComponent": {"m_wrapmode": ")") +
                     wrap + R"(", "m_points": [{"m_point": [0, 0, 0]}, {"m_point": [3, 0, 0]}]}}},
            {"name": "Fly", "components": {"MovingObject": {"spline": "/Path", "targetTransform": ".",
                "speed": 1.5, "moveOnAwake": true)" +
                     extra + "}}}]}");
        mover = world.findObject("Fly")->component<MovingObject>();
        mover->onMovementFinished().add([this] { ++finished; });
        mover->onMovementRepeated().add([this] { ++repeated; });
    }
    float x() const { return mover->object().transform().position().x; }
};

TEST_F(MovingObjectTest, OncePathEndsExactlyAtTheEndAndFinishesOnce) {
    build("Once");
    float last = 0;
    mover->onProgressUpdate().add([&](float p) { last = p; });
    // The whole path takes 120 frames, so frame 119 is just short of the end. The ten frames after
    // it overrun the end and would expose a second finish.
    world.runFrames(119);
    EXPECT_EQ(finished, 0);
    world.runFrames(10);
    EXPECT_EQ(last, 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mover->movementActivated());
    EXPECT_FLOAT_EQ(x(), 4);
}

TEST_F(MovingObjectTest, RepeatPathWrapsOnlyAgainstTheDirectionOfTravel) {
    build("Repeat");
    // 130 frames cover 3.25 units: one wrap and 0.25 units more.
    world.runFrames(130);
    EXPECT_EQ(repeated, 1);

    mover->speed = -1.5f; // backward: falling progress is travel, not a wrap
    world.runFrames(5);   // from 0.25 units along back to 0.125
    EXPECT_EQ(repeated, 1);
    world.runFrames(20); // past the start, round to the end
    EXPECT_EQ(repeated, 2);
}

TEST_F(MovingObjectTest, RestartWithFinishOnRestartMovesAgainAfterTheDelay) {
    build("Repeat", R"(, "finishOnRestart": true, "delay": 1.5)");
    // The delay takes 90 of the 100 frames; the other 10 move it 0.25 units, to x 1.25.
    world.runFrames(100); // the start delay, then under way
    EXPECT_GT(x(), 1.1f);
    mover->MovementRestartWithDelay();
    EXPECT_FLOAT_EQ(x(), 1);
    // These 80 frames fit inside the new 90 frame delay; the 30 after it leave 20 frames of
    // travel.
    world.runFrames(80);
    EXPECT_FLOAT_EQ(x(), 1);
    world.runFrames(30);
    EXPECT_EQ(finished, 0) << "a restart is no wrap";
    EXPECT_TRUE(mover->movementActivated());
    EXPECT_GT(x(), 1.1f);
}

TEST_F(MovingObjectTest, StartingPartWayAlongAndRunningBackIsNoWrap) {
    build("Repeat", R"(, "startPercentOffset": 0.5, "finishOnRestart": true)");
    mover->speed = -1.5f;
    // Five frames back are 0.125 units, from x 2.5 to 2.375.
    world.runFrames(5);
    EXPECT_EQ(finished, 0) << "the first step back from the start offset counted as a wrap";
    EXPECT_TRUE(mover->movementActivated());
    EXPECT_LT(x(), 2.5f);
}

} // namespace
