#include "engine/base/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

TEST(Mathf, SlerpOfVectorsInOneDirectionStaysFiniteAndOnTheLine) {
    // Directions whose normalised dot product rounds below 1 while their cross product is exactly zero.
    for (int i = 1; i < 200; ++i) {
        const glm::vec3 a(0.37f * float(i), -0.11f * float(i) + 0.5f, 0);
        const glm::vec3 b = a * 1.7f;
        const glm::vec3 r = mathf::slerp(a, b, 0.25f);
        ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z)) << i;
        EXPECT_NEAR(glm::length(r), glm::length(a) * 1.175f, 1e-3f * glm::length(a)) << i;
    }
    const glm::vec3 turned = mathf::slerp({1, 0, 0}, {0, 2, 0}, 0.5f);
    EXPECT_NEAR(turned.x, turned.y, 1e-5f) << "a quarter turn halfway";
    EXPECT_NEAR(glm::length(turned), 1.5f, 1e-5f);
}

} // namespace
