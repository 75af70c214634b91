/*
 * Drives a scroll view through its drag handlers and through its normalised position, and watches
 * where the content goes. The content is 1000 high in a viewport of 300, so its anchored y runs
 * from 0 at the top to 700 at the bottom. Frames are played between drag steps and after release,
 * since that is when inertia, the spring back and change notices do their work.
 */
#include "ui_fixture.h"

#include "engine/ui/widgets.h"

namespace engine::testing {
namespace {

/// A 400x300 viewport in the middle of the screen holding content 400x1000, its top at the viewport's top.
class ScrollRectTest : public UiTest {
protected:
    // The content is created inside the view, so view has to stay declared before content: members
    // are initialised in declaration order.
    ScrollRectTest() : view(rect("View", {400, 300})), content(rect("Content", {400, 1000}, &view.object())) {
        content.setAnchorMin({0, 1});
        content.setAnchorMax({1, 1});
        content.setPivot({0.5f, 1});
        // The size is set after the anchors. Stretched across the view, a width of 0 means the
        // view's own 400, where the old 400 would have made it 800.
        content.setSizeDelta({0, 1000});
        content.setAnchoredPosition({0, 0});
        scroller = &view.object().add<ScrollRect>();
        scroller->content.reset(&content);
        scroller->horizontal = false;
    }

    /// Presses at the viewport's centre, drags by `by` in `steps` frames, and lets go.
    void dragBy(glm::vec2 by, int steps) {
        glm::vec2 start{960, 540};
        auto p = pointerAt(start);
        scroller->potentialDrag(p);
        scroller->beginDrag(p);
        for (int i = 1; i <= steps; ++i) {
            // Worked out from the start each time, so rounding does not add up and the last step
            // lands exactly on the full distance.
            p->position = start + by * (float(i) / float(steps));
            scroller->drag(p);
            // A frame for each step gives the drag a duration, without which it would have no
            // speed.
            world.runFrames(1);
        }
        scroller->endDrag(p);
    }

    RectTransform& view;
    RectTransform& content;
    ScrollRect* scroller;
};

TEST_F(ScrollRectTest, VerticalPositionOneIsTheTop) {
    world.runFrames(1);
    EXPECT_FLOAT_EQ(scroller->verticalNormalizedPosition(), 1);
    scroller->setVerticalNormalizedPosition(0);
    // Position 0 shows the bottom: 1000 - 300 = 700. Halfway is 350.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 700);
    scroller->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 350);
    EXPECT_FLOAT_EQ(scroller->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlickOnAndSlowsDown) {
    world.runFrames(1);
    dragBy({0, 200}, 10);
    float released = content.anchoredPosition().y;
    // Within its range the content follows the pointer one to one.
    EXPECT_NEAR(released, 200, 1e-3f);
    EXPECT_GT(scroller->velocity.y, 100);
    world.runFrames(1);
    float speedAfterOne = scroller->velocity.y;
    world.runFrames(10);
    EXPECT_GT(content.anchoredPosition().y, released) << "it goes on moving after the finger lifts";
    EXPECT_LT(scroller->velocity.y, speedAfterOne);
    world.runFrames(600);
    EXPECT_EQ(scroller->velocity.y, 0) << "and comes to rest";
    // The flick may end early, but it must not carry the content past the end at 700.
    EXPECT_LE(content.anchoredPosition().y, 700 + 1e-3f);
}

TEST_F(ScrollRectTest, DraggingPastTheEdgeStretchesAndSpringsBack) {
    world.runFrames(1);
    // The content is already at its top, so dragging down pulls it past the edge at once.
    dragBy({0, -200}, 5);
    float pulled = content.anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200) << "past the edge the content follows the finger less and less";
    world.runFrames(120);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.5f);
    EXPECT_EQ(scroller->velocity.y, 0);

    // Clamped movement has no stretch, so the same drag leaves the content at the edge.
    scroller->movementType = ScrollRect::MovementType::Clamped;
    dragBy({0, -200}, 5);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ValueChangesAreHeardAndThePressStopsTheContent) {
    world.runFrames(1);
    int heard = 0;
    scroller->onValueChanged.add([&](glm::vec2) { ++heard; });
    world.runFrames(2);
    EXPECT_EQ(heard, 0);
    scroller->setVerticalNormalizedPosition(0.5f);
    // The notice comes with the frame, not from inside the setter's caller, so one has to run.
    world.runFrames(1);
    EXPECT_EQ(heard, 1);
    scroller->velocity = {0, 500};
    // The press alone stops the content, before any drag begins.
    scroller->potentialDrag(pointerAt({960, 540}));
    EXPECT_EQ(scroller->velocity, glm::vec2(0));
}

} // namespace
} // namespace engine::testing
