/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a rectangle on the
 * screen, and the ways back from it. The anchors pick a region of the parent, sizeDelta is added
 * to that region's size, and the pivot is the point that anchoredPosition moves. The tests set
 * these values through the setters, then read corners, offsets or local points. On the 1920x1080
 * screen one canvas unit is one pixel, so expected values can be worked out by hand. The last two
 * tests change the screen and see what follows it and what stays.
 */
#include "ui_fixture.h"

#include "engine/render/camera.h"

namespace engine::testing {
namespace {

using RectTransformTest = UiTest;

// The five inputs of a placement and its result, with y upwards from the bottom of the screen.
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; ///< where it lands on the 1920x1080 screen
};

TEST_F(RectTransformTest, PlacesByAnchorsPivotAndSizeDelta) {
    // With the pivot at bottom left, the corner itself sits at the anchor plus the position: 960 +
    // 10 = 970 and 540 + 20 = 560. With margins, the width is 1920 - 40 = 1880, centred, which
    // leaves 20 on each side.
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490, 200, 100}},
        {"pivot at bottom left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 20},
         {200, 100},
         {970, 560, 200, 100}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1810, 1020, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1880, 1060}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {0, 30, 1920, 80}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 960, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new rectangle, so nothing carries over from the one before.
        RectTransform& r = rect(c.name, {0, 0});
        r.setAnchorMin(c.anchorMin);
        r.setAnchorMax(c.anchorMax);
        r.setPivot(c.pivot);
        r.setAnchoredPosition(c.anchoredPosition);
        r.setSizeDelta(c.sizeDelta);
        Rect got = placed(r);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
        EXPECT_FLOAT_EQ(got.width, c.expected.width);
        EXPECT_FLOAT_EQ(got.height, c.expected.height);
        // The local rectangle hangs off the pivot.
        EXPECT_FLOAT_EQ(r.rect().x, -c.pivot.x * c.expected.width);
        // For the top right corner case the pivot is the far corner, so the local rectangle starts
        // at -100, -50.
        EXPECT_FLOAT_EQ(r.rect().y, -c.pivot.y * c.expected.height);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheEdgesFromTheAnchors) {
    RectTransform& r = rect("Panel", {0, 0});
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    // An off-centre pivot shows that the offsets do not depend on it.
    r.setPivot({0.25f, 0.5f});
    r.setOffsetMin({10, 20});
    // Setting one offset must leave the other where it was; both are read back below.
    r.setOffsetMax({-30, -40});
    EXPECT_EQ(r.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(r.offsetMax(), glm::vec2(-30, -40));
    // The size is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_EQ(r.sizeDelta(), glm::vec2(-40, -60));
    Rect got = placed(r);
    EXPECT_FLOAT_EQ(got.x, 10);
    EXPECT_FLOAT_EQ(got.y, 20);
    EXPECT_FLOAT_EQ(got.width, 1920 - 40);
    EXPECT_FLOAT_EQ(got.height, 1080 - 60);
}

TEST_F(RectTransformTest, CornersRunBottomLeftTopLeftTopRightBottomRight) {
    RectTransform& r = rect("Box", {100, 50});
    auto c = r.worldCorners();
    // The box is centred at 960, 540, so half its size is taken off: 960 - 50 = 910 and 540 - 25 =
    // 515.
    EXPECT_EQ(glm::vec2(c[0]), glm::vec2(910, 515));
    EXPECT_EQ(glm::vec2(c[1]), glm::vec2(910, 565));
    EXPECT_EQ(glm::vec2(c[2]), glm::vec2(1010, 565));
    EXPECT_EQ(glm::vec2(c[3]), glm::vec2(1010, 515));
}

TEST_F(RectTransformTest, ScreenPointToLocalOnAnOverlay) {
    RectTransform& r = rect("Box", {100, 50});
    r.setAnchoredPosition({100, 0});
    r.transform().setLocalScale({2, 2, 1});
    glm::vec2 local;
    // The null camera stands for an overlay. The pivot is at 1060, 540 and the scale is 2, so the
    // local point is (1070 - 1060) / 2 = 5 and (550 - 540) / 2 = 5.
    ASSERT_TRUE(r.screenToLocal({1070, 550}, nullptr, local));
    EXPECT_FLOAT_EQ(local.x, 5);
    EXPECT_FLOAT_EQ(local.y, 5);
    // Doubled, the box spans 960 to 1160 and 490 to 590. The first point is inside, on the top
    // edge; the second is past the right one.
    EXPECT_TRUE(r.containsScreenPoint({1150, 590}, nullptr));
    EXPECT_FALSE(r.containsScreenPoint({1170, 550}, nullptr));
}

TEST_F(RectTransformTest, AnchoredPositionFollowsTheTransform) {
    RectTransform& r = rect("Box", {100, 50});
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    r.setAnchoredPosition({40, 30});
    // Code that moves the transform moves the anchored position with it.
    r.transform().setLocalPosition({-900, -500, 0});
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(60, 40));
    // ...and it is kept when the parent's size changes.
    ui().setScreenSize({1000, 1000});
    ui().afterLateFrame();
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(60, 40));
    glm::vec3 corner = r.worldCorners()[0];
    // The pivot is the box's centre, so its left edge is 50 units before it. The scale is no
    // longer 1 on this screen, so units must be turned into pixels.
    EXPECT_NEAR(corner.x, (60 - 50) * canvas->scaleFactor(), 1e-3f);
    EXPECT_NEAR(corner.y, (40 - 25) * canvas->scaleFactor(), 1e-3f);
}

TEST_F(RectTransformTest, SizeChangeIsHeardOnceAndAlsoWhenTheCanvasGetsItsSize) {
    RectTransform& stretched = rect("Stretched", {0, 0});
    stretched.setAnchorMin({0, 0});
    stretched.setAnchorMax({1, 1});
    RectTransform& fixed = rect("Fixed", {10, 10});
    int stretchedHeard = 0, fixedHeard = 0, rootHeard = 0;
    // Connected before the first frame, so that the canvas's first sizing is counted.
    stretched.onSizeChanged.add([&] { ++stretchedHeard; });
    fixed.onSizeChanged.add([&] { ++fixedHeard; });
    canvas->rect().onSizeChanged.add([&] { ++rootHeard; });

    world.runFrames(1);
    EXPECT_EQ(rootHeard, 1) << "the canvas's first size is news";
    EXPECT_EQ(stretchedHeard, 1);

    world.runFrames(2);
    EXPECT_EQ(rootHeard, 1) << "nothing changed since";

    ui().setScreenSize({1280, 1024});
    world.runFrames(1);
    EXPECT_EQ(rootHeard, 2);
    EXPECT_EQ(stretchedHeard, 2);
    EXPECT_EQ(fixedHeard, 1) << "a fixed size does not change with its parent";
    // With a zero sizeDelta and full anchors it matches the root exactly.
    EXPECT_EQ(stretched.rect().size(), canvas->rect().rect().size());
}

} // namespace
} // namespace engine::testing
