/*
 * Exercises the switcher that owns the stack of open screens, along with its dialogs, history,
 * listener and music fade. showScreen empties the stack and shows its screen at the end of the
 * frame, so a frame must follow it; showScreenEx and showScreenNow act at once. stack() lists the
 * open screens from the top down, and the top one hides those beneath. The history is a pair of
 * static ids, currentScreen and lastScreen, which outlive the screens they name.
 */
#include "flow_fixture.h"

#include "core/save/save_manager.h"
#include "core/startup/splash_screen_manager.h"
#include "engine/audio/audio.h"
#include "hero/camera/black_cam.h"

#include <cmath>

namespace flow_test {
namespace {

using zubo::CanvasSwitcher;
using zubo::DIALOG_TYPE;
using zubo::DialogControl;

using SwitcherTest = FlowTest;

TEST_F(SwitcherTest, IsMadeOnceFromItsTemplateAndASecondOneRemovesItself) {
    CanvasSwitcher& s = switcher();
    EXPECT_EQ(CanvasSwitcher::instance(), &s);
    EXPECT_TRUE(s.object().scene().persistent());
    engine::Object* second = world.instantiate("CanvasSwitcher");
    // The duplicate removes itself while it is being made, so the caller may get null or an object
    // already dead.
    EXPECT_TRUE(second == nullptr || !second->alive());
    EXPECT_EQ(CanvasSwitcher::instance(), &s);
}

TEST_F(SwitcherTest, ItsCreationShowsTheBlackCameraAndItsScreensGoOnTheMenuCamera) {
    // Checked before the first switcher() call, because that call creates the switcher and with it
    // the black camera.
    EXPECT_FALSE(zubo::BlackCam::visible());
    switcher();
    ASSERT_TRUE(zubo::BlackCam::visible());
    auto* canvas = zubo::BlackCam::instance()->object().component<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->mode, engine::CanvasMode::Camera);
    // This switcher has no menu background, so no camera to draw through.
    EXPECT_FALSE(canvas->worldCamera);
    EXPECT_TRUE(zubo::BlackCam::instance()->object().scene().persistent());

    // The screens are drawn through the same camera.
    switcher().showScreenNow("GAME", false);
    ASSERT_TRUE(open("GAME"));
    EXPECT_EQ(open("GAME")->canvas->mode, engine::CanvasMode::Camera);
}

TEST_F(SwitcherTest, TheMenuRemovesTheStartUpInitialiserOnceItIsUp) {
    engine::Object& splash = world.create("Splash");
    splash.add<zubo::SplashScreenManager>();
    switcher().processDestroySplashscreen();
    EXPECT_FALSE(splash.activeSelf());
    frame();
    EXPECT_EQ(world.find<zubo::SplashScreenManager>(true), nullptr);
    // Called again with no initialiser left, which must do nothing.
    switcher().processDestroySplashscreen();
}

TEST_F(SwitcherTest, AShowEmptiesTheStackAtOnceAndShowsAtTheEndOfTheFrameWritingHistory) {
    switcher().showScreen("GAME", true);
    frame();
    ASSERT_EQ(stack(), std::vector<std::string>{"GAME"});
    // The reference turns empty once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Object> game(&open("GAME")->object());
    EXPECT_TRUE(game->scene().persistent());

    switcher().showScreen("PAUSE", true);
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(game);
    // Between the call and the end of this frame no screen is open at all.
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"PAUSE"});
    EXPECT_EQ(CanvasSwitcher::lastScreen.get(), "GAME");
    EXPECT_EQ(CanvasSwitcher::currentScreen.get(), "PAUSE");

    // Closing a screen goes back one step.
    open("PAUSE")->close();
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});
    // Going back is itself written as a step, so the two ids trade places: GAME is current and
    // PAUSE is last.
    EXPECT_EQ(CanvasSwitcher::lastScreen.get(), "PAUSE");

    // Without history nothing is written; with none stored nothing is shown.
    switcher().showScreen("MAIN", false);
    frame();
    // MAIN is on the stack, yet the history still names GAME, so the two may differ after a show
    // without history.
    EXPECT_EQ(CanvasSwitcher::currentScreen.get(), "GAME");
    CanvasSwitcher::ResetHistory();
    switcher().showCurrentScreen(true);
    frame();
    // With an empty history the call also leaves the stack alone, so MAIN stays open.
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
}

TEST_F(SwitcherTest, TheSettingsIdsMakeTheSharedTemplateAnew) {
    switcher().showScreen("SLOTS", true);
    frame();
    zubo::ScreenControl* slots = switcher().activeCanvases.at(0).get();
    ASSERT_NE(slots, nullptr);
    // The control carries the id of the shared template, not the id it was asked for, so the stack
    // says SETTINGS for both.
    EXPECT_EQ(slots->screenID, "SETTINGS");
    switcher().showScreen("SKINS", true);
    frame();
    ASSERT_EQ(stack(), std::vector<std::string>{"SETTINGS"});
    EXPECT_NE(switcher().activeCanvases[0].get(), slots);
}

TEST_F(SwitcherTest, TheTopScreenIsSortedHighestAndHidesThoseBelow) {
    // Two shows in one frame both stay, the later on top.
    switcher().showScreen("MAIN", true);
    switcher().showScreen("GAME", true);
    frame();
    ASSERT_EQ(stack(), (std::vector<std::string>{"GAME", "MAIN"}));
    // The order counts up from the bottom of the stack: MAIN gets 1 and GAME above it gets 2.
    EXPECT_EQ(open("GAME")->canvas->sortingOrder, 2);
    EXPECT_EQ(open("MAIN")->canvas->sortingOrder, 1);
    EXPECT_TRUE(shown("GAME"));
    EXPECT_FALSE(shown("MAIN"));

    // Showing an open id takes it out and puts it back on top.
    switcher().showScreenEx("MAIN", true);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MAIN", "GAME"}));
    EXPECT_TRUE(shown("MAIN"));
    EXPECT_FALSE(shown("GAME"));

    // The loading screen keeps its own order and leaves the rest as it was.
    switcher().showScreenEx("LOADING", true);
    EXPECT_EQ(open("LOADING")->canvas->sortingOrder, 500);
    EXPECT_TRUE(shown("MAIN"));
    // MAIN keeps 2 although a third screen now lies above it, so the loading screen takes no part
    // in the numbering.
    EXPECT_EQ(open("MAIN")->canvas->sortingOrder, 2);

    // Closing one re-sorts the rest and destroys it.
    engine::Ref<zubo::ScreenControl> main(open("MAIN"));
    switcher().closeScreen(main.get());
    // closeScreen destroys the screen within the call, so the pointer passed in is dead
    // afterwards.
    EXPECT_FALSE(main);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOADING", "GAME"}));
    EXPECT_TRUE(shown("LOADING"));
    // GAME is next in line after MAIN, but it is not shown again while the loading screen lies on
    // top.
    EXPECT_FALSE(shown("GAME"));
}

TEST_F(SwitcherTest, ScreenEventsFollowCreationHidingAndDestruction) {
    std::vector<std::string> seen;
    // Builds a listener that writes its label and the screen's id, so one list holds the order
    // across all four events.
    auto note = [&](const char* what) {
        return
            [&seen, what](zubo::ScreenControl* s) { seen.push_back(std::string(what) + " " + s->screenID); };
    };
    CanvasSwitcher::OnScreenCreation().add(note("made"));
    CanvasSwitcher::OnScreenDisabled().add(note("hidden"));
    CanvasSwitcher::OnScreenEnabled().add(note("shown"));
    CanvasSwitcher::OnScreenDestruction().add(note("gone"));
    switcher().showScreenEx("GAME", true);
    switcher().showScreenEx("PAUSE", true);
    switcher().closeAll();
    // PAUSE is made before GAME is hidden, and closing runs from the top down. No "shown" entry
    // appears: a newly made screen does not raise that event, and GAME is not brought back while
    // everything closes.
    EXPECT_EQ(seen, (std::vector<std::string>{"made GAME", "made PAUSE", "hidden GAME", "gone PAUSE",
                                              "gone GAME"}));
    EXPECT_TRUE(stack().empty());
}

TEST_F(SwitcherTest, IdsWithoutATemplateShowNothingButSwitchTheListener) {
    switcher().showScreenEx("GAME", true);
    EXPECT_FALSE(switcher().audioListener->enabled());
    switcher().showScreenEx("ENDSCREEN", true);
    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});
    // The listener follows the id that was asked for, even though no screen came of it; stack and
    // history stay with GAME.
    EXPECT_TRUE(switcher().audioListener->enabled());
    EXPECT_EQ(CanvasSwitcher::currentScreen.get(), "GAME");
}

TEST_F(SwitcherTest, ADialogSitsOnTopAtTheHighestOrderAndItsAnswerShowsTheCurrentScreenAgain) {
    switcher().showScreen("PAUSE", true);
    frame();
    EXPECT_TRUE(CanvasSwitcher::isGame() == false);
    int answered = 0;
    DialogControl* box = switcher().showConfirmDialog(DIALOG_TYPE::OK_CANCEL, "Sure?",
                                                      [&](DialogControl&) { ++answered; }, {});
    ASSERT_NE(box, nullptr);
    // The box is on the stack as soon as the call returns, and unlike showScreen it leaves the
    // screen beneath open.
    EXPECT_EQ(stack(), (std::vector<std::string>{"CONFIRM_DIALOG", "PAUSE"}));
    EXPECT_EQ(box->canvas->sortingOrder, 32767);
    EXPECT_FALSE(shown("PAUSE"));
    EXPECT_EQ(box->textField->text(), "Sure?");

    // Taken before the answer, since the box is destroyed during the frame that follows.
    engine::Ref<DialogControl> answeredBox(box);
    box->onOk();
    EXPECT_EQ(answered, 1);
    frame();
    EXPECT_FALSE(answeredBox);
    EXPECT_EQ(stack(), std::vector<std::string>{"PAUSE"});
    EXPECT_TRUE(shown("PAUSE"));
    EXPECT_EQ(CanvasSwitcher::currentScreen.get(), "PAUSE");
    // PAUSE was the first screen shown, so last is still empty: neither the box nor the return
    // from it was written to the history.
    EXPECT_EQ(CanvasSwitcher::lastScreen.get(), "");

    // Cancel without a callback closes the box all the same.
    box = switcher().showConfirmDialog(DIALOG_TYPE::OK, "Note", {}, {});
    box->onCancel();
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"PAUSE"});
}

TEST_F(SwitcherTest, IsGameOnlyWhileGameAloneIsOpen) {
    // An empty stack does not count as the game.
    EXPECT_FALSE(CanvasSwitcher::isGame());
    switcher().showScreenNow("GAME", true);
    EXPECT_TRUE(CanvasSwitcher::isGame());
    // GAME is still open below the box, but it is no longer alone, and that is enough to turn the
    // answer false.
    switcher().showConfirmDialog(DIALOG_TYPE::OK, "", {}, {});
    EXPECT_FALSE(CanvasSwitcher::isGame());
}

TEST_F(SwitcherTest, TheQuitPromptQuitsOnOkAndShowsTheScreenAgainOnCancel) {
    switcher().showScreenNow("MAIN", true);
    switcher().showQuitPrompt();
    auto* box = dynamic_cast<DialogControl*>(CanvasSwitcher::getCurrentScreen());
    // The cast gives null when the top screen is not a dialog, so this stops the test before the
    // box is used.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textField->text(), "UI/QUIT/ARE_YOU_SURE");
    box->onCancel();
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    // Checked after a full frame, so a quit requested late by the cancel would be seen too.
    EXPECT_FALSE(world.quitRequested());

    switcher().showQuitPrompt();
    dynamic_cast<DialogControl*>(CanvasSwitcher::getCurrentScreen())->onOk();
    EXPECT_TRUE(world.quitRequested());
}

// One press of "Back" clicks one back button once: that of the top screen.
TEST_F(SwitcherTest, BackPressesOnlyTheTopScreensButtonOnce) {
    switcher().showScreen("GAME", true);
    frame();
    pressBack();
    // The press acts within the call, before the pause screen has replaced the game.
    EXPECT_EQ(world.time().timeScale, 0); // paused once
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"PAUSE"});
    EXPECT_EQ(CanvasSwitcher::lastScreen.get(), "GAME");

    // Over a message box only the box answers; the pause screen beneath does not resume.
    int cancelled = 0;
    switcher().showConfirmDialog(DIALOG_TYPE::OK_CANCEL, "", {}, [&](DialogControl&) { ++cancelled; });
    pressBack();
    EXPECT_EQ(cancelled, 1);
    // Time is still stopped, which shows that the press did not reach the pause screen's own
    // button.
    EXPECT_EQ(world.time().timeScale, 0);
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"PAUSE"});

    // A box in progress has nothing to answer, so "Back" does nothing at all.
    switcher().showConfirmDialog(DIALOG_TYPE::PROGRESS, "", {}, [&](DialogControl&) { ++cancelled; });
    pressBack();
    frame();
    // The count stays at 1 from the box before, although this one was given a cancel callback as
    // well.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"CONFIRM_DIALOG", "PAUSE"}));
}

TEST_F(SwitcherTest, DecibelsOfLinearVolumes) {
    struct Case {
        float linear, decibels;
    };
    // The conversion is 20 times the base-10 logarithm, so 0.5 gives 20 * -0.30103 = -6.0206. Zero
    // and negative values have no usable logarithm and give -80, and anything above 1 is held at
    // 0, where 2 would otherwise give about +6.
    for (Case c : {Case{0, -80}, Case{-1, -80}, Case{0.5f, -6.0206f}, Case{1, 0}, Case{2, 0}})
        EXPECT_NEAR(CanvasSwitcher::GetDecibells(c.linear), c.decibels, 1e-3f) << c.linear;
}

TEST_F(SwitcherTest, TheMusicFadesOnRealTimeAndReversesFromWhereItIs) {
    zubo::SaveManager::setMusicVolume(0.5f);
    zubo::SaveManager::setSoundVolume(0.25f);
    engine::AudioMixer& mixer = *switcher().audioMixer;
    // Also fails the test when the mixer does not know the parameter, so a misspelt name cannot
    // pass as 0 dB.
    auto read = [&](const char* p) {
        float db = 0;
        EXPECT_TRUE(mixer.getFloat(p, db));
        return db;
    };
    // The music starts silent and has to fade in, even for the menu.
    EXPECT_FLOAT_EQ(read("musicVolume"), -80);
    // Game time stands still for the whole test, so any movement of the volumes must come from
    // real time.
    world.time().timeScale = 0;
    // 200 frames of 0.02 s are 4 s, longer than the 3 s a full fade takes.
    for (int i = 0; i < 200; ++i)
        frame(0.02);
    // At the menu end: the music at its volume, the game's sound silent, the interface at the sound volume.
    EXPECT_NEAR(read("musicVolume"), CanvasSwitcher::GetDecibells(0.5f), 1e-3f);
    EXPECT_FLOAT_EQ(read("soundVolume"), -80);
    EXPECT_NEAR(read("uiVolume"), CanvasSwitcher::GetDecibells(0.25f), 1e-3f);

    switcher().showScreenEx("GAME", true);
    for (int i = 0; i < 50; ++i) // 1 s of the 3 s fade toward the game
        frame(0.02);
    float halfway = read("musicVolume");
    // A drop of more than 1 dB is asked for, so that the fade is clearly under way before it is
    // turned round.
    EXPECT_LT(halfway, CanvasSwitcher::GetDecibells(0.5f) - 1);
    switcher().DelayedStartMusic(true);
    for (int i = 0; i < 5; ++i) // the update sees the step before, so give it a few
        frame(0.02);
    // Only 0.1 s has passed since the reversal; a fade begun again from -80 could not have climbed
    // above the halfway value by now.
    EXPECT_GT(read("musicVolume"), halfway); // on its way back, not restarted from silence
}

} // namespace
} // namespace flow_test
