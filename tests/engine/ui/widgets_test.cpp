/*
 * Tests the widgets' behaviour without drawing: values, events, tints and focus. Handlers such as
 * pointerClick and drag are called directly with made-up pointer records, and listeners added to
 * the widgets' events record what was raised. Widgets are centred on a 1920 by 1080 screen, so the
 * expected values follow from plain screen coordinates around (960, 540). Where a result is worked
 * out once per frame, the test runs a frame before reading it.
 */
#include "ui_fixture.h"

#include "engine/input/pointer_events.h"
#include "engine/ui/widgets.h"

namespace engine::testing {
namespace {

class WidgetsTest : public UiTest {
protected:
    // The Image goes on before the widget: StateTintsTheTargetGraphic uses targetGraphic without
    // ever assigning it.
    template <class T> T& widget(const std::string& name, glm::vec2 size = {200, 40}) {
        RectTransform& r = rect(name, size);
        r.object().add<Image>();
        return r.object().add<T>();
    }
};

TEST_F(WidgetsTest, SliderRaisesOnlyOnARealChange) {
    auto& slider = widget<Slider>("Volume");
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.add([&](float v) { heard.push_back(v); });
    slider.setValue(4);
    slider.setValue(4);
    slider.setValue(25); // clamped to the range
    // The value was already clamped to 10 by the call before, so this is no change and raises
    // nothing.
    slider.setValue(10);
    slider.setValueWithoutNotify(3);
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);

    slider.wholeNumbers = true;
    // 0.46 of the range 0..10 is 4.6, which rounds to 5 rather than being cut to 4.
    slider.setNormalizedValue(0.46f);
    EXPECT_FLOAT_EQ(slider.value(), 5);
}

// The expected value follows the slider's direction, while handleAnchor is always measured from
// the left or the bottom. At x 910 a slider covering 860..1060 is a quarter along: left to right
// gives 0.25, right to left 0.75, and the handle stays at 0.25 in both.
TEST_F(WidgetsTest, SliderTakesItsValueFromThePointerInEachDirection) {
    struct Case {
        Slider::Direction direction;
        glm::vec2 size, point;
        float expected, handleAnchor;
    };
    // The slider is centred on the screen at (960, 540).
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {200, 40}, {910, 540}, 0.25f, 0.25f},
        {Slider::Direction::RightToLeft, {200, 40}, {910, 540}, 0.75f, 0.25f},
        {Slider::Direction::BottomToTop, {40, 200}, {960, 600}, 0.8f, 0.8f},
        {Slider::Direction::TopToBottom, {40, 200}, {960, 600}, 0.2f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.direction));
        auto& slider = widget<Slider>("Slider", c.size);
        slider.direction = c.direction;
        RectTransform& handle = rect("Handle", {20, 20}, &slider.object());
        slider.handleRect.reset(&handle);
        slider.drag(pointerAt(c.point));
        EXPECT_NEAR(slider.normalizedValue(), c.expected, 1e-5f);
        int axis = c.size.x > c.size.y ? 0 : 1;
        EXPECT_NEAR(handle.anchorMin()[axis], c.handleAnchor, 1e-5f) << "the handle sits under the pointer";
        slider.interactable = false;
        // These points lie one pixel inside the slider's ends, far from the value just set, so a
        // drag that got through would show.
        slider.drag(pointerAt(c.size.x > c.size.y ? glm::vec2(1059, 540) : glm::vec2(960, 441)));
        EXPECT_NEAR(slider.normalizedValue(), c.expected, 1e-5f) << "a disabled slider ignores the pointer";
        // Every pass builds its slider at the same place, so the old one is removed at once.
        destroyImmediate(&slider.object());
    }
}

// The toggle starts off. The click and the submit are the only two changes that notify; setting it
// on again is no change, and the silent setter still has to bring the checkmark back.
TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    auto& toggle = widget<Toggle>("Music");
    auto& check = rect("Check", {20, 20}, &toggle.object()).object().add<Image>();
    toggle.checkmark.reset(&check);
    std::vector<bool> heard;
    toggle.onValueChanged.add([&](bool on) { heard.push_back(on); });
    toggle.pointerClick(pointerAt({960, 540}));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_FLOAT_EQ(check.tint().a, 1);
    toggle.setIsOn(true);
    toggle.submit();
    toggle.setIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(check.tint().a, 1);
    auto right = pointerAt({960, 540});
    // The toggle is on at this point, so a click that counted would turn it off.
    right->button = 1;
    toggle.pointerClick(right);
    EXPECT_TRUE(toggle.isOn()) << "only the primary button toggles";
}

TEST_F(WidgetsTest, ButtonClicksOnlyWhenInteractableButItsEventAlwaysRaises) {
    auto& button = widget<Button>("Play");
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    button.pointerClick(pointerAt({960, 540}));
    button.interactable = false;
    button.pointerClick(pointerAt({960, 540}));
    button.submit();
    EXPECT_EQ(clicks, 1);
    button.object().setActive(false);
    // Raising the event directly goes past both the interactable flag and the inactive object.
    button.onClick.raise();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, StateTintsTheTargetGraphic) {
    auto& button = widget<Button>("Play");
    button.pressedColour = {1, 0, 0, 1};
    button.disabledColour = {0, 0, 1, 1};
    Graphic& image = *button.targetGraphic;
    button.pointerDown(pointerAt({960, 540}));
    world.runFrames(1);
    // The tint is compared exactly after a single frame, so it must arrive at once and not fade
    // in.
    EXPECT_EQ(image.tint(), button.pressedColour);
    button.pointerUp(pointerAt({960, 540}));
    // The button's own flag stays true; the group on the same object is enough to disable it. The
    // pointer is released first, so the pressed state is over.
    button.object().add<CanvasGroup>().interactable = false;
    world.runFrames(1);
    EXPECT_EQ(image.tint(), button.disabledColour);
}

TEST_F(WidgetsTest, NavigationMovesBetweenExplicitNeighbours) {
    // The fixture installs only the interface module, so the pointer events are added here, before
    // anything is selected.
    world.addModule(typeid(PointerEvents), std::make_unique<PointerEvents>(world));
    auto& left = widget<Button>("Left");
    auto& right = widget<Button>("Right");
    auto& below = widget<Button>("Below");
    // Links go one way: Below is reachable from Right but has no link back.
    left.navigation.right.reset(&right.object());
    right.navigation.left.reset(&left.object());
    right.navigation.down.reset(&below.object());
    // A list hears its rows gain and lose the focus through a trigger given its listeners at run time.
    auto& trigger = right.object().add<EventTrigger>();
    std::vector<std::string> focus;
    // Only Right has a trigger, so selecting Left adds nothing to the list.
    trigger.onSelect.add([&](Ref<Object> o) { focus.push_back("select " + o->name()); });
    trigger.onDeselect.add([&](Ref<Object> o) { focus.push_back("deselect " + o->name()); });

    left.select();
    EXPECT_TRUE(left.isSelected());
    EXPECT_EQ(left.findSelectable({1, 0}), &right);
    EXPECT_EQ(left.findSelectable({-1, 0}), nullptr);
    EXPECT_TRUE(left.move({1, 0}));
    EXPECT_TRUE(right.isSelected());
    EXPECT_EQ(focus, std::vector<std::string>{"select Right"});
    EXPECT_FALSE(right.move({0, 1})) << "no neighbour above";
    below.object().setActive(false);
    // A move that finds no neighbour returns false and leaves the focus where it was.
    EXPECT_FALSE(right.move({0, -1})) << "an inactive neighbour is passed by";
    EXPECT_TRUE(right.isSelected());
    EXPECT_TRUE(right.move({-1, 0}));
    EXPECT_EQ(focus, (std::vector<std::string>{"select Right", "deselect Right"}));
}

TEST_F(WidgetsTest, AutomaticNavigationFindsTheNearestInTheDirection) {
    auto& from = widget<Button>("From", {50, 50});
    auto& nearRight = widget<Button>("NearRight", {50, 50});
    auto& farRight = widget<Button>("FarRight", {50, 50});
    auto& above = widget<Button>("Above", {50, 50});
    // Slightly off the axis but much closer, it must win over FarRight, which is exactly level
    // with From.
    nearRight.object().component<RectTransform>()->setAnchoredPosition({100, 10});
    farRight.object().component<RectTransform>()->setAnchoredPosition({300, 0});
    above.object().component<RectTransform>()->setAnchoredPosition({0, 200});
    for (Selectable* s : {&from, &nearRight, &farRight, &above})
        s->navigation.mode = Navigation::Mode::Automatic;
    EXPECT_EQ(from.findSelectable({1, 0}), &nearRight);
    EXPECT_EQ(from.findSelectable({0, 1}), &above);
    EXPECT_EQ(from.findSelectable({-1, 0}), nullptr);
    from.navigation.mode = Navigation::Mode::Horizontal;
    EXPECT_EQ(from.findSelectable({0, 1}), nullptr);
    // Nothing lies to the left of From, so the search comes round to the rightmost button, at 300,
    // and not to the nearer one at 100.
    from.navigation.wrapAround = true;
    EXPECT_EQ(from.findSelectable({-1, 0}), &farRight) << "wrapping comes round from the far side";
}

TEST_F(WidgetsTest, ScrollbarStepsAndPlacesItsHandle) {
    auto& bar = widget<Scrollbar>("Bar", {300, 20});
    RectTransform& handle = rect("Handle", {0, 0}, &bar.object());
    bar.handleRect.reset(&handle);
    bar.size = 0.25f;
    bar.numberOfSteps = 5;
    int heard = 0;
    bar.onValueChanged.add([&](float) { ++heard; });
    bar.setValue(0.3f);
    // Five steps over 0..1 are 0.25 apart, so 0.3 snaps to 0.25. So does 0.26 below, which is
    // therefore no change and raises nothing.
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    bar.setValue(0.26f);
    EXPECT_EQ(heard, 1);
    // A handle a quarter of the bar long leaves 0.75 of it for travel, so at value 0.25 it spans
    // 0.1875 to 0.4375.
    EXPECT_FLOAT_EQ(handle.anchorMin().x, 0.25f * 0.75f);
    EXPECT_FLOAT_EQ(handle.anchorMax().x, 0.25f * 0.75f + 0.25f);
}

} // namespace
} // namespace engine::testing
