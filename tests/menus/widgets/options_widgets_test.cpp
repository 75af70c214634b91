/*
 * Exercises scrolling, layout, slider and navigation widgets inside a running world. The tests
 * build small object trees, run frames so that layout and timed motion take effect, and then read
 * the widgets' own fields or the resulting rectangles. Input is installed before a test body runs,
 * and the focus tests read the selection from the pointer events module. Where a widget needs its
 * references on waking, its tree is kept inactive until they are wired.
 */
#include "engine/ui/ui_fixture.h"
#include "menus/menus_fixture.h"

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "menus/options/settings_canvas_adjust.h"
#include "menus/scroller/auto_scroll_content.h"
#include "menus/scroller/scroll_rect_ex.h"
#include "menus/scroller/scroll_snap.h"
#include "menus/widgets/button_with_key_control.h"
#include "menus/widgets/navigation_ui_element.h"
#include "menus/widgets/radial_genie_layout_group.h"
#include "menus/widgets/select_ui_element.h"
#include "menus/widgets/slider_fill.h"

#include <cmath>

namespace zubo::testing {
namespace {

class OptionsWidgets : public engine::testing::UiTest {
protected:
    OptionsWidgets() { engine::installInput(world); }

    /// A 400 x 300 vertical list over 1000 units of content, at its top.
    ScrollRectEx& list(engine::Object* parent = nullptr) {
        auto& view = rect("List", {400, 300}, parent);
        auto& content = rect("Content", {0, 1000}, &view.object());
        // Anchored along the top with a width of 0 added, the content is as wide as the view. Its
        // pivot at the top makes y = 0 the top of the list, and 1000 - 300 leaves 700 units to
        // scroll.
        content.setAnchorMin({0, 1});
        content.setAnchorMax({1, 1});
        content.setPivot({0.5f, 1});
        auto& scroll = view.object().add<ScrollRectEx>();
        scroll.content.reset(&content);
        scroll.horizontal = false;
        scroll.inertia = false;
        return scroll;
    }
    void runFor(float seconds) {
        // The product is cut off, not rounded: 0.3 seconds are 18 frames.
        for (int i = 0; i < int(seconds * 60); ++i)
            world.frame(1.0 / 60);
    }
    engine::PointerEvents& events() { return world.module<engine::PointerEvents>(); }
};

TEST_F(OptionsWidgets, AScrollGlidesToItsClampedEndAndAJumpHoldsForTheScrollsDuration) {
    ScrollRectEx& scroll = list();
    world.frame(1.0 / 60);
    scroll.setVerticalNormalizedPosition(0);
    // The list starts at 0, its bottom, and the target of 1.7 is clamped to 1, its top. One frame
    // on, it has covered less than a fifth of the way, which tells a glide from a jump.
    scroll.ScrollToVertical(1.7f, true);
    world.frame(1.0 / 60);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 0.2f);
    runFor(0.3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);

    // A jump to 0.3 stays in force for a while: the 0.8 set from outside is overwritten on the
    // next frame. Once the hold has run out, the same write stays.
    scroll.ScrollToVertical(0.3f, false);
    world.frame(1.0 / 60);
    scroll.setVerticalNormalizedPosition(0.8f);
    world.frame(1.0 / 60);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.3f, 1e-4f);
    runFor(0.3f);
    scroll.setVerticalNormalizedPosition(0.8f);
    world.frame(1.0 / 60);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.8f, 1e-4f);
}

TEST_F(OptionsWidgets, AChildIsScrolledIntoViewByItsTopEdge) {
    ScrollRectEx& scroll = list();
    auto& row = rect("Row", {400, 100}, &scroll.content->object());
    row.setAnchorMin({0.5f, 1});
    row.setAnchorMax({0.5f, 1});
    row.setPivot({0.5f, 1});
    row.setAnchoredPosition({0, -500});
    world.frame(1.0 / 60);
    // The distance to the row's top edge is divided by the content's full 1000 units, not by the
    // 700 that can scroll. Only the goal is checked; no frame runs after the call.
    scroll.ScrollToVertical(&row);
    EXPECT_FLOAT_EQ(scroll.verticalAutoScrollEnd, 0.5f); // 1 - 500 / 1000
}

TEST_F(OptionsWidgets, ADragAcrossTheListsAxisTurnsTheEnclosingPager) {
    auto& pager = rect("Pager", {1000, 600});
    auto& pageStrip = rect("Pages", {3000, 600}, &pager.object());
    auto& pages = pager.object().add<DrumScroller>();
    pages.m_Vertical = false;
    pages.setContent(&pageStrip);
    ScrollRectEx& scroll = list(&pager.object());
    world.frame(1.0 / 60);
    auto p = pointerAt({960, 540});
    scroll.potentialDrag(p);
    // The pointer has gone 100 across and 10 up when the drag begins. That is mostly sideways,
    // which the vertical list does not scroll, so the pager takes the drag and the list itself
    // stays still.
    p->position = {1060, 550};
    scroll.beginDrag(p);
    EXPECT_TRUE(scroll.routeToParent);
    EXPECT_TRUE(pages.m_Dragging);
    EXPECT_FALSE(scroll.dragging());
    scroll.endDrag(p);
    EXPECT_FALSE(scroll.routeToParent);
    EXPECT_FALSE(pages.m_Dragging);

    auto q = pointerAt({960, 540});
    scroll.potentialDrag(q);
    // 5 across and 80 up runs along the list's own axis, so the list keeps this drag.
    q->position = {965, 620};
    scroll.beginDrag(q);
    EXPECT_FALSE(scroll.routeToParent);
    EXPECT_TRUE(scroll.dragging());
    scroll.endDrag(q);
}

TEST_F(OptionsWidgets, SnapPointsAreEvenClampedAndASinglePointIsZero) {
    auto& barObject = rect("Bar", {300, 40}).object();
    auto& bar = barObject.add<engine::Scrollbar>();
    auto& snap = barObject.add<ScrollbarSnap>();
    snap.mainScrollbar.reset(&bar);
    world.frame(1.0 / 60);
    // Nine screens from 0 to 1 are 1 / 8 = 0.125 apart.
    ASSERT_EQ(snap.screenScrollValue.size(), 9u);
    EXPECT_FLOAT_EQ(snap.screenScrollValue[1], 0.125f);
    snap.setScreen(20);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    snap.setScreen(-3);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    bar.setValue(0.36f); // within 1/32 of 0.375
    snap.ScreenSnap();
    EXPECT_FLOAT_EQ(bar.value(), 0.375f);
    // 0.3 is 0.05 from the nearest point, 0.25, which is more than 1/32, so the bar is left where
    // it is.
    bar.setValue(0.3f);
    snap.ScreenSnap();
    EXPECT_FLOAT_EQ(bar.value(), 0.3f);

    SnapPoints one;
    // A spacing of 1 / (n - 1) would divide by zero for a single screen. It gets the one point 0
    // and a step of 0, and a value near that point comes back unchanged.
    one.build(1);
    EXPECT_EQ(one.screenScrollValue, std::vector<float>{0});
    EXPECT_EQ(one.screenSteps, 0);
    EXPECT_FLOAT_EQ(one.snapped(0.01f, 4), 0.01f);

    auto& viewObject = list().object();
    auto& glide = viewObject.add<ScrollRectSnap>(); // one screen by default
    world.frame(1.0 / 60);
    EXPECT_EQ(glide.points, std::vector<float>{0});
    EXPECT_EQ(glide.stepSize, 0);
}

TEST_F(OptionsWidgets, AQuickFlickThatEndsNearItsStartMovesOnToTheNextPoint) {
    ScrollRectEx& scroll = list();
    scroll.horizontal = true;
    // The anchors already give the content the view's 400 units, so this makes it 1600 wide and
    // leaves 1200 to scroll.
    scroll.content->setSizeDelta({1200, 1000});
    auto& snap = scroll.object().add<ScrollRectSnap>();
    snap.screens = 5;
    snap.inertiaCutoffMagnitude = 100;
    snap.snapSpeed = 10;
    world.frame(1.0 / 60);
    // Five screens put the points at 0, 0.25, 0.5, 0.75 and 1, and 0.27 is nearest to number 1.
    scroll.setHorizontalNormalizedPosition(0.27f);
    snap.OnDrag();
    EXPECT_EQ(snap.dragStartNearest, 1);
    scroll.setHorizontalNormalizedPosition(0.3f);
    // At 0.3 the nearest point is still 0.25, so distance alone would send the list back. Content
    // moving left at 400, above the cutoff of 100, raises the position, so the target is the point
    // after the one where the drag began: 0.5.
    scroll.velocity = {-400, 0};
    snap.DragEnd();
    EXPECT_TRUE(snap.LerpH);
    EXPECT_FLOAT_EQ(snap.targetH, 0.5f);
    EXPECT_FALSE(snap.LerpV); // the list is at its top, so nothing to glide vertically
}

TEST_F(OptionsWidgets, ARingPlacesItsChildrenAQuarterApartAndOneChildIsFinite) {
    auto& ring = rect("Ring", {200, 200});
    auto& group = ring.object().add<RadialGenieLayoutGroup>();
    group.m_size = 0.2f;
    group.m_radius = 0.4f;
    auto& only = rect("Only", {10, 10}, &ring.object());
    world.frame(1.0 / 60);
    EXPECT_TRUE(std::isfinite(group.finalSpacing()));
    // Sizes are shares of the ring's 200 units: a radius of 0.4 is 80 and a size of 0.2 is 40. The
    // first child stands straight below the centre, since y grows upwards.
    EXPECT_NEAR(placed(only).center().y - placed(ring).center().y, -80, 1e-3f);

    group.setSpacing(90);
    for (int i = 1; i < 4; ++i)
        rect("Child" + std::to_string(i), {10, 10}, &ring.object());
    world.frame(1.0 / 60);
    // Steps of 90 degrees go anticlockwise from the bottom: right, top, left.
    const glm::vec2 expected[] = {{0, -80}, {80, 0}, {0, 80}, {-80, 0}};
    for (size_t i = 0; i < 4; ++i) {
        auto& child = *ring.object().child(i).component<engine::RectTransform>();
        glm::vec2 centre = placed(child).center() - placed(ring).center();
        EXPECT_NEAR(centre.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(centre.y, expected[i].y, 1e-3f) << i;
        EXPECT_NEAR(child.rect().width, 40, 1e-3f); // 0.2 of the ring, the flat curve's 1
    }
    group.setAngle(90); // through the property: the ring turns
    world.frame(1.0 / 60);
    glm::vec2 first = placed(*ring.object().child(0).component<engine::RectTransform>()).center();
    EXPECT_NEAR(first.x - placed(ring).center().x, 80, 1e-3f);
}

TEST_F(OptionsWidgets, ASliderTrackLeavesAGapAtTheHandleAndItsLabelFades) {
    auto& track = rect("Track", {400, 40});
    track.object().setActive(false); // wakes once it is wired
    auto& slide = rect("Slide", {360, 40}, &track.object());
    auto& handle = rect("Handle", {40, 40}, &slide.object());
    auto& fill1 = rect("Fill1", {0, 0}, &track.object());
    auto& fill2 = rect("Fill2", {0, 0}, &track.object());
    auto& label = rect("Label", {100, 40}, &track.object());
    auto& slider = track.object().add<engine::Slider>();
    slider.handleRect.reset(&handle);
    auto& group = label.object().add<engine::CanvasGroup>();
    auto& fill = track.object().add<SliderFill>();
    fill.slider.reset(&slider);
    fill.handleSlideArea.reset(&slide);
    fill.fillArea.reset(&track);
    fill.fill1.reset(&fill1);
    fill.fill2.reset(&fill2);
    fill.canvasGroup.reset(&group);
    track.object().setActive(true);
    world.frame(1.0 / 60);
    slider.setValue(0.5f);
    // The handle takes 40 of the track's 400 units, 0.1, which leaves 0.9 for the fills. At 0.5
    // the first ends at 0.5 x 0.9 = 0.45 and the second starts one handle later, at 0.55.
    EXPECT_NEAR(fill.handleSize, 0.1f, 1e-5f);
    EXPECT_NEAR(fill.max, 0.9f, 1e-5f);
    EXPECT_NEAR(fill1.anchorMax().x, 0.45f, 1e-5f);
    EXPECT_NEAR(fill2.anchorMin().x, 0.55f, 1e-5f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // The game clock stands still from here, so the fade has to run on unscaled time.
    world.time().timeScale = 0;
    world.runFrames(61);
    EXPECT_FLOAT_EQ(group.alpha, 0);

    slider.direction = engine::SlideDirection::RightToLeft;
    slider.setValue(0.9f);
    // For this direction the fill keeps its earlier 0.45, where 0.9 x 0.9 would give 0.81, but the
    // change of value still brings the label back.
    EXPECT_NEAR(fill1.anchorMax().x, 0.45f, 1e-5f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST_F(OptionsWidgets, PagesStandOneScreenApartCentredOnTheContent) {
    auto& screen = rect("Screen", {1920, 1080});
    auto& pager = rect("Pager", {1920, 1080}, &screen.object());
    auto& content = rect("Content", {0, 0}, &pager.object());
    content.setAnchorMin({0, 0});
    content.setAnchorMax({1, 1});
    for (int i = 0; i < 5; ++i) {
        auto& page = rect("Page" + std::to_string(i), {0, 0}, &content.object());
        page.setAnchorMin({0.5f, 0});
        page.setAnchorMax({0.5f, 1});
    }
    auto& pages = pager.object().add<DrumScroller>();
    pages.setContent(&content);
    screen.object().setActive(false); // wakes once it is wired
    auto& adjust = screen.object().add<SettingsCanvasAdjust>();
    adjust.settingsScreenScroll.reset(&pages);
    adjust.settingCanvasTransform.reset(&screen);
    screen.object().setActive(true);
    // The content is stretched over the pager, so the offsets give only the extra width: 4 x 1920
    // = 7680, which with the pager's own 1920 holds five pages.
    EXPECT_FLOAT_EQ(content.offsetMax().x - content.offsetMin().x, 7680);
    for (int i = 0; i < 5; ++i) {
        auto& page = *content.object().child(size_t(i)).component<engine::RectTransform>();
        EXPECT_FLOAT_EQ(page.anchoredPosition().x, -3840 + 1920 * float(i));
        EXPECT_FLOAT_EQ(page.rect().width, 1920);
    }
}

TEST_F(OptionsWidgets, FocusAndNavigationAreSetAtTheEndOfTheFrame) {
    auto& a = rect("A", {100, 100}).object().add<engine::Button>();
    auto& b = rect("B", {100, 100}).object().add<engine::Button>();
    auto& c = rect("C", {100, 100}).object().add<engine::Button>();
    // This link is set beforehand and gets no change flag, so it has to survive the rewrite.
    a.navigation.up.reset(&c.object());
    auto& rewrite = a.object().add<NavigationUIElement>();
    rewrite.navigationTarget.reset(&a);
    rewrite.changeRight = true;
    rewrite.navigationRight.reset(&b);
    rewrite.changeDown = true; // to none
    auto& focus = rect("Focus", {0, 0}).object().add<SelectUIElement>();
    focus.selectable.reset(&b);
    // The component was added before its target was named; switching it off and on makes it ask
    // for the focus with b in place.
    focus.setEnabled(false);
    focus.setEnabled(true);
    EXPECT_EQ(events().selected(), nullptr);
    world.frame(1.0 / 60);
    EXPECT_EQ(events().selected(), &b.object());
    EXPECT_EQ(events().firstSelected(), &b.object());
    EXPECT_EQ(a.navigation.right.get(), &b.object());
    EXPECT_EQ(a.navigation.up.get(), &c.object());

    SelectUIElement::Select(&c);
    world.frame(1.0 / 60);
    EXPECT_EQ(events().selected(), &c.object());
}

TEST_F(OptionsWidgets, ArrowsSetAsClicksPressTheButtonInsteadOfMoving) {
    auto& picker = rect("Picker", {100, 100}).object().add<ButtonWithKeyControl>();
    auto& other = rect("Other", {100, 100}).object().add<engine::Button>();
    picker.navigation.right.reset(&other.object());
    picker.navigation.left.reset(&other.object());
    // Only right is turned into a click: it presses the picker and leaves the focus there, though
    // right also names a neighbour. Left has the same neighbour and still moves to it.
    picker.m_UseRightAsClick = true;
    int clicks = 0;
    picker.onClick.add([&] { ++clicks; });
    world.frame(1.0 / 60);
    picker.select();
    EXPECT_TRUE(picker.move({1, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events().selected(), &picker.object());
    EXPECT_TRUE(picker.move({-1, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events().selected(), &other.object());
}

TEST_F(OptionsWidgets, ATallTextBlockScrollsItsViewBeforeTheFocusMovesOn) {
    ScrollRectEx& scroll = list();
    auto& block = *scroll.content;
    auto& below = rect("Below", {100, 100}).object().add<engine::Button>();
    auto& text = block.object().add<AutoScrollContent>();
    text.scrollRectParent.reset(&scroll);
    text.navigation.down.reset(&below.object());
    world.frame(1.0 / 60);
    text.select();
    int presses = 0;
    while (events().selected() == &text.object() && presses < 10) {
        text.move({0, -1});
        // Lets the scroll finish before the next press, so that the following one starts from a
        // settled position.
        runFor(0.3f);
        ++presses;
    }
    // 700 units below the view; a press scrolls 200 / 1000 of the range, 140 units: five presses scroll and
    // the sixth moves on.
    EXPECT_EQ(presses, 6);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_EQ(events().selected(), &below.object());
}

} // namespace
} // namespace zubo::testing
