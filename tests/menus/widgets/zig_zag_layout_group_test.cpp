/*
 * Checks where a zigzag layout group puts its children, and that its sums stay finite for a row of
 * one or none. The row helper builds the group and its children, a frame lets the layout run, and
 * the edge helpers turn anchored positions back into edges whatever pivot the children have.
 */
#include "engine/ui/ui_fixture.h"

#include "menus/widgets/zig_zag_layout_group.h"

#include <cmath>

namespace zubo::testing {
namespace {

class ZigZagTest : public engine::testing::UiTest {
protected:
    ZigZagLayoutGroup& row(glm::vec2 size, int children) {
        auto& r = rect("Row", size);
        auto& group = r.object().add<ZigZagLayoutGroup>();
        for (int i = 0; i < children; ++i)
            rect("Child" + std::to_string(i), {100, 100}, &r.object());
        return group;
    }
    /// Left edge of a child, from the row's left edge.
    static float leftOf(engine::Object& row, size_t i) {
        auto& child = *row.child(i).component<engine::RectTransform>();
        // The anchored position is that of the pivot, so the width to its left is taken off. The
        // result counts from the row's left edge as long as the child is anchored there.
        return child.anchoredPosition().x - child.rect().width * child.pivot().x;
    }
    /// Top edge of a child, above the row's top edge.
    static float topOf(engine::Object& row, size_t i) {
        auto& child = *row.child(i).component<engine::RectTransform>();
        return child.anchoredPosition().y + child.rect().height * (1 - child.pivot().y);
    }
};

TEST_F(ZigZagTest, AScrollingRowGrowsWithItsChildrenAndZigZags) {
    auto& group = row({300, 200}, 25);
    group.childAlignment = engine::TextAlign::Left;
    group.setChildForceExpandWidth(false);
    group.setScrollable(true);
    group.size = 100;
    group.setZigZag(60);
    world.runFrames(1);
    // 25 children of 100 units outgrow the 300 the row was given.
    EXPECT_FLOAT_EQ(group.rectTransform().rect().width, 2500);
    EXPECT_FLOAT_EQ(group.finalSpacing(), 100);
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_NEAR(leftOf(group.object(), i), 100 * float(i), 1e-3f) << i;
        // The shift is the zigzag times the child count over 100: 60 x 25 / 100 = 15, up for even
        // children and down for odd ones.
        EXPECT_NEAR(topOf(group.object(), i), i % 2 == 0 ? 15 : -15, 1e-3f) << i;
    }
}

TEST_F(ZigZagTest, AFixedRowStepsAcrossItsWidth) {
    auto& group = row({1000, 200}, 11);
    world.runFrames(1);
    // The step is less than a child's width of 100, so neighbours overlap by 8 units.
    EXPECT_FLOAT_EQ(group.finalSpacing(), 92);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_NEAR(leftOf(group.object(), i), 92 * float(i), 1e-3f);
        EXPECT_FLOAT_EQ(group.object().child(i).component<engine::RectTransform>()->rect().width, 100)
            << "every child is 100 wide";
        EXPECT_NEAR(std::abs(topOf(group.object(), i)), 11, 1e-3f) << "shift 100 x 11 / 100";
    }
}

TEST_F(ZigZagTest, ARowOfOneHasNoStepAndStaysFinite) {
    auto& group = row({1000, 200}, 1);
    world.runFrames(1);
    EXPECT_EQ(group.finalSpacing(), 0);
    EXPECT_TRUE(std::isfinite(group.totalMin(0)));
    EXPECT_TRUE(std::isfinite(group.totalPreferred(0)));
    EXPECT_TRUE(std::isfinite(leftOf(group.object(), 0)));
    auto& empty = row({1000, 200}, 0);
    world.runFrames(1);
    EXPECT_EQ(empty.finalSpacing(), 0);
    EXPECT_TRUE(std::isfinite(empty.totalPreferred(0)));
}

} // namespace
} // namespace zubo::testing
