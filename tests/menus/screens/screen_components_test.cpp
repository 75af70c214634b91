/*
 * Tests the message box and the pausing of the running game through the canvas switcher. Boxes are
 * opened with showConfirmDialog and read from the returned pointer, which may be used until the
 * box is closed. Pausing changes the time scale at once, while the stack of screens is compared
 * after a frame.
 */
#include "core/screens/flow_fixture.h"

#include "engine/input/pointer_events.h"

#include <glm/gtc/quaternion.hpp>

namespace flow_test {
namespace {

using zubo::CanvasControl;
using zubo::CanvasSwitcher;
using zubo::DIALOG_TYPE;
using zubo::DialogControl;

using MessageBoxTest = FlowTest;
using InGameScreenTest = FlowTest;

TEST_F(MessageBoxTest, EachKindShowsItsOwnControls) {
    struct Case {
        DIALOG_TYPE type;
        bool ok, cancel, spinner, escape;
        const char* logged;
    };
    // The PROGRESS kind has neither button nor an escape button, so the player has no control to
    // dismiss it; the code that opened it has to close it.
    const Case cases[] = {
        {DIALOG_TYPE::OK_CANCEL, true, true, false, true, "Show Dialog type: OK_CANCEL, caption: Sure?"},
        {DIALOG_TYPE::OK, true, false, false, true, "Show Dialog type: OK, caption: Sure?"},
        {DIALOG_TYPE::PROGRESS, false, false, true, false, "Show Dialog type: PROGRESS, caption: Sure?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Emptied so that the log line searched for below can only come from this case.
        messages.clear();
        DialogControl* box = switcher().showConfirmDialog(c.type, "Sure?", {}, {});
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->okButton->object().activeSelf(), c.ok);
        EXPECT_EQ(box->cancelButton->object().activeSelf(), c.cancel);
        EXPECT_EQ(box->progressBar->object().activeSelf(), c.spinner);
        // What counts here is whether the reference is set, not whether a button is visible.
        EXPECT_EQ(bool(box->escapeButton), c.escape);
        EXPECT_EQ(box->type, c.type);
        EXPECT_NE(std::find(messages.begin(), messages.end(), c.logged), messages.end());
        switcher().closeAll();
        frame();
    }
}

TEST_F(MessageBoxTest, TheKeysStartOnCancelWhereThereIsOne) {
    auto& events = world.module<engine::PointerEvents>();
    DialogControl* question = switcher().showConfirmDialog(DIALOG_TYPE::OK_CANCEL, "Sure?", {}, {});
    frame();
    // A confirming key pressed right after the question opens therefore cancels it.
    EXPECT_EQ(events.selected(), &question->cancelButton->object());
    switcher().closeAll();
    DialogControl* notice = switcher().showConfirmDialog(DIALOG_TYPE::OK, "Done.", {}, {});
    frame();
    // This kind hides its cancel button, so the selection has to fall on the one that is left.
    EXPECT_EQ(events.selected(), &notice->okButton->object());
}

TEST_F(MessageBoxTest, TheSpinnerTurnsClockwiseOnRealTimeWhileTheGameIsPaused) {
    world.time().timeScale = 0;
    DialogControl* box = switcher().showConfirmDialog(DIALOG_TYPE::PROGRESS, "", {}, {});
    // Two readings are compared, so the angle at which the spinner starts does not matter.
    frame(0.25);
    float first = box->progressBar->transform().localEulerAngles().z;
    frame(0.25);
    float second = box->progressBar->transform().localEulerAngles().z;
    // A quarter turn clockwise in a quarter of a real second (angles read back as 0..360).
    EXPECT_NEAR(std::fmod(first - second + 360.0f, 360.0f), 90, 0.01f);
}

TEST_F(InGameScreenTest, PauseStopsTimeAndOpensPauseUnlessPausingIsBlocked) {
    switcher().showScreenNow("GAME", true);
    auto* game = dynamic_cast<CanvasControl*>(open("GAME"));
    ASSERT_NE(game, nullptr);
    // A speed other than 1, so that a remembered value can be told from the initial 1 of
    // lastTimeScale.
    world.time().timeScale = 0.5f;

    zubo::ScreenControl::CanPauseGame = false;
    // While pausing is blocked, both calls must leave the speed, the remembered speed and the
    // stack as they are.
    game->PauseGame();
    game->ShowHint();
    frame();
    EXPECT_EQ(world.time().timeScale, 0.5f);
    EXPECT_EQ(game->lastTimeScale, 1);
    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});

    zubo::ScreenControl::CanPauseGame = true;
    game->PauseGame();
    // Time already stands still before the frame that brings up the pause screen.
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_EQ(game->lastTimeScale, 0.5f);
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"PAUSE"});

    // The pause screen is a new instance, so resuming gives the game its normal speed back.
    dynamic_cast<CanvasControl*>(open("PAUSE"))->ResumeGame();
    // It uses its own lastTimeScale, which is 1; the 0.5 remembered by the game screen does not
    // come back.
    EXPECT_EQ(world.time().timeScale, 1);
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});
}

} // namespace
} // namespace flow_test
