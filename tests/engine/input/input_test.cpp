/*
 * Drives the input module through whole frames and checks what actions, keys, mouse, touches and
 * gamepads report. Most tests follow one pattern: queue events, run a frame, read the state, since
 * queued events take effect in the next frame. InputTest adds a small set of bindings to the
 * fixture, and GamepadTest adds virtual SDL pads, whose events pass through SDL's own queue. The
 * last tests load the game's real bindings and check them against the keys and buttons they should
 * answer to.
 */
#include "input_fixture.h"

#include "engine/content/resources.h"

#include <algorithm>

using namespace input_test;

namespace {

// Small bindings with known answers: Move has a positive and a negative side on keys, buttons and
// a stick, while Climb has a stick axis and no dead zone of its own.
constexpr const char* testBindings = R"({
    "Jump": {"keys": ["Space"], "buttons": ["a"]},
    "Move": {"keys": ["D"], "negativeKeys": ["A"], "buttons": ["dpright"], "negativeButtons": ["dpleft"],
             "axes": ["leftx"], "deadZone": 0.25},
    "Climb": {"axes": ["lefty"]}
})";

class InputTest : public InputFixture {
protected:
    InputTest() { bind(testBindings); }
};

TEST_F(InputTest, PressAndReleaseInOneFrameReadDownAndUpThatFrameOnly) {
    key(SDL_SCANCODE_SPACE, true);
    // Both events are queued before the frame, so the key is already up when the state is read.
    // The press must still be reported, or a quick tap would be lost at a low frame rate.
    key(SDL_SCANCODE_SPACE, false);
    frame();
    EXPECT_TRUE(in->down("Jump"));
    EXPECT_TRUE(in->up("Jump"));
    EXPECT_FALSE(in->held("Jump"));
    EXPECT_TRUE(in->keyDown("Space"));
    frame();
    EXPECT_FALSE(in->down("Jump"));
    EXPECT_FALSE(in->up("Jump"));
}

TEST_F(InputTest, AHeldKeyIsDownOnceHeldThroughAndUpAtItsRelease) {
    key(SDL_SCANCODE_SPACE, true);
    frame();
    EXPECT_TRUE(in->down("Jump") && in->held("Jump"));
    frames(3);
    EXPECT_TRUE(in->held("Jump"));
    EXPECT_FALSE(in->down("Jump"));
    // A second key on the same action neither presses it again nor releases it.
    SDL_Event repeat = keyEvent(SDL_SCANCODE_SPACE, true);
    // A held key sends further key-down events with repeat set. Taken for a press, one would make
    // Jump fire again while the key is simply kept down.
    repeat.key.repeat = 1;
    send(repeat);
    frame();
    EXPECT_FALSE(in->down("Jump"));
    key(SDL_SCANCODE_SPACE, false);
    frame();
    EXPECT_TRUE(in->up("Jump"));
    EXPECT_FALSE(in->held("Jump"));
}

TEST_F(InputTest, LosingFocusReleasesWhatWasHeld) {
    key(SDL_SCANCODE_SPACE, true);
    key(SDL_SCANCODE_D, true);
    mouseButton({10, 10}, true);
    frame();
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    frame();
    EXPECT_TRUE(in->up("Jump"));
    EXPECT_FALSE(in->held("Jump"));
    EXPECT_FALSE(in->keyHeld("D"));
    // The axis has to fall back to 0 as well: the key-up goes to another window, so without this
    // the character would keep walking.
    EXPECT_EQ(in->axis("Move"), 0);
    EXPECT_TRUE(in->mouseUp(0));
    EXPECT_FALSE(in->mouseHeld(0));
    // The host's own call does the same.
    key(SDL_SCANCODE_SPACE, true);
    frame();
    in->releaseAll();
    frame();
    EXPECT_FALSE(in->held("Jump"));
}

TEST_F(InputTest, AxesComeFromKeysAndNegativeKeys) {
    struct Case {
        std::vector<SDL_Scancode> keys;
        float axis;
        bool held, negativeHeld;
    } cases[] = {
        {{}, 0, false, false},
        {{SDL_SCANCODE_D}, 1, true, false},
        {{SDL_SCANCODE_A}, -1, false, true},
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, true, true},
    };
    for (const Case& c : cases) {
        // Both keys of the last case go down in the same frame. Their sides cancel to an axis of 1
        // - 1 = 0, yet held and negativeHeld are still both true.
        for (auto k : c.keys)
            key(k, true);
        frame();
        EXPECT_EQ(in->axis("Move"), c.axis) << c.keys.size() << " keys";
        EXPECT_EQ(in->held("Move"), c.held);
        EXPECT_EQ(in->negativeHeld("Move"), c.negativeHeld);
        EXPECT_EQ(in->negativeDown("Move"), c.negativeHeld);
        for (auto k : c.keys)
            key(k, false);
        // The releases need a frame of their own; otherwise the next case would start with these
        // keys still down and negativeDown would see no new press.
        frame();
    }
}

TEST_F(InputTest, AnUnknownActionReadsAsNothingAndWarnsOncePerName) {
    EXPECT_EQ(in->axis("Fly"), 0);
    EXPECT_FALSE(in->held("Fly"));
    EXPECT_FALSE(in->down("Fly"));
    EXPECT_FALSE(in->down("Swim"));
    EXPECT_FALSE(in->hasAction("Fly"));
    // "Fly" is read three times before this but warned about once; "Swim" is a new name and adds
    // the second warning.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"Fly\""), std::string::npos);
    EXPECT_NE(warnings[1].find("\"Swim\""), std::string::npos);
}

TEST_F(InputTest, BadBindingsAreReportedWithTheFieldAndTheRestStillWorks) {
    // Five faults in two actions: an unknown key, an unknown button, a mouse button out of range,
    // an unknown field, and a string where an object belongs. "Space" stands beside the unknown
    // key and must survive it.
    bind(R"({"Jump": {"keys": ["Space", "Spacebar"], "buttons": ["z"], "mouse": [5], "speed": 1},
             "Back": "Escape"})");
    for (const char* expected :
         {"test bindings: Jump.keys: unknown key \"Spacebar\"", "Jump.buttons: unknown gamepad button \"z\"",
          "Jump.mouse:", "Jump.speed: unknown field", "test bindings: Back:"})
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.find(expected) != std::string::npos; }),
                  1)
            << expected;
    // The exact total shows that no fault is reported twice and that the valid key causes no
    // error.
    EXPECT_EQ(errors.size(), 5u);
    // Without this the fixture's TearDown would fail the test for the errors it has just asked
    // for.
    errors.clear();
    key(SDL_SCANCODE_SPACE, true);
    frame();
    EXPECT_TRUE(in->held("Jump"));
}

TEST_F(InputTest, MouseAndFingersAreInDrawablePixelsFromTheBottomLeft) {
    in->setScreen({800, 600}, 2); // a window of 400 x 300 on a high-density display
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 50;
    send(motion);
    finger(SDL_FINGERDOWN, 7, {100, 75}); // the fixture's helper works in a 400 x 300 screen
    frame();
    // With a scale of 2, window point (10, 50) is pixel (20, 100) from the top left, and 600 - 100
    // = 500 from the bottom.
    EXPECT_EQ(in->mousePosition(), glm::vec2(20, 500));
    ASSERT_EQ(in->touchCount(), 1u);
    // The helper sends the fractions 0.25 and 0.75 from the top, which on 800 x 600 is x 200 and y
    // 600 - 450 = 150.
    EXPECT_EQ(in->touches()[0].position, glm::vec2(200, 150));
}

TEST_F(InputTest, FingersHaveSmallIdsPhasesDeltasAndHeldTime) {
    finger(SDL_FINGERDOWN, 1001, {10, 10});
    finger(SDL_FINGERDOWN, 1002, {50, 50});
    frame();
    ASSERT_EQ(in->touchCount(), 2u);
    // SDL's finger ids can be any number, so the module gives out its own, starting with the
    // lowest free one.
    EXPECT_EQ(in->touches()[0].id, 0);
    EXPECT_EQ(in->touches()[1].id, 1);
    EXPECT_EQ(in->touches()[0].phase, Touch::Phase::Began);

    finger(SDL_FINGERMOTION, 1001, {14, 13});
    frames(1);
    finger(SDL_FINGERUP, 1002, {50, 50});
    frame();
    EXPECT_EQ(in->touches()[0].phase, Touch::Phase::Stationary); // moved a frame ago
    EXPECT_EQ(in->touches()[1].phase, Touch::Phase::Ended);
    // The frame in which the finger came down counts as zero; the two frames since then make 2/60
    // of a second.
    EXPECT_NEAR(in->touches()[0].heldSeconds, 2.0f / 60, 1e-4);

    // The lifted finger is gone next frame, and a new one takes the free id.
    finger(SDL_FINGERDOWN, 1003, {90, 90});
    finger(SDL_FINGERMOTION, 1001, {20, 13});
    frame();
    ASSERT_EQ(in->touchCount(), 2u);
    EXPECT_EQ(in->touches()[0].phase, Touch::Phase::Moved);
    // The delta is measured from the last known position: the finger was at 14 and is now at 20.
    EXPECT_NEAR(in->touches()[0].delta.x, 6, 1e-3);
    EXPECT_EQ(in->touches()[1].id, 1);
    EXPECT_EQ(in->touches()[1].phase, Touch::Phase::Began);
}

/// A gamepad made by SDL itself: a real device to the game.
class VirtualPad {
public:
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        // If attaching failed, the index is -1 and opening it gives null, which ok() reports;
        // tests check that before using the pad.
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() {
        // A test may have unplugged the pad itself; the null pointer left by unplug keeps it from
        // being detached twice.
        if (joystick_) unplug();
    }
    bool ok() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool pressed) {
        // This changes the state of the virtual device and nothing more. The event comes into
        // being when SDL next updates its joysticks, which pumpFrame brings about.
        SDL_JoystickSetVirtualButton(joystick_, b, pressed);
    }
    void axis(SDL_GameControllerAxis a, int16_t v) { SDL_JoystickSetVirtualAxis(joystick_, a, v); }
    void unplug() {
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public InputTest {
protected:
    int changes = 0;
    GamepadTest() {
        SDL_Event e;
        // SDL's queue belongs to the process, so events of an earlier test's pad would otherwise
        // be counted here.
        while (SDL_PollEvent(&e)) {
        } // what earlier tests left behind
        // Added after the queue is emptied, so changes starts at 0 for the pad that the test
        // itself plugs in.
        in->onJoysticksChanged.add([this] { ++changes; });
    }
    /// Hands SDL's events to the game, as the host does, and runs a frame.
    void pumpFrame() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            in->queueEvent(&e);
        frame();
    }
};

TEST_F(GamepadTest, PluggingAndUnpluggingChangesTheListAndRaisesTheEvent) {
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    pumpFrame();
    ASSERT_EQ(in->joysticks().size(), 1u);
    EXPECT_EQ(in->joysticks()[0].name, "Virtual Controller");
    // One for plugging in; unplugging below makes it two. More would mean that the list is
    // announced again without having changed.
    EXPECT_EQ(changes, 1);

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pumpFrame();
    EXPECT_TRUE(in->down("Jump"));

    pad.unplug();
    pumpFrame();
    EXPECT_TRUE(in->joysticks().empty());
    EXPECT_EQ(changes, 2);
    // The button was still down when the pad went. No release event can be relied on then, so the
    // action has to end with the pad, including its one frame of up.
    EXPECT_TRUE(in->up("Jump"));
    EXPECT_FALSE(in->held("Jump"));
}

TEST_F(GamepadTest, APressAndReleaseInOneFrameIsKeptAndLosingFocusLetsGo) {
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    pumpFrame();
    ASSERT_EQ(in->joysticks().size(), 1u);
    // The events as the system queues them: both within one frame.
    auto button = [&](SDL_GameControllerButton b, bool pressed) {
        SDL_Event e{};
        e.type = pressed ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        // SDL names the pad in button events by its instance id, not by its place in the device
        // list; with the wrong one the event would belong to no known pad.
        e.cbutton.which = in->joysticks()[0].instanceId;
        e.cbutton.button = uint8_t(b);
        e.cbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        send(e);
    };
    button(SDL_CONTROLLER_BUTTON_A, true);
    // Switching the virtual pad's button on and off before one pump would leave SDL no change to
    // report, so the two events are queued directly.
    button(SDL_CONTROLLER_BUTTON_A, false);
    frame();
    EXPECT_TRUE(in->down("Jump"));
    EXPECT_TRUE(in->up("Jump"));
    EXPECT_FALSE(in->held("Jump"));

    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    finger(SDL_FINGERDOWN, 77, {30, 30});
    frame();
    EXPECT_TRUE(in->negativeHeld("Move"));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    frame();
    EXPECT_FALSE(in->negativeHeld("Move"));
    EXPECT_EQ(in->axis("Move"), 0);
    ASSERT_EQ(in->touchCount(), 1u);
    // A finger cannot simply vanish: it is listed as cancelled for one frame, so that a drag can
    // be called off, and is gone in the next.
    EXPECT_EQ(in->touches()[0].phase, Touch::Phase::Cancelled);
    frame();
    EXPECT_EQ(in->touchCount(), 0u);
}

TEST_F(GamepadTest, SticksHaveADeadZoneAndUpIsPositive) {
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    pumpFrame();
    struct Case {
        int16_t raw;
        float axis;
        bool held, negativeHeld;
    } cases[] = {
        {0, 0, false, false},
        {6000, 0, false, false}, // inside the dead zone of 0.25
        {32767, 1, true, false},
        {-32768, -1, false, true},
        {int16_t(32767 * 0.625f), 0.5f, false, false}, // half way past the dead zone is not yet a press
    };
    // The range beyond the dead zone is stretched to 0..1. Raw 6000 is about 0.18, inside 0.25,
    // and gives 0. Raw 20479 is about 0.625, and (0.625 - 0.25) / 0.75 = 0.5. That moves the axis
    // without counting as held, which full deflection does.
    for (const Case& c : cases) {
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, c.raw);
        pumpFrame();
        EXPECT_NEAR(in->axis("Move"), c.axis, 1e-3) << c.raw;
        EXPECT_EQ(in->held("Move"), c.held) << c.raw;
        EXPECT_EQ(in->negativeHeld("Move"), c.negativeHeld) << c.raw;
    }
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768); // SDL's up
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pumpFrame();
    // SDL's lowest raw value, -32768, is one step larger than its highest, 32767, yet the axis
    // must come out as exactly 1.
    EXPECT_EQ(in->axis("Climb"), 1);
    EXPECT_EQ(in->axis("Move"), -1);
    // The last case above left the stick half way to the right, where the negative side was not
    // held, so the d-pad is a new press here.
    EXPECT_TRUE(in->negativeDown("Move"));
}

// With a gamepad beside the screen Zubo's jump and the pointer's click are both live: the jump must not
// also press whatever the pointer rests on.
TEST_F(GamepadTest, TheGamesJumpButtonIsNotThePointersClickAndStartPauses) {
    // These are the bindings the game ships with, so an edit to content/input.json can make this
    // test fail.
    auto text = Resources(ZUBOTALE_SOURCE_DIR "/content").readValue("input.json");
    ASSERT_TRUE(text);
    in->loadBindings(*text, "input.json");
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    pumpFrame();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pumpFrame();
    EXPECT_TRUE(in->held("Jump"));
    EXPECT_FALSE(in->held("Cursor Click"));
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    // A goes up and X goes down within the same frame, so the checks also show that the two
    // buttons do not leak into each other's action.
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    pumpFrame();
    EXPECT_TRUE(in->held("Cursor Click"));
    EXPECT_FALSE(in->held("Jump"));
    pad.button(SDL_CONTROLLER_BUTTON_X, false);
    // The trigger takes over from X as a second way to click, and being an axis it has to pass the
    // threshold for a press.
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pumpFrame();
    EXPECT_TRUE(in->held("Cursor Click"));
    // Start pauses: the game screen's "Back".
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    pumpFrame();
    EXPECT_TRUE(in->down("Back"));
}

// The game's own bindings: every name in them is known, and the keys it promises do what they say.
TEST_F(InputFixture, TheGamesBindingsLoadAndDriveTheirActions) {
    // The plain fixture is used here, without the small test bindings, so whatever answers comes
    // from the game's file.
    auto text = Resources(ZUBOTALE_SOURCE_DIR "/content").readValue("input.json");
    ASSERT_TRUE(text);
    in->loadBindings(*text, "input.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The axis column is the value expected while the key is down. Space appears twice on purpose:
    // 1 for "Jump" but 0 for "Submit", so jumping must not confirm a menu choice.
    struct Case {
        SDL_Scancode key;
        const char* action;
        float axis;
    } cases[] = {
        {SDL_SCANCODE_A, "Move Horizontal", -1},
        {SDL_SCANCODE_RIGHT, "Move Horizontal", 1},
        {SDL_SCANCODE_SPACE, "Jump", 1},
        {SDL_SCANCODE_W, "Jump", 1},
        {SDL_SCANCODE_UP, "Jump", 1},
        {SDL_SCANCODE_LEFT, "Select Horizontal", -1},
        {SDL_SCANCODE_DOWN, "Select Vertical", -1},
        {SDL_SCANCODE_RETURN, "Submit", 1},
        {SDL_SCANCODE_SPACE, "Submit", 0},
        {SDL_SCANCODE_ESCAPE, "Back", 1},
        {SDL_SCANCODE_Q, "Previous Tab", 1},
        {SDL_SCANCODE_E, "Next Tab", 1},
    };
    for (const Case& c : cases) {
        key(c.key, true);
        frame();
        EXPECT_EQ(in->axis(c.action), c.axis) << SDL_GetScancodeName(c.key) << " on " << c.action;
        key(c.key, false);
        // The key is let go in a frame of its own, so that two keys of one action, such as A and
        // Right, are not added together.
        frame();
    }
    // For these actions the test asks just that the file defines them, since code looking up a
    // missing name would read nothing and log a warning.
    for (const char* action :
         {"Menu", "Cursor Horizontal", "Cursor Vertical", "Cursor Click", "Cursor Mode", "Recalibrate"})
        EXPECT_TRUE(in->hasAction(action)) << action;
}

} // namespace
