/*
 * Tests a scroller that comes to rest on whole pages, and a helper that keeps only visible pages
 * active. Most tests add pages and run one frame first, because page positions need a layout.
 * Results are mostly read as the distance of a page's centre from the view's centre: 0 is centred
 * and negative lies to the left. Three things move the content, namely jumps, input and the spring
 * that aligns it, and a test switches the spring off where it would hide the effect of the others.
 */
#include "menus/menus_fixture.h"

#include "engine/scene/time.h"
#include "menus/scroller/drum_scroller_hider.h"

namespace zubo::testing {
namespace {

TEST_F(ScrollerTest, AnIndexJumpClampsToThePagesAndCentresThePage) {
    addPages(5);
    world.runFrames(1);
    struct Case {
        int asked, landed;
    };
    // Five pages have the indices 0 to 4, so 7 becomes 4 and -3 becomes 0.
    for (Case c : {Case{7, 4}, Case{-3, 0}, Case{2, 2}}) {
        // With true the jump is done within the call; the checks run without a frame.
        scroller->ScrollTo(c.asked, true);
        EXPECT_EQ(scroller->scrollToIndex, c.landed) << c.asked;
        EXPECT_EQ(scroller->nearestChildIndex(), c.landed);
        EXPECT_EQ(scroller->currentIndex(), c.landed);
        EXPECT_NEAR(pageCentreInView(c.landed), 0, 1e-3f);
    }
}

TEST_F(ScrollerTest, AJumpWithoutPagesDoesNothing) {
    // Sets the content without a single page, so there is no index to clamp to.
    scroller->setContent(content);
    world.runFrames(1);
    int heard = 0;
    // Added after the first frame, so a change caused by the layout is not counted.
    scroller->onValueChanged().add([&](glm::vec2) { ++heard; });
    glm::vec2 before = content->anchoredPosition();
    scroller->ScrollTo(3, true);
    // The animated form is tried as well; it must not even begin, as the flag below shows.
    scroller->ScrollTo(1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(scroller->m_autoScrolling);
    EXPECT_EQ(content->anchoredPosition(), before);
    EXPECT_EQ(scroller->currentIndex(), 0);
}

TEST_F(ScrollerTest, AnAnimatedScrollStandsStillAFrameThenArrivesExactlyOnce) {
    addPages(5);
    world.runFrames(1);
    scroller->ScrollTo(3);
    int arrived = 0;
    scroller->onScrollTo.add([&] { ++arrived; });
    glm::vec2 start = content->anchoredPosition();
    // Frames of 1/8 s: the share grows 0, 1/4, 1/2, 3/4, and the fifth frame starts with 0.5 s elapsed.
    world.runFrames(1, 8);
    EXPECT_EQ(content->anchoredPosition(), start) << "the first frame does not move";
    world.runFrames(3, 8);
    EXPECT_EQ(arrived, 0);
    EXPECT_NE(content->anchoredPosition(), start);
    EXPECT_GT(std::abs(pageCentreInView(3)), 1e-3f) << "not there yet";
    // The fifth frame finds the time used up, puts the page exactly in place and raises the event.
    // The five frames after it must not raise it again.
    world.runFrames(1, 8);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(scroller->m_autoScrolling);
    EXPECT_NEAR(pageCentreInView(3), 0, 1e-3f);
    world.runFrames(5, 8);
    EXPECT_EQ(arrived, 1);
}

TEST_F(ScrollerTest, AReleasedDragIsPulledOntoTheNearestPage) {
    addPages(5);
    world.runFrames(1);
    scroller->ScrollTo(2, true);
    // Dragging left shows the pages to the right; 400 of 1000 is still nearer page 2 than page 3.
    dragBy({-400, 0}, 10);
    EXPECT_NEAR(pageCentreInView(2), -400, 30);
    // Long enough for the spring to settle within 1 of the centre.
    world.runFrames(600);
    EXPECT_EQ(scroller->nearestChildIndex(), 2);
    EXPECT_NEAR(pageCentreInView(2), 0, 1);
    EXPECT_EQ(scroller->currentIndex(), 2);

    // After 700 of 1000, page 2 is 700 away and page 3 only 300, so the spring now pulls the other
    // way.
    dragBy({-700, 0}, 10);
    world.runFrames(600);
    EXPECT_EQ(scroller->nearestChildIndex(), 3);
    EXPECT_NEAR(pageCentreInView(3), 0, 1);
}

TEST_F(ScrollerTest, APressHoldsTheSpringUntilTheRelease) {
    addPages(3);
    world.runFrames(1);
    scroller->ScrollTo(1, true);
    // The last argument leaves the pointer down. The returned event is needed later to end this
    // same drag.
    auto p = dragBy({-300, 0}, 5, false);
    EXPECT_TRUE(scroller->m_Dragging);
    float held = pageCentreInView(1);
    world.runFrames(30);
    EXPECT_NEAR(pageCentreInView(1), held, 1e-3f) << "a finger that stays down holds the content";
    // Only after the release may the page move from about -300 back towards 0, which makes its
    // distance grow.
    scroller->endDrag(p);
    scroller->pointerUp(p);
    EXPECT_FALSE(scroller->m_Dragging);
    world.runFrames(30);
    EXPECT_GT(pageCentreInView(1), held + 10);
}

TEST_F(ScrollerTest, AtTimeScaleZeroTheContentMovesButTheVelocityNeverDecays) {
    addPages(3);
    world.runFrames(1);
    scroller->ScrollTo(1, true);
    // Stops game time, as a paused game does; frames go on running.
    world.time().timeScale = 0;
    dragBy({-300, 0}, 5);
    EXPECT_NEAR(pageCentreInView(1), -300, 30) << "drags still move the content";
    world.runFrames(20);
    EXPECT_GT(pageCentreInView(1), -300 + 10) << "and the spring still pulls";

    // Without the spring, friction alone could change the velocity set next.
    scroller->m_autoAlign = false;
    scroller->setVelocity({100, 0});
    world.runFrames(10);
    EXPECT_FLOAT_EQ(scroller->velocity().x, 100) << "no physics step, no friction";
    world.time().timeScale = 1;
    // Once time runs again friction takes effect and brings the speed below half within 30 frames.
    world.runFrames(30);
    EXPECT_LT(scroller->velocity().x, 50);
}

TEST_F(ScrollerTest, CurrentIndexRoundsHalvesToTheEvenPage) {
    addPages(3);
    world.runFrames(1);
    struct Case {
        float position;
        int index;
    };
    // The index is the position times the last index, here 2, then rounded. 0.25 gives 0.5 and
    // goes to 0, 0.75 gives 1.5 and goes to 2, and 0.6 gives 1.2 and goes to 1.
    for (Case c : {Case{0.25f, 0}, Case{0.75f, 2}, Case{0.6f, 1}, Case{1, 2}}) {
        scroller->setHorizontalNormalizedPosition(c.position);
        EXPECT_NEAR(scroller->horizontalNormalizedPosition(), c.position, 1e-4f);
        EXPECT_EQ(scroller->currentIndex(), c.index) << c.position;
    }
}

TEST_F(ScrollerTest, AWheelTurnMovesAHorizontalScrollerSideways) {
    addPages(3);
    world.runFrames(1);
    scroller->ScrollTo(1, true);
    scroller->m_ScrollSensitivity = 10;
    float before = content->anchoredPosition().x;
    auto p = pointerAt({960, 540});
    p->scrollDelta = {0, 3};
    scroller->scroll(p);
    // The wheel's vertical 3 times the sensitivity of 10 moves the content 30 to the left.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, before - 30);
}

TEST_F(ScrollerTest, EnablingThrowsTheContentInFromTheRight) {
    addPages(3);
    // Disabled first so that the flag is already set when the scroller is enabled.
    scroller->setEnabled(false);
    scroller->m_AutoscrollOnEnable = true;
    scroller->setEnabled(true);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 16500) << "never laid out: the view width is unknown";
    world.runFrames(1);
    scroller->setEnabled(false);
    scroller->setEnabled(true);
    // After one layout the view width is known, and the start lies five page widths to the right.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 5 * pageWidth);
}

TEST_F(ScrollerTest, NextPageStepsMoveTowardLowerPages) {
    addPages(5);
    world.runFrames(1);
    // The spring would otherwise pull the content onto a page and hide how far the step really
    // went.
    scroller->m_autoAlign = false;
    scroller->ScrollTo(3, true);
    scroller->ScrollToNextPage();
    world.runFrames(60);
    // With pages 1000 wide this is 1000 - 200 - 500 = 300: page 3 moves right, so a lower page
    // comes into view.
    EXPECT_NEAR(pageCentreInView(3), pageWidth - 200 - pageWidth / 2, 1e-2f)
        << "without the centring shift a step falls short by half a view and 200";
    scroller->m_AutoscrollToCenter = true;
    scroller->ScrollTo(3, true);
    scroller->ScrollToPrevPage();
    world.runFrames(60);
    // With the centring shift the half view is no longer lost, so the step is the full 800, this
    // time to the left.
    EXPECT_NEAR(pageCentreInView(3), -(pageWidth - 200), 1e-2f);
}

TEST_F(ScrollerTest, TheHiderKeepsOnlyThePagesInViewActive) {
    addPages(4);
    engine::Object& holder = world.create("Hider", *canvasObject);
    // Inactive until its scroller is set, so the hider is not enabled without one.
    holder.setActive(false);
    holder.add<DrumScrollerHider>().scroller.reset(scroller);
    holder.setActive(true);
    // Keeps the spring from moving the content away from the positions set below.
    scroller->m_autoAlign = false;
    world.runFrames(1);
    auto active = [&] {
        std::string out;
        for (auto& page : scroller->children())
            out += page->object().activeSelf() ? '1' : '0';
        return out;
    };
    struct Case {
        float position;
        const char* pages;
    };
    // Four pages span three steps. 0.5 * 3 = 1.5 lies midway between pages 1 and 2, so both stay
    // active. 0.334 * 3 = 1.002 shows only a sliver of page 2, which does not count as in view.
    for (Case c : {Case{0.5f, "0110"}, Case{0.334f, "0100"}, Case{1, "0001"}}) {
        scroller->setHorizontalNormalizedPosition(c.position);
        world.runFrames(1);
        EXPECT_EQ(active(), c.pages) << c.position;
    }
}

} // namespace
} // namespace zubo::testing
