/*
 * Pins down the edge cases of the engine's float helpers: parallel vectors, reversed bounds,
 * halves, angles across 0, and steps of no time. Where a result should be exact it is compared for
 * equality, and a tolerance is used only where rounding is expected.
 */
#include "engine/base/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

TEST(Mathf, SlerpOfVectorsInOneDirectionStaysFiniteAndOnTheLine) {
    // Directions whose normalised dot product rounds below 1 while their cross product is exactly zero.
    for (int i = 1; i < 200; ++i) {
        const glm::vec3 a(0.37f * float(i), -0.11f * float(i) + 0.5f, 0);
        // The same direction at 1.7 times the length. A quarter of the way the length should be 1
        // + 0.7 * 0.25 = 1.175 times that of a.
        const glm::vec3 b = a * 1.7f;
        const glm::vec3 r = mathf::slerp(a, b, 0.25f);
        ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z)) << i;
        EXPECT_NEAR(glm::length(r), glm::length(a) * 1.175f, 1e-3f * glm::length(a)) << i;
    }
    // Direction and length are interpolated separately: 45 degrees, and 1.5 between the lengths 1
    // and 2.
    const glm::vec3 turned = mathf::slerp({1, 0, 0}, {0, 2, 0}, 0.5f);
    EXPECT_NEAR(turned.x, turned.y, 1e-5f) << "a quarter turn halfway";
    EXPECT_NEAR(glm::length(turned), 1.5f, 1e-5f);
}

// The game leans on each of these exactly: a clamp given its bounds the wrong way round, halves rounded to
// the even neighbour, sign(0) = +1, interpolation that clamps, and no division by a zero length.
TEST(Mathf, EdgesTheGameReliesOn) {
    // Some rows settle a choice. With the bounds reversed, clamp gives the maximum, -1. Going from
    // 350 to 10, lerpAngle yields 350 + 20 * 0.5 = 360 and does not wrap it to 0.
    struct Case {
        const char* what;
        float got, expected;
    } cases[] = {
        {"clamp with the minimum above the maximum", mathf::clamp(0.0f, 0.0f, -1.0f), -1},
        {"clamp below", mathf::clamp(-3.0f, -1.0f, 2.0f), -1},
        {"clamp above", mathf::clamp(3.0f, -1.0f, 2.0f), 2},
        {"half down to even", mathf::round(0.5f), 0},
        {"half up to even", mathf::round(1.5f), 2},
        {"negative half to even", mathf::round(-2.5f), -2},
        {"whole from a half", float(mathf::roundToInt(2.5f)), 2},
        {"sign of zero", mathf::sign(0.0f), 1},
        {"sign of a negative", mathf::sign(-0.1f), -1},
        {"lerp past the end", mathf::lerp(2.0f, 4.0f, 1.2f), 4},
        {"lerp before the start", mathf::lerp(2.0f, 4.0f, -0.1f), 2},
        {"inverse lerp of equal ends", mathf::inverseLerp(3.0f, 3.0f, 5.0f), 0},
        {"inverse lerp past the end", mathf::inverseLerp(0.0f, 2.0f, 3.0f), 1},
        {"repeat of a negative", mathf::repeat(-0.5f, 2.0f), 1.5f},
        {"ping-pong on the way back", mathf::pingPong(3.0f, 2.0f), 1},
        {"shortest way across 0", mathf::deltaAngle(350.0f, 10.0f), 20},
        {"angle lerp across 0", mathf::lerpAngle(350.0f, 10.0f, 0.5f), 360},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // A zero vector has no direction and must come back as zero, not as NaN.
    EXPECT_EQ(mathf::normalized(glm::vec2(0)), glm::vec2(0));
    EXPECT_EQ(mathf::normalized(glm::vec3(0)), glm::vec3(0));
}

TEST(Mathf, SmoothDampWhilePausedStaysPutWithAFiniteVelocity) {
    float velocity = 3;
    // The last argument is the time step. At 0 neither value nor velocity may change, although a
    // velocity is a distance divided by time.
    EXPECT_EQ(mathf::smoothDamp(1.0f, 5.0f, velocity, 0.3f, 10.0f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
    glm::vec3 v3(1, 2, 0);
    // The harder case: no smoothing time, no speed limit and no time step at once.
    EXPECT_EQ(mathf::smoothDamp(glm::vec3(1), glm::vec3(4), v3, 0.0f, INFINITY, 0.0f), glm::vec3(1));
    EXPECT_EQ(v3, glm::vec3(1, 2, 0));
    glm::vec2 v2(0);
    glm::vec2 moved = mathf::smoothDamp(glm::vec2(0), glm::vec2(10, 0), v2, 0.2f, 5.0f, 1.0f / 60);
    EXPECT_GT(moved.x, 0);
    // At most 5 units a second for a sixtieth of a second is about 0.083.
    EXPECT_LE(moved.x, 5.0f / 60 + 1e-4f) << "held to the maximum speed";
    EXPECT_TRUE(std::isfinite(v2.x));
}

} // namespace
