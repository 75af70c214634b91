/*
 * Runs the layout groups, the grid and the size fitter on a 600x200 box and checks where the
 * children land. Each test adds a group to the box, fills it with children and lets a frame or
 * layoutNow do the layout; until then nothing moves. Positions are read back relative to the box's
 * top-left corner, so the expected values are plain sums of padding, sizes and spacing. Settings
 * written straight to a group's fields after a layout are followed by markDirty, which asks for
 * another one.
 */
#include "ui_fixture.h"

#include "engine/ui/graphic.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiTest {
protected:
    LayoutTest() : box(rect("Box", {600, 200})) {}

    // Children are created in list order, which is the order in which the groups place them.
    std::vector<RectTransform*> addChildren(std::initializer_list<glm::vec2> sizes) {
        std::vector<RectTransform*> out;
        int i = 0;
        for (glm::vec2 s : sizes)
            out.push_back(&rect("Child" + std::to_string(i++), s, &box.object()));
        return out;
    }

    /// Where a child landed, relative to the box's top-left corner (y down, as groups count).
    glm::vec2 fromTopLeft(const RectTransform& r) {
        Rect p = placed(r), b = placed(box);
        // Rectangles have y upwards from their bottom edge, so top edges are compared. The box's
        // top is at 440 + 200 = 640; a 50 high child at y 575 has its top at 625, which gives 15.
        return {p.x - b.x, b.y + b.height - (p.y + p.height)};
    }

    RectTransform& box;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithSpacingAndPadding) {
    auto& group = box.object().add<HorizontalLayoutGroup>();
    group.spacing = 10;
    // The order is left, right, top, bottom, as the preferred totals below show.
    group.padding = {20, 5, 15, 0};
    auto kids = addChildren({{100, 50}, {80, 60}, {50, 40}});
    world.runFrames(1);
    EXPECT_EQ(fromTopLeft(*kids[0]), glm::vec2(20, 15));
    // Each child starts after the one before it plus the spacing: 20 + 100 + 10 = 130, then 130 +
    // 80 + 10 = 220.
    EXPECT_EQ(fromTopLeft(*kids[1]), glm::vec2(130, 15));
    EXPECT_EQ(fromTopLeft(*kids[2]), glm::vec2(220, 15));
    EXPECT_EQ(kids[1]->rect().size(), glm::vec2(80, 60)) << "sizes it does not control stay";
    EXPECT_FLOAT_EQ(group.totalPreferred(0), 20 + 100 + 10 + 80 + 10 + 50 + 5);
    // Across the row only the tallest child counts, plus the top and bottom padding.
    EXPECT_FLOAT_EQ(group.totalPreferred(1), 15 + 60);

    // Centred: the spare width is shared on both sides, and each child centred in the row's height.
    group.childAlignment = TextAlign::Center;
    group.markDirty();
    world.runFrames(1);
    // 600 - 275 = 325 is spare, so the first child starts at 20 + 162.5 = 182.5.
    float spare = 600 - group.totalPreferred(0);
    EXPECT_FLOAT_EQ(fromTopLeft(*kids[0]).x, 20 + spare / 2);
}

TEST_F(LayoutTest, ControlledChildrenShareTheRestByFlexibility) {
    auto& group = box.object().add<HorizontalLayoutGroup>();
    // The group now sets the children's sizes from their layout elements, so they can start at
    // zero.
    group.childControlWidth = group.childControlHeight = true;
    auto kids = addChildren({{0, 0}, {0, 0}});
    auto& a = kids[0]->object().add<LayoutElement>();
    auto& b = kids[1]->object().add<LayoutElement>();
    a.preferredWidth = 100;
    b.preferredWidth = 100;
    a.flexibleWidth = 1;
    b.flexibleWidth = 3;
    a.flexibleHeight = 1;
    world.runFrames(1);
    // The preferred widths take 200 of the 600, and the remaining 400 is split 1 to 3, giving 200
    // and 400.
    EXPECT_FLOAT_EQ(kids[0]->rect().width, 100 + 400 * 0.25f);
    EXPECT_FLOAT_EQ(kids[1]->rect().width, 100 + 400 * 0.75f);
    EXPECT_FLOAT_EQ(kids[0]->rect().height, 200) << "flexible across the row: the full height";
    // With neither a preferred nor a flexible height, the controlled child shrinks to nothing.
    EXPECT_FLOAT_EQ(kids[1]->rect().height, 0);
}

TEST_F(LayoutTest, InactiveAndIgnoringChildrenTakeNoPlace) {
    auto& group = box.object().add<VerticalLayoutGroup>();
    group.spacing = 5;
    auto kids = addChildren({{10, 20}, {10, 30}, {10, 40}});
    kids[0]->object().setActive(false);
    kids[1]->object().add<LayoutElement>().ignoreLayout = true;
    world.runFrames(1);
    // Neither skipped child adds its height or a gap, so the third starts at the very top.
    EXPECT_EQ(fromTopLeft(*kids[2]), glm::vec2(0, 0));
    kids[0]->object().setActive(true);
    world.runFrames(1);
    // 20 + 5: only the reactivated child and one gap come before it.
    EXPECT_EQ(fromTopLeft(*kids[2]), glm::vec2(0, 25)) << "activating a child rebuilds its group";
}

TEST_F(LayoutTest, GridFillsRowsOfItsColumns) {
    auto& grid = box.object().add<GridLayoutGroup>();
    grid.cellSize = {100, 40};
    grid.spacing = {10, 5};
    grid.columns = 3;
    grid.padding.left = 7;
    auto kids = addChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    world.runFrames(1);
    // Columns are 100 + 10 apart and rows 40 + 5, and the fourth child begins the second row.
    const glm::vec2 expected[] = {{7, 0}, {117, 0}, {227, 0}, {7, 45}, {117, 45}};
    for (size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fromTopLeft(*kids[i]), expected[i]);
        EXPECT_EQ(kids[i]->rect().size(), glm::vec2(100, 40));
    }
    // Two rows and the gap between them: 40 + 5 + 40.
    EXPECT_FLOAT_EQ(grid.totalPreferred(1), 85);

    // As many columns as fit: 600 wide holds five cells of 110 with the padding.
    grid.columns = 0;
    grid.markDirty();
    world.runFrames(1);
    EXPECT_EQ(fromTopLeft(*kids[4]), glm::vec2(7 + 4 * 110, 0));
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSize) {
    auto& group = box.object().add<VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {0, 0, 4, 6};
    auto& fitter = box.object().add<ContentSizeFitter>();
    fitter.fitHeight = true;
    addChildren({{50, 30}, {70, 40}});
    EXPECT_FLOAT_EQ(box.sizeDelta().y, 200) << "nothing before the layout runs";
    // Runs the pending layout at once, without a frame.
    ui().layoutNow();
    EXPECT_FLOAT_EQ(box.sizeDelta().y, 4 + 30 + 10 + 40 + 6);
    EXPECT_FLOAT_EQ(box.sizeDelta().x, 600) << "width is left alone";
    // The preferred width is that of the widest child, 70, though the box itself stays 600 wide.
    EXPECT_FLOAT_EQ(preferredSize(box, 0), 70);
}

TEST_F(LayoutTest, LayoutRunsOnceAFrameAndSaysSoAfterwards) {
    box.object().add<VerticalLayoutGroup>();
    addChildren({{50, 30}});
    bool sawRebuilding = false;
    int done = 0;
    // The result is latched, so a later change outside a layout could not hide one heard during
    // it. The listeners refer to locals and are valid only while the test body runs.
    box.onSizeChanged.add([&] { sawRebuilding = sawRebuilding || ui().rebuilding(); });
    ui().onLayoutDone.add([&] {
        ++done;
        EXPECT_FALSE(ui().rebuilding());
    });
    // Added after the listeners, so the change from 600 to 50 is heard.
    box.object().add<ContentSizeFitter>().fitWidth = true;
    world.runFrames(1);
    EXPECT_TRUE(sawRebuilding);
    // The group, the child and the fitter all changed, yet they share one pass.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(box.rect().width, 50);
}

} // namespace
} // namespace engine::testing
