/*
 * Checks two pieces of plain geometry with areas and heights worked out by hand: how much of a
 * triangle lies inside a rectangle, and up to what height a set of outlines fills a view from side
 * to side. No window or world is involved.
 */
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
    // The second triangle has legs of 20, area 200; beyond x = 100 lies a similar one with legs of
    // 10, area 50. In the last, the sides spread 100 over a drop of 125, so 25 below the tip, at y
    // = 0, the half width is 20 and the area 500.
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
    // The two rectangles do not meet, and their intersection must give exactly zero, not a
    // negative or leftover area.
    EXPECT_EQ(
        clippedTriangleArea({0, 0}, {10, 0}, {0, 10}, engine::intersectBounds({0, 0, 5, 5}, {6, 6, 9, 9})),
        0);
}

} // namespace

namespace {

TEST(ScreenArea, SolidHeightIsWhereTheShapeStopsCoveringTheWholeWidth) {
    using Paths = std::vector<std::vector<glm::vec2>>;
    const Paths hill{{{-10, -10}, {10, -10}, {10, 0}, {-10, 0}}};
    const Paths notched{{{-10, -10}, {10, -10}, {10, 0}, {1, 0}, {0, -1}, {-1, 0}, {-10, 0}}};
    // The second outline lies inside the first and counts as a hole.
    const Paths withHole{{{-10, -10}, {10, -10}, {10, 0}, {-10, 0}}, {{-1, -3}, {1, -3}, {1, -2}, {-1, -2}}};
    const Paths shallow{{{-10, -3}, {10, -3}, {10, 0}, {-10, 0}}};
    const Paths cloud{{{-2, 2}, {2, 2}, {2, 4}, {-2, 4}}};
    struct Case {
        const char* what;
        // A reference, so the outlines above must outlive the table.
        const Paths& paths;
        float x0, x1;
        float height;
    };
    // The view: from -5 to 5 high.
    const Case cases[] = {
        {"a flat top", hill, -2, 2, 0},
        {"a notch in view", notched, -2, 2, -1},
        {"a notch out of view", notched, 2, 5, 0},
        {"a hole's floor caps it", withHole, -2, 2, -3},
        {"a shape that ends above the view's bottom", shallow, -2, 2, -5},
        {"a shape floating above", cloud, -1, 1, -5},
        {"narrower than the view", hill, -20, 2, -5},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(engine::solidHeight(c.paths, c.x0, c.x1, -5, 5), c.height) << c.what;
}

} // namespace
