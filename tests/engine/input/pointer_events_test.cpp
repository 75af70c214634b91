/*
 * Feeds made-up mouse, finger, wheel, key and cursor input to the pointer and navigation code,
 * then compares what the listeners heard, line by line and in order. Rectangles stand in for
 * rendered objects: a raycaster reports those under a point, and listening components write each
 * call into one journal shared by the whole process. A test queues input, runs a frame so that it
 * is handled, and reads the journal through `take()`, which also empties it. An expected list
 * therefore covers just what happened since the previous `take()`.
 */
#include "input_fixture.h"

#include "engine/render/camera.h"

#include <algorithm>

using namespace input_test;

namespace {

// One list for all components and tests, so lines from different objects keep their relative
// order. It outlives each test, which is why the fixture's constructor clears it.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

/// Finds objects by screen rectangles, without physics or a renderer.
class BoxRaycaster : public Raycaster {
public:
    // Filled by brace lists in member order, so reordering the members breaks the tests. A list
    // that stops after `max` leaves order 0 and no camera.
    struct Box {
        Ref<Object> object;
        glm::vec2 min, max;
        int sortingOrder = 0;
        Ref<Camera> camera; ///< none for an overlay
    };
    std::vector<Box> boxes;
    // Returned by `priority()`, so a test can turn this raycaster from an interface one into a
    // world one.
    int rank = interfacePriority;

    int priority() const override { return rank; }
    void raycast(glm::vec2 screen, std::vector<RaycastResult>& out) override {
        // The lower edges belong to a box and the upper ones don't: {0, 0} to {100, 40} holds x 99
        // but not x 100. Hits go out in the order the boxes were added, which leaves the ranking
        // to `raycastAll`.
        for (auto& b : boxes)
            if (b.object && screen.x >= b.min.x && screen.y >= b.min.y && screen.x < b.max.x &&
                screen.y < b.max.y) {
                RaycastResult r;
                r.object = b.object;
                r.sortingOrder = b.sortingOrder;
                r.camera = b.camera;
                out.push_back(r);
            }
    }
};
ENGINE_TYPE(BoxRaycaster, Raycaster) {}

/// Writes the pointer events it takes into the journal as "label.event#pointer".
class PointerJournal : public Component, public PointerListener {
public:
    std::string label;
    // Takes every event until `listen` narrows it to the mask a test asks for.
    unsigned takes = ~0u;
    unsigned pointerEvents() const override { return takes; }
    void pointerDown(const PointerPtr& p) override { note("down", p); }
    void pointerUp(const PointerPtr& p) override { note("up", p); }
    void pointerClick(const PointerPtr& p) override { note("click", p); }
    void pointerEnter(const PointerPtr& p) override { note("enter", p); }
    void pointerExit(const PointerPtr& p) override { note("exit", p); }
    void potentialDrag(const PointerPtr& p) override { note("potential", p); }
    void beginDrag(const PointerPtr& p) override { note("begin", p); }
    void drag(const PointerPtr& p) override { note("drag", p); }
    void endDrag(const PointerPtr& p) override { note("end", p); }
    void drop(const PointerPtr& p) override { note("drop", p); }
    void scroll(const PointerPtr& p) override { note("scroll", p); }

private:
    // The mouse has pointer -1 and the first finger 0, so a press reads "Button.down#-1" or
    // "Item.down#0".
    void note(const char* what, const PointerPtr& p) {
        journal().push_back(label + "." + what + "#" + std::to_string(p->pointerId));
    }
};
ENGINE_TYPE(PointerJournal, Component) {}

/// Takes part in navigation: moves to its neighbour and notes what it got.
class Choice : public Component, public SelectListener {
public:
    // With no neighbour set, a move to the right is noted but leaves the selection where it is.
    Ref<Object> right;
    void select() override { journal().push_back(object().name() + ".select"); }
    void deselect() override { journal().push_back(object().name() + ".deselect"); }
    void submit() override { journal().push_back(object().name() + ".submit"); }
    // Notes the move before it changes the selection, because `setSelected` writes the deselect
    // and select lines itself. A step of (1, 0) reads "move10", one of (-1, 0) "move-10". The move
    // counts as handled even when nothing new is selected.
    bool move(glm::ivec2 direction) override {
        journal().push_back(object().name() + ".move" + std::to_string(direction.x) +
                            std::to_string(direction.y));
        if (direction.x > 0 && right) world().module<PointerEvents>().setSelected(right.get());
        return true;
    }
};
ENGINE_TYPE(Choice, Component) {}

/// Listens for fingers from its enable hook, as a level's tap effects do, and needs its start for them.
class TapWatcher : public Component, public PointerListener {
public:
    bool started = false;
    std::vector<std::string> seen;
    void enable() override {
        // The lambda reads `started` when a finger lands, not when it is added, so the noted text
        // tells whether `start` had run by then.
        world().module<PointerEvents>().onFingerDown.add(
            *this, [this](int, glm::vec2) { seen.push_back(started ? "finger" : "finger before start"); });
    }
    void start() override { started = true; }
    unsigned pointerEvents() const override { return PointerListener::Down; }
    void pointerDown(const PointerPtr&) override { seen.push_back(started ? "down" : "down before start"); }
};
ENGINE_TYPE(TapWatcher, Component) {}

constexpr unsigned pressEvents = PointerListener::Down | PointerListener::Up | PointerListener::Click;
// Leaves out the potential drag and the drop. A listener with this mask writes no line for either;
// tests that want them add the flag themselves.
constexpr unsigned dragEvents = PointerListener::BeginDrag | PointerListener::Drag | PointerListener::EndDrag;

class PointerTest : public InputFixture {
protected:
    BoxRaycaster* boxes = nullptr;

    PointerTest() {
        journal().clear();
        // The world owns the raycaster; this pointer is borrowed so tests can add boxes, reorder
        // them or disable it.
        boxes = &world.create("Canvas").add<BoxRaycaster>();
    }

    /// An object hit in the rectangle [min, max), under `parent` when given.
    Object& box(const char* name, glm::vec2 min, glm::vec2 max, Object* parent = nullptr) {
        Object& o = parent ? world.create(name, *parent) : world.create(name);
        // Appended last, so `boxes->boxes.back()` is the box just made. The ranking tests count on
        // this when they change it right after the call.
        boxes->boxes.push_back({&o, min, max});
        return o;
    }
    // Without a label the lines carry the object's name. The component is returned so that a test
    // can disable it.
    PointerJournal& listen(Object& o, unsigned takes, std::string label = {}) {
        auto& j = o.add<PointerJournal>();
        j.label = label.empty() ? o.name() : label;
        j.takes = takes;
        return j;
    }
    /// The journal since the last call.
    std::vector<std::string> take() {
        auto out = journal();
        journal().clear();
        return out;
    }
    using Lines = std::vector<std::string>;
};

// The button has no rectangle of its own. The hit lands on its child label, which listens to
// nothing, and the events climb to the parent.
TEST_F(PointerTest, DownUpAndClickBubbleToTheParentAndShareOneLiveRecord) {
    Object& button = world.create("Button");
    box("Label", {10, 10}, {50, 30}, &button);
    listen(button, pressEvents);

    mouseMove({20, 20});
    mouseButton({20, 20}, true);
    frame();
    EXPECT_EQ(take(), Lines{"Button.down#-1"});
    PointerPtr record = pointers->pointer(-1);
    ASSERT_TRUE(record);
    // The object that took the press is recorded, not the label that was hit.
    EXPECT_EQ(record->pressed.get(), &button);
    EXPECT_TRUE(record->primaryHeld);
    EXPECT_EQ(record->pressPosition, glm::vec2(20, 20));

    // Let go one pixel away from the press, which still makes a click.
    mouseButton({21, 20}, false);
    frame();
    EXPECT_EQ(take(), (Lines{"Button.up#-1", "Button.click#-1"}));
    EXPECT_EQ(pointers->pointer(-1), record); // the same record, press after press
    // The record outlives the press, but what it held is let go with the button.
    EXPECT_FALSE(record->pressed);

    // A press and a release inside one frame is a whole click.
    mouseButton({20, 20}, true);
    mouseButton({20, 20}, false);
    frame();
    EXPECT_EQ(take(), (Lines{"Button.down#-1", "Button.up#-1", "Button.click#-1"}));
}

TEST_F(PointerTest, ATapThatMovesLessThanTheThresholdStaysATap) {
    Object& item = box("Item", {0, 0}, {100, 100});
    listen(item, pressEvents | dragEvents);
    // Set here so that the two cases fall on either side of it: 6 pixels stay a tap, 14 become a
    // drag and lose the click.
    pointers->dragThreshold = 10;
    struct Case {
        float moved;
        Lines expected;
    } cases[] = {
        {6, {"Item.down#-1", "Item.up#-1", "Item.click#-1"}},
        {14, {"Item.down#-1", "Item.begin#-1", "Item.drag#-1", "Item.up#-1", "Item.end#-1"}},
    };
    for (const Case& c : cases) {
        // Goes back to the start before each press, so the distance is measured afresh: 20 to 26
        // in the first case, 20 to 34 in the second.
        mouseMove({20, 20});
        mouseButton({20, 20}, true);
        frame();
        mouseMove({20 + c.moved, 20});
        frame();
        mouseButton({20 + c.moved, 20}, false);
        frame();
        EXPECT_EQ(take(), c.expected) << "moved " << c.moved;
    }
}

TEST_F(PointerTest, DragAndUpGoToThePressedObjectAfterThePointerLeftIt) {
    Object& item = box("Item", {0, 0}, {50, 50});
    Object& other = box("Other", {100, 0}, {150, 50});
    listen(item, pressEvents | dragEvents | PointerListener::Enter | PointerListener::Exit);
    listen(other, pressEvents | PointerListener::Enter | PointerListener::Exit);

    // The system's finger id 55 becomes pointer 0, the number seen in the journal.
    finger(SDL_FINGERDOWN, 55, {20, 20});
    frame();
    finger(SDL_FINGERMOTION, 55, {120, 20});
    frame();
    // Keeps the record alive through this pointer, so its fields can still be read once the lifted
    // finger is gone from the module.
    PointerPtr p = pointers->pointer(0);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isDragging);
    // Drag and hover part ways here: the drag stays with the object pressed, while `entered`
    // follows the finger to the other one.
    EXPECT_EQ(p->dragging.get(), &item);
    EXPECT_EQ(p->entered.get(), &other);
    // Lifts 5 pixels further on than the last motion; the list below expects two drags. `Other`
    // gets an enter and an exit but no up or click, since the press was never its own.
    finger(SDL_FINGERUP, 55, {125, 20});
    frame();
    EXPECT_EQ(take(), (Lines{"Item.enter#0", "Item.down#0", "Item.exit#0", "Other.enter#0", "Item.begin#0",
                             "Item.drag#0", "Item.drag#0", "Item.up#0", "Item.end#0", "Other.exit#0"}));
    EXPECT_FALSE(pointers->pointer(0)); // a lifted finger has no record
    EXPECT_FALSE(p->primaryHeld);
}

TEST_F(PointerTest, TheDropReachesTheSlotBeforeTheEndOfTheDrag) {
    Object& slot = box("Slot", {100, 0}, {150, 50});
    Object& item = box("Item", {0, 0}, {50, 50});
    listen(slot, PointerListener::Drop);
    listen(item, dragEvents);
    mouseMove({20, 20});
    mouseButton({20, 20}, true);
    frame();
    mouseMove({120, 20});
    frame();
    // Throws away the begin and drag lines, so that only the release is compared.
    take();
    mouseButton({120, 20}, false);
    frame();
    // A handler for the end of a drag can thus count on the slot having already acted.
    EXPECT_EQ(take(), (Lines{"Slot.drop#-1", "Item.end#-1"}));
}

TEST_F(PointerTest, ADragBegunOnAButtonCancelsItsClickAndMovesTheScroller) {
    // The scroller has no rectangle either; it gets its drag events through the button, which
    // takes none of them.
    Object& scroller = world.create("Scroller");
    Object& button = box("Button", {0, 0}, {100, 40}, &scroller);
    listen(scroller, dragEvents | PointerListener::PotentialDrag);
    listen(button, pressEvents);
    mouseMove({20, 20});
    mouseButton({20, 20}, true);
    frame();
    mouseMove({20, 35});
    frame();
    mouseButton({20, 35}, false);
    frame();
    // The button's up comes between begin and drag, while the mouse is still held: the drag's
    // start takes the press away from it. The release then brings only the end, with no click. In
    // the threshold test one object takes both press and drag, and its up waits for the release.
    EXPECT_EQ(take(), (Lines{"Button.down#-1", "Scroller.potential#-1", "Scroller.begin#-1", "Button.up#-1",
                             "Scroller.drag#-1", "Scroller.end#-1"}));
}

TEST_F(PointerTest, WhatWasEnabledSinceTheLastFrameHasStartedBeforeATapInTheNextReachesIt) {
    Object& effect = box("Effect", {0, 0}, {100, 100});
    auto& watcher = effect.add<TapWatcher>();
    // No frame runs between adding the watcher and this tap, so both have to be dealt with in the
    // same frame. Had the finger been handled first, the list would hold "finger before start".
    finger(SDL_FINGERDOWN, 9000, {50, 50});
    frame();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"finger", "down"}));
}

TEST_F(PointerTest, TwoFingersAtOnceAreTwoPointers) {
    Object& left = box("Left", {0, 0}, {100, 100});
    Object& right = box("Right", {200, 0}, {300, 100});
    listen(left, pressEvents | dragEvents);
    listen(right, pressEvents | dragEvents);
    std::vector<int> downs, ups;
    pointers->onFingerDown.add([&](int id, glm::vec2) { downs.push_back(id); });
    pointers->onFingerUp.add([&](int id, glm::vec2, float) { ups.push_back(id); });

    finger(SDL_FINGERDOWN, 9000, {50, 50});
    finger(SDL_FINGERDOWN, 9001, {250, 50});
    frame();
    EXPECT_EQ(take(), (Lines{"Left.down#0", "Right.down#1"}));
    EXPECT_EQ(pointers->activePointers().size(), 2u);
    EXPECT_TRUE(pointers->pointer(0)->primaryHeld) << "a finger holds the primary button";

    // In one frame the first finger lifts where it landed and clicks, while the second moves 30
    // pixels and drags. Neither disturbs the other.
    finger(SDL_FINGERUP, 9000, {50, 50});
    finger(SDL_FINGERMOTION, 9001, {250, 80});
    frame();
    EXPECT_EQ(take(), (Lines{"Left.up#0", "Left.click#0", "Right.begin#1", "Right.drag#1"}));
    EXPECT_EQ(downs, (std::vector<int>{0, 1}));
    EXPECT_EQ(ups, std::vector<int>{0});

    // A tap that begins and ends within one frame is a whole click.
    finger(SDL_FINGERDOWN, 9002, {50, 50});
    // Finger 9002 gets pointer 0, free again since 9000 lifted, while 9001 still holds pointer 1.
    finger(SDL_FINGERUP, 9002, {50, 50});
    frame();
    EXPECT_EQ(take(), (Lines{"Left.down#0", "Left.up#0", "Left.click#0"}));
}

TEST_F(PointerTest, TheWheelScrollsWhatLiesUnderTheMouseThroughItsAncestors) {
    Object& list = world.create("List");
    box("Row", {0, 0}, {100, 100}, &list);
    listen(list, PointerListener::Scroll);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;

    // The wheel event is given no position, so the place of the mouse decides what scrolls.
    mouseMove({20, 20});
    send(wheel);
    frame();
    EXPECT_EQ(take(), Lines{"List.scroll#-1"});
    EXPECT_EQ(pointers->pointer(-1)->scrollDelta, glm::vec2(0, 1));
    // A frame without a new wheel event must not repeat the last turn.
    frame();
    EXPECT_TRUE(take().empty()) << "one turn scrolls once";
    mouseMove({300, 200});
    send(wheel);
    frame();
    EXPECT_TRUE(take().empty()) << "nothing under the mouse, nothing scrolls";
}

TEST_F(PointerTest, DisabledComponentsAndRaycastersGetNothing) {
    Object& parent = world.create("Parent");
    Object& child = box("Child", {0, 0}, {100, 100}, &parent);
    listen(parent, pressEvents);
    // The child is still hit, since its box and object stay active. Only its listener is passed
    // over, and the press goes on to the parent.
    listen(child, pressEvents | PointerListener::Enter).setEnabled(false);
    mouseMove({20, 20});
    mouseButton({20, 20}, true);
    mouseButton({20, 20}, false);
    frame();
    EXPECT_EQ(take(), (Lines{"Parent.down#-1", "Parent.up#-1", "Parent.click#-1"}));

    // The boxes remain in the list; a disabled raycaster is simply not asked.
    boxes->setEnabled(false);
    EXPECT_TRUE(pointers->raycastAll({20, 20}).empty());
    mouseButton({20, 20}, true);
    mouseButton({20, 20}, false);
    frame();
    EXPECT_TRUE(take().empty());
}

TEST_F(PointerTest, TheInterfaceRanksAboveTheWorldThenTheSortingOrder) {
    auto& world2 = world.create("WorldCamera").add<BoxRaycaster>();
    world2.rank = Raycaster::worldPriority;
    Object& ground = world.create("Ground");
    // Order 50 is higher than any in the canvas, yet the ground comes last: priority is compared
    // before sorting order.
    world2.boxes.push_back({&ground, {0, 0}, {100, 100}, 50});
    Object& back = box("Back", {0, 0}, {100, 100});
    Object& front = box("Front", {0, 0}, {100, 100});
    // Changes `Front`, the box added last. `Back` keeps order 0.
    boxes->boxes.back().sortingOrder = 2;
    auto hits = pointers->raycastAll({10, 10});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object.get(), &front);
    EXPECT_EQ(hits[1].object.get(), &back);
    EXPECT_EQ(hits[2].object.get(), &ground);
    EXPECT_EQ(hits[2].module, 1);
}

TEST_F(PointerTest, OverlaysRankAboveCameraCanvasesAndLaterCamerasAboveEarlierOnes) {
    auto camera = [&](const char* name, float depth) {
        Camera& c = world.create(name).add<Camera>();
        c.depth = depth;
        return &c;
    };
    Camera* menuCamera = camera("MenuCamera", 0);
    Camera* topCamera = camera("TopCamera", 2);
    Object& menu = box("Menu", {0, 0}, {100, 100});
    // Replaces the whole entry to give it a camera. The menu has the far higher order, 32767
    // against 0, but its camera's depth of 0 loses to the 2 of the HUD's camera, so depth is
    // compared first.
    boxes->boxes.back() = {&menu, {0, 0}, {100, 100}, 32767, menuCamera};
    Object& hud = box("Hud", {0, 0}, {100, 100});
    boxes->boxes.back() = {&hud, {0, 0}, {100, 100}, 0, topCamera};
    Object& dialog = box("Dialog", {0, 0}, {100, 100}); // an overlay, drawn over every camera
    auto hits = pointers->raycastAll({10, 10});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object.get(), &dialog);
    EXPECT_EQ(hits[1].object.get(), &hud);
    EXPECT_EQ(hits[2].object.get(), &menu);
}

/// The gamepad's on-screen cursor as the tests drive it.
struct FakeCursor : CustomMouseInputSource {
    bool on = true, pressed = false;
    glm::vec2 at{0};
    bool active() const override { return on; }
    glm::vec2 position() const override { return at; }
    // Only the primary button exists on this cursor; others read as not held.
    bool buttonHeld(int button) const override { return button == 0 && pressed; }
};

TEST_F(PointerTest, AnActiveCustomSourceStandsInForTheMouseAndLetsGoWhenItStops) {
    Object& button = box("Button", {10, 10}, {50, 30});
    listen(button, pressEvents);
    // Shared with the module, so the test can go on moving and pressing the cursor after handing
    // it over.
    auto cursor = std::make_shared<FakeCursor>();
    pointers->setCustomMouseSource(cursor);
    mouseMove({200, 200}); // the system mouse is elsewhere and is not heard meanwhile
    cursor->at = {20, 20};
    frame();
    cursor->pressed = true;
    frame();
    cursor->pressed = false;
    frame();
    EXPECT_EQ(take(), (Lines{"Button.down#-1", "Button.up#-1", "Button.click#-1"}));

    cursor->pressed = true;
    frame();
    // `pressed` stays true, so the release comes from the source going inactive. The button gets
    // its up but no click.
    cursor->on = false;
    frame();
    EXPECT_EQ(take(), (Lines{"Button.down#-1", "Button.up#-1"}));
}

class NavigationTest : public PointerTest {
protected:
    Object* first = nullptr;
    Object* second = nullptr;
    NavigationTest() {
        bind(R"({"Select Horizontal": {"keys": ["Right"], "negativeKeys": ["Left"]},
                 "Select Vertical": {"keys": ["Up"], "negativeKeys": ["Down"]},
                 "Submit": {"keys": ["Return"]}})");
        first = &world.create("First");
        second = &world.create("Second");
        // The only link is from `First` to the right; `Second` has no neighbour, so moves there
        // leave the selection alone.
        first->add<Choice>().right = second;
        second->add<Choice>();
    }
};

TEST_F(NavigationTest, PressesMoveTheSelectionThenRepeatWhileHeld) {
    pointers->setFirstSelected(first);
    key(SDL_SCANCODE_RETURN, true);
    frame(); // the first press with nothing selected picks the first selected object
    EXPECT_EQ(take(), Lines{"First.select"});
    key(SDL_SCANCODE_RETURN, false);
    key(SDL_SCANCODE_RIGHT, true);
    frame();
    EXPECT_EQ(pointers->selected(), second);
    // The move is heard by the object that was selected at the press, and the selection changes
    // inside that call.
    EXPECT_EQ(take(), (Lines{"First.move10", "First.deselect", "Second.select"}));

    key(SDL_SCANCODE_RIGHT, false);
    key(SDL_SCANCODE_LEFT, true);
    frames(23); // 0.38 s: no repeat yet
    EXPECT_EQ(take(), Lines{"Second.move-10"});
    // Now 26 frames, about 0.43 s, which brings the first repeat. Six more make 32, about 0.53 s,
    // and bring the second. The key's own press was taken above.
    frames(3); // past 0.4 s
    frames(6); // and 0.1 s on
    EXPECT_EQ(take(), (Lines{"Second.move-10", "Second.move-10"}));

    key(SDL_SCANCODE_LEFT, false);
    key(SDL_SCANCODE_RETURN, true);
    frame();
    EXPECT_EQ(take(), Lines{"Second.submit"});
}

TEST_F(NavigationTest, ASelectedObjectThatGoesInactiveStaysSelected) {
    pointers->setSelected(first);
    pointers->setSelected(first); // selecting again raises nothing
    EXPECT_EQ(take(), Lines{"First.select"});
    // Going inactive neither clears the selection nor writes a deselect line, as the empty journal
    // at the end shows.
    first->setActive(false);
    frame();
    EXPECT_EQ(pointers->selected(), first);
    // With navigation events off, the press to the right is not passed on; otherwise `First` would
    // note it and select `Second`.
    pointers->sendNavigationEvents = false;
    first->setActive(true);
    key(SDL_SCANCODE_RIGHT, true);
    frame();
    EXPECT_EQ(pointers->selected(), first);
    EXPECT_TRUE(take().empty());
}

TEST_F(NavigationTest, AfterTheSelectionIsDestroyedThePadFindsItsWayBackAtTheNextPress) {
    pointers->setFirstSelected(first);
    pointers->setSelected(second);
    // Drops the line from selecting `Second`.
    take();
    destroy(second); // a screen closed under the selection
    frame();
    EXPECT_EQ(pointers->selected(), nullptr);
    key(SDL_SCANCODE_RIGHT, true);
    frame();
    EXPECT_EQ(pointers->selected(), first);
    // No move is noted, so `Second`'s old place has no say: the press is spent on selecting the
    // fallback. The next one moves as usual.
    EXPECT_EQ(take(), Lines{"First.select"}) << "the press only brings the focus back";
    key(SDL_SCANCODE_RIGHT, false);
    key(SDL_SCANCODE_LEFT, true);
    frame();
    EXPECT_EQ(take(), Lines{"First.move-10"});
}

} // namespace
