// Zubo from his template, under the camera rig, at 30, 60 and 144 frames a second: over a floor laid from
// many boxes, down onto thin platforms from high up, and as the camera sees him while he walks.

#include "hero/states/zubo_fixture.h"

#include "engine/base/mathf.h"

#include <algorithm>
#include <cmath>

namespace hero_test {
namespace {

class SteadyMotionTest : public ZuboFixture, public ::testing::WithParamInterface<double> {
protected:
    double fps() const { return GetParam(); }
    int framesFor(float seconds) const { return int(std::lround(seconds * fps())); }
    void frameAt() { world.frame(1.0 / fps()); }
    void runFor(float seconds) {
        for (int i = 0; i < framesFor(seconds); ++i)
            frameAt();
    }
    /// A floor of `count` boxes `width` wide laid edge to edge from `left`, its top at y = 0.
    void tiledFloor(float left, int count, float width) {
        for (int i = 0; i < count; ++i)
            box({left + (float(i) + 0.5f) * width, -0.5f}, {width, 1});
    }
    float drawnX() { return hero().transform().position().x; }
};

TEST_P(SteadyMotionTest, HeWalksOverAFloorOfManyBoxesWithoutCatchingOnASeam) {
    // The fixture's ground ends at x = 20; eighty half-unit tiles go on from there.
    tiledFloor(20, 80, 0.5f);
    ZBOCharacterController& zubo = spawnZubo({16, 0.001f});
    runFor(0.5f);
    key(SDL_SCANCODE_D, true);
    runFor(1);

    float startX = zubo.position().x, last = drawnX();
    float highest = 0, lowest = 1;
    bool alwaysGrounded = true, movedEveryFrame = true;
    int n = framesFor(14);
    for (int i = 0; i < n; ++i) {
        frameAt();
        movedEveryFrame = movedEveryFrame && drawnX() > last;
        last = drawnX();
        highest = std::max(highest, feetGap(zubo));
        lowest = std::min(lowest, feetGap(zubo));
        alwaysGrounded = alwaysGrounded && zubo.isGrounded();
    }
    ASSERT_GT(zubo.position().x, 50) << "he crossed the seams";
    EXPECT_NEAR((zubo.position().x - startX) / (float(n) / float(fps())), 2.5f, 0.05f);
    EXPECT_TRUE(movedEveryFrame);
    EXPECT_TRUE(alwaysGrounded);
    EXPECT_LT(highest, 0.05f) << "no hop at a seam";
    EXPECT_GE(lowest, 0.0f);
}

TEST_P(SteadyMotionTest, FromHighUpHeLandsOnAThinPlatformOrAThinOneWayOne) {
    struct Case {
        int layer;
        float x;
    } cases[] = {{groundLayer, -12}, {oneWayLayer, -6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layer);
        // Two hundredths thick, eight units under him: he falls at his top speed long before he gets there.
        box({k.x, 2.99f}, {1.5f, 0.02f}, k.layer);
        ZBOCharacterController& zubo = spawnZubo({k.x, 11});
        float fastest = 0;
        for (int i = 0; i < framesFor(6) && !zubo.isGrounded(); ++i) {
            float y = zubo.position().y;
            frameAt();
            fastest = std::max(fastest, (y - zubo.position().y) * float(fps()));
        }
        runFor(0.5f);
        EXPECT_GT(fastest, 2.0f);
        EXPECT_TRUE(zubo.isGrounded());
        EXPECT_NEAR(zubo.position().y, 3.0f, 0.05f) << "on the platform, not through it";
        destroyImmediate(&zubo.object());
        destroyImmediate(&camera->object());
    }
}

TEST_P(SteadyMotionTest, TheCameraCarriesHimSmoothlyAcrossTheScreen) {
    tiledFloor(20, 60, 1);
    ZBOCharacterController& zubo = spawnZubo({-15, 0.001f});
    runFor(0.5f);
    key(SDL_SCANCODE_D, true);
    // Once the camera has caught up, where he is drawn on the screen may only drift, never shake.
    runFor(3);
    auto onScreen = [&] { return drawnX() - camera->camera().transform().position().x; };
    float previous = onScreen(), worstStep = 0, stride = 2.5f / float(fps());
    int turns = 0;
    float lastStep = 0;
    for (int i = 0; i < framesFor(3); ++i) {
        frameAt();
        float step = onScreen() - previous;
        previous = onScreen();
        worstStep = std::max(worstStep, std::abs(step));
        if (step * lastStep < 0 && std::abs(step) > 0.01f * stride) ++turns;
        if (step != 0) lastStep = step;
    }
    key(SDL_SCANCODE_D, false);
    EXPECT_GT(zubo.position().x, -3) << "he walked the whole time";
    EXPECT_LT(worstStep, 0.1f * stride) << "of the distance he walks in a frame";
    EXPECT_EQ(turns, 0) << "he does not swing back and forth against the view";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SteadyMotionTest, ::testing::Values(30.0, 60.0, 144.0),
                         [](const auto& info) { return std::to_string(int(info.param)) + "fps"; });

class SlopeTest : public ZuboFixture {};

TEST_F(SlopeTest, OnASlopeTooSteepToStandOnHeSlidesDown) {
    // A ramp rising to the right from x = 1 at 60 degrees; he starts against it a little way up.
    float r = 60 * engine::mathf::deg2rad;
    glm::vec2 centre{1 + 5 * std::cos(r), 5 * std::sin(r)};
    box(centre - glm::vec2(-std::sin(r), std::cos(r)) * 0.5f, {10, 1}, groundLayer, 60);
    ZBOCharacterController& zubo = spawnZubo({1 + 2 * std::cos(r) + 0.3f, 2 * std::sin(r) + 0.3f});
    float startY = zubo.position().y;
    run(3);
    EXPECT_LT(zubo.position().y, startY - 1) << zubo.position().x << ", " << zubo.position().y;
    EXPECT_LT(zubo.position().x, 1.5f);
}

} // namespace
} // namespace hero_test
