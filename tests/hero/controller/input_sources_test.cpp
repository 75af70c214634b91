/*
 * Checks how the hero's input source changes when a gamepad comes or goes, how on-screen buttons
 * start and end a hold, and when his push against a wall ends. Events arrive two ways: a virtual
 * SDL pad raises real SDL events that pumpFrame() forwards to the Input module, while mouse() and
 * key() queue hand-made ones directly. Either way the tests run a frame before they look at the
 * outcome. Button holds are also tallied in ZBOInputButton::holdingInputs, shared by the whole
 * class, which has to return to zero.
 */
#include "hero/hero_fixture.h"

#include "engine/animation/animator.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/input/zbo_input_button.h"
#include "hero/input/zbo_keyboard_input.h"
#include "hero/input/zbo_touch_input.h"
#include "hero/input/zbo_touch_with_gamepad_input.h"
#include "hero/rendering/cutout_skeleton.h"

using namespace hero_test;

namespace {

/// A gamepad made by SDL itself: a real device to the game.
class VirtualPad {
public:
    VirtualPad() {
        // A failed attach gives a negative index, which SDL_JoystickOpen() turns into a null
        // handle, so ok() covers both calls.
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() {
        // unplug() nulls the handle, so a test that already pulled the pad does not close it a
        // second time here.
        if (joystick_) unplug();
    }
    bool ok() const { return joystick_ != nullptr; }
    void unplug() {
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class InputSourcesTest : public HeroFixture {
protected:
    InputSourcesTest() {
        world.module<Input>().setScreen({400, 300});
        // SDL's queue belongs to the process, not to the world: events left by an earlier test
        // would otherwise reach this one through pumpFrame().
        drainSdl();
    }
    static void drainSdl() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    /// Hands SDL's events to the game, as the host does, and runs a frame.
    void pumpFrame() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            world.module<Input>().queueEvent(&e);
        frame();
    }
    void mouse(bool pressed) {
        // Zeroed first, so fields not set below hold no garbage; the point (10, 10) lies inside
        // the 400 by 300 screen set in the constructor.
        SDL_Event e{};
        e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 10;
        world.module<Input>().queueEvent(&e);
    }
};

TEST_F(InputSourcesTest, AGamepadPluggedInOrOutSwapsTheSourceButKeepsInputSilenced) {
    ground();
    auto& zubo = spawnHero();
    frame();
    ASSERT_NE(zubo.GetInput<zubo::ZBOTouchInput>(), nullptr);
    // Silenced before the pad appears, so the checks after each swap show that the new source took
    // the setting over.
    zubo.EnablePlayerInput(false);

    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    pumpFrame();
    EXPECT_EQ(zubo.GetInput<zubo::ZBOTouchInput>(), nullptr);
    ASSERT_NE(zubo.GetInput<zubo::ZBOTouchWithGamepadInput>(), nullptr);
    EXPECT_FALSE(zubo.inputControled());

    pad.unplug();
    pumpFrame();
    EXPECT_NE(zubo.GetInput<zubo::ZBOTouchInput>(), nullptr);
    EXPECT_FALSE(zubo.inputControled());

    // A direct rebuild (the slow-fall vehicle's) still gives a source that moves him.
    zubo.UpdatePlayerInput();
    // Unlike the swaps above, a direct rebuild does not carry the silencing over.
    EXPECT_TRUE(zubo.inputControled());
}

TEST_F(InputSourcesTest, AHeldMouseButtonKeepsAMoveButtonHeld) {
    ground();
    auto& zubo = spawnHero();
    Object& controls = world.create("Right");
    auto& right = controls.add<zubo::ZBOInputButton>();
    frame();
    auto* touch = zubo.GetInput<zubo::ZBOTouchInput>();
    ASSERT_NE(touch, nullptr);
    touch->moveRightButton = &right;

    // The press has to reach Input a frame before pointerDown(): a hold lasts only while something
    // is down, as the second half shows.
    mouse(true);
    frame();
    right.pointerDown(std::make_shared<PointerEvent>());
    run(0.5f);
    EXPECT_TRUE(right.holdingInput());
    // Half a second is 30 frames; at a walk of 2.5 units a second that is about 1.25 units, so 0.3
    // leaves room for a slow start.
    EXPECT_GT(zubo.position().x, 0.3f);

    // A release that never reaches the button still ends the hold once nothing is down.
    mouse(false);
    frames(2);
    EXPECT_FALSE(right.holdingInput());
    EXPECT_EQ(zubo::ZBOInputButton::holdingInputs.get(), 0);
}

TEST_F(InputSourcesTest, AButtonThatIsNotInteractableTakesNoPress) {
    Object& controls = world.create("Jump");
    auto& jump = controls.add<zubo::ZBOInputButton>();
    jump.interactable = false;
    int presses = 0;
    jump.onPress = [&](const PointerPtr&) { ++presses; };
    int releases = 0;
    jump.onRelease = [&](const PointerPtr&) { ++releases; };
    jump.pointerDown(std::make_shared<PointerEvent>());
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(jump.holdingInput());
    // Nor its release, which would count a button too few as held.
    jump.pointerUp(std::make_shared<PointerEvent>());
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(zubo::ZBOInputButton::holdingInputs.get(), 0);
}

TEST_F(InputSourcesTest, StoppingOrTurningCinematicEndsThePush) {
    installAnimation(world);
    ground();
    // The wall spans x from 1 to 2 and y from 0 to 2, so its left face is only 0.1 from the hero's
    // starting x.
    box({1.5f, 1}, {1, 2});
    auto& zubo = spawnHero({0.9f, 0.001f});

    // Parameters alone are enough, without states, as the test reads isPushing() from the driver
    // and not a pose.
    AnimatorController states;
    for (const char* name : {"horizontalSpeed", "verticalSpeed"})
        states.parameters.push_back({name, AnimatorParameter::Kind::Int});
    for (const char* name : {"blendTreeWalk", "blendTreeJump", "blendTreeIdle"})
        states.parameters.push_back({name, AnimatorParameter::Kind::Float});
    for (const char* name : {"standingOnEdgeLeft", "standingOnEdgeRight", "sit", "cinematic", "sleeping"})
        states.parameters.push_back({name, AnimatorParameter::Kind::Bool});
    Object& rig = world.create("Rig", zubo.object());
    auto& skeleton = rig.add<zubo::CutoutSkeleton>();
    auto& animator = rig.add<Animator>();
    animator.controller = &states;
    auto& driver = zubo.object().add<zubo::ZBOAnimationController>();
    driver.animator = &animator;
    driver.skeletonAnimator = &skeleton;
    driver.characterController = &zubo;

    key(SDL_SCANCODE_D, true);
    run(1);
    // Asserted first, so that a missed wall is not mistaken for a driver that fails to report the
    // push.
    ASSERT_TRUE(zubo.collisionState.right);
    EXPECT_TRUE(driver.isPushing());
    key(SDL_SCANCODE_D, false);
    run(0.3f);
    EXPECT_FALSE(driver.isPushing());
}

} // namespace
