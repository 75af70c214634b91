#include "engine/render/screen_area.h"

#include <gtest/gtest.h>

namespace {

using engine::clippedTriangleArea;

TEST(ScreenArea, CountsOnlyWhatLiesInsideTheRectangle) {
    const glm::vec4 screen{0, 0, 100, 50};
    struct Case {
        const char* what;
        glm::vec2 a, b, c;
        float area;
    };
    const Case cases[] = {
        {"inside", {10, 10}, {30, 10}, {10, 30}, 200},
        {"half past the right edge", {90, 0}, {110, 0}, {90, 20}, 200 - 50},
        {"wholly outside", {200, 0}, {220, 0}, {200, 20}, 0},
        {"far larger than the screen", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 5000},
        {"clockwise and degenerate", {10, 10}, {10, 30}, {10, 20}, 0},
        {"one corner in, two beyond opposite edges", {50, 25}, {-50, -100}, {150, -100}, 2 * 0.5f * 25 * 20},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(clippedTriangleArea(c.a, c.b, c.c, screen), c.area, 0.01f) << c.what;
}

TEST(ScreenArea, AnEmptyClipShowsNothing) {
    EXPECT_EQ(
        clippedTriangleArea({0, 0}, {10, 0}, {0, 10}, engine::intersectBounds({0, 0, 5, 5}, {6, 6, 9, 9})),
        0);
}

} // namespace
