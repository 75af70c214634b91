/*
 * Checks that on-screen buttons reach the touch input of the heroes in the scene, that tutorial
 * flags decide which buttons are usable, and that their highlight fades in and out. Each test
 * calls placeControls to build the panel, then taps a button through pointerDown or runs frames,
 * and reads the outcome from a hero's ZBOTouchInput or from the buttons. The flags are static
 * members of TutorialTrigger, so they are shared state and not part of the panel that a test
 * builds.
 */
#include "hero/hero_fixture.h"

#include "engine/ui/graphic.h"
#include "hero/input/zbo_input_button.h"
#include "hero/input/zbo_touch_input.h"
#include "hero/input/zubo_touch_ui.h"
#include "puzzles/tutorials/tutorial_trigger.h"

using namespace hero_test;
using zubo::TutorialTrigger;
using zubo::ZBOInputButton;
using zubo::ZBOTouchInput;
using zubo::ZuboTouchUI;

namespace {

/// The in-game touch controls: three buttons, each with an inverse graphic, under one ZuboTouchUI.
class ZuboTouchUITest : public HeroFixture {
protected:
    ZuboTouchUI* ui = nullptr;
    ZBOInputButton *left = nullptr, *right = nullptr, *jump = nullptr;

    // The parent stays inactive until all three button fields are filled in, so the activation on
    // the last line is the first time ZuboTouchUI is active, and it finds its buttons in place.
    void placeControls() {
        Object& controls = world.create("Controls");
        controls.setActive(false);
        auto button = [&](const char* name) {
            Object& o = world.create(name, controls);
            auto& b = o.add<ZBOInputButton>();
            b.inverseGraphics = &o.add<Image>();
            return &b;
        };
        left = button("Left");
        right = button("Right");
        jump = button("Jump");
        ui = &controls.add<ZuboTouchUI>();
        ui->moveLeftButton = left;
        ui->moveRightButton = right;
        ui->jumpButton = jump;
        controls.setActive(true);
    }
    static ZBOTouchInput& touchOf(ZBOCharacterController& c) { return *c.GetInput<ZBOTouchInput>(); }
};

TEST_F(ZuboTouchUITest, ControlsMadeInFlightGoToEveryHeroAndTheJumpToTheOneInControl) {
    ground();
    // The vehicle registered first, then left without input while the hero rides on; the pause menu rebuilds
    // the controls meanwhile.
    auto& vehicle = spawnHero({-3, 0.001f});
    auto& zubo = spawnHero({3, 0.001f});
    frame();
    vehicle.setInputControled(false);
    placeControls();

    // Both heroes must hold the buttons, including the vehicle whose input is off. Holding a
    // button and reacting to it are separate matters, as the tap below shows.
    for (ZBOCharacterController* c : {&vehicle, &zubo}) {
        EXPECT_EQ(touchOf(*c).moveRightButton.get(), right);
        EXPECT_EQ(touchOf(*c).jumpButton.get(), jump);
    }
    jump->pointerDown(std::make_shared<PointerEvent>());
    EXPECT_TRUE(touchOf(zubo).jump);
    EXPECT_FALSE(touchOf(vehicle).jump);
}

TEST_F(ZuboTouchUITest, AReplacedTouchSourceIsGivenTheButtonsAndTheOldOneLetsThemGo) {
    ground();
    auto& zubo = spawnHero();
    frame();
    placeControls();
    // Taken before UpdatePlayerInput, because touchOf gives the new source afterwards and the old
    // one could no longer be reached.
    ZBOTouchInput& old = touchOf(zubo);
    zubo.UpdatePlayerInput();
    EXPECT_FALSE(old.jumpButton);
    EXPECT_EQ(touchOf(zubo).jumpButton.get(), jump);
    jump->pointerDown(std::make_shared<PointerEvent>());
    EXPECT_TRUE(touchOf(zubo).jump);
}

TEST_F(ZuboTouchUITest, EachButtonIsUsableOnlyWhileTheControlsAndItsOwnFlagAreShown) {
    placeControls();
    struct Case {
        bool controls, leftFlag, rightFlag, jumpFlag;
    } cases[] = {{true, true, true, true}, {true, false, true, false}, {false, true, true, true}};
    for (const Case& k : cases) {
        TutorialTrigger::showContols = k.controls;
        TutorialTrigger::showMoveLeftButton = k.leftFlag;
        TutorialTrigger::showMoveRightButton = k.rightFlag;
        TutorialTrigger::showJumpButtonButton = k.jumpFlag;
        frame();
        EXPECT_EQ(left->interactable, k.controls && k.leftFlag);
        EXPECT_EQ(right->interactable, k.controls && k.rightFlag);
        EXPECT_EQ(jump->interactable, k.controls && k.jumpFlag);
    }
}

TEST_F(ZuboTouchUITest, TheTutorialHighlightFadesInOnUsableButtonsOnly) {
    placeControls();
    // Only the left flag is turned off. The controls flag and the right flag are not set here, so
    // the test counts on both being on already.
    TutorialTrigger::showMoveLeftButton = false;
    TutorialTrigger::tutorialMode = true;
    // One and a half seconds has to outlast the whole fade, since the alpha must then be within
    // 0.01 of its end value. The same time is given to the fade back.
    run(1.5f);
    EXPECT_NEAR(right->inverseGraphics->colour.a, 1, 0.01f);
    EXPECT_NEAR(left->inverseGraphics->colour.a, 0, 0.01f);
    TutorialTrigger::tutorialMode = false;
    run(1.5f);
    EXPECT_NEAR(right->inverseGraphics->colour.a, 0, 0.01f);
}

} // namespace
