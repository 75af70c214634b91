/*
 * Exercises the debug helpers in a running world and judges them by their public fields and the
 * labels they show. Tap timing comes from moving the fake host's clock, while per-frame behaviour
 * comes from running frames at a stated rate. The tap button and the canvas meet only in
 * SaveManager's debug flag: one sets it, the other follows it on the next frame.
 */
#include "core/core_fixture.h"
#include "core/debug/button_debug_mode.h"
#include "core/debug/canvas_debug_ui.h"
#include "core/debug/fps_hud.h"
#include "core/debug/test_gui.h"
#include "core/debug/test_scale_change.h"
#include "core/save/save_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets.h"

#include <cmath>

using namespace zubo;

namespace {

class DebugToolsTest : public test::CoreFixture {
protected:
    // The base must run first, because it picks the data folder and catches the log before start()
    // builds the host and world on them.
    void SetUp() override {
        CoreFixture::SetUp();
        start(true);
    }
    /// Lets `seconds` of real time pass before the next tap.
    void after(double seconds) { host->advance(seconds); }
};

TEST_F(DebugToolsTest, AnUnbrokenSeriesOfSixTapsSwitchesDebugModeOnForGood) {
    auto& button = world->create("Logo").add<ButtonDebugMode>();
    after(5);
    // The first tap of a series leaves the count at 0, so five taps bring it to 4 and the sixth
    // completes the series. Gaps of 0.9 s do not break it.
    for (int tap = 1; tap <= 5; ++tap) {
        button.Click();
        after(0.9);
    }
    EXPECT_FALSE(SaveManager::debugMode());
    button.Click();
    EXPECT_TRUE(SaveManager::debugMode()) << "at the sixth tap";
    EXPECT_EQ(button.lastTapCount, 0);

    // The clock moves half a second before the extra tap, so a tap that was still handled would
    // show up as a changed time.
    float lastTime = button.lastTime;
    after(0.5);
    button.Click();
    EXPECT_EQ(button.lastTime, lastTime) << "a tap while it is on does nothing";
}

TEST_F(DebugToolsTest, APauseOfTheTapDurationRestartsTheCount) {
    auto& button = world->create("Logo").add<ButtonDebugMode>();
    after(5);
    for (int tap = 1; tap <= 5; ++tap) {
        button.Click();
        after(0.1);
    }
    EXPECT_EQ(button.lastTapCount, 4);
    // The loop's last 0.1 s and these 0.9 s add up to a full second since the fifth tap, enough to
    // make the sixth start a new series at 0.
    after(0.9);
    button.Click();
    EXPECT_EQ(button.lastTapCount, 0);
    EXPECT_FALSE(SaveManager::debugMode());
}

TEST_F(DebugToolsTest, TheDebugLabelFollowsTheFlagAndTheLoadedLevel) {
    engine::Object& canvas = world->create("Canvas");
    engine::Object& root = world->create("Debug", canvas);
    auto& label = world->create("Label", root).add<engine::Text>();
    // The component sits on the parent of the object it hides, so hiding the root leaves the
    // canvas active.
    auto& ui = canvas.add<CanvasDebugUI>();
    ui.debugLabel = &label;
    ui.debugRoot = &root;
    label.setText("before");

    world->runFrames(1);
    EXPECT_FALSE(root.activeSelf());
    SaveManager::setDebugMode(true);
    world->runFrames(1);
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(label.text(), "before") << "no level is loaded";
    SaveManager::setDebugMode(false);
    world->runFrames(1);
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(DebugToolsTest, TheFrameRateLabelAveragesAndSurvivesAPause) {
    auto& hud = world->create("HUD").add<FPSHUD>();
    // Forty frames at 50 a second are 0.8 s of 0.02 s frames.
    world->runFrames(40, 50);
    EXPECT_NEAR(hud.fps, 50, 0.01f);
    // Dividing by a frame length of zero would give infinity or NaN, and an average that took it
    // in would not recover; the last run checks that it does.
    world->time().timeScale = 0;
    world->runFrames(40, 50);
    EXPECT_TRUE(std::isfinite(hud.fps)) << "paused frames have no length and are skipped";
    world->time().timeScale = 1;
    world->runFrames(40, 50);
    EXPECT_NEAR(hud.fps, 50, 0.01f);
    auto* label = hud.object().find("Debug Overlay/FPS")->component<engine::Text>();
    EXPECT_EQ(label->text(), "50.00 FPS");
}

TEST_F(DebugToolsTest, TheTestPanelsButtonsKeepTheValueBetweenOneAndSix) {
    auto& gui = world->create("Panel").add<TestGui>();
    gui.displayValue = 1;
    auto press = [&](const char* name) {
        gui.object().find(std::string("Debug Overlay/") + name)->component<engine::Button>()->onClick.raise();
    };
    // Five presses lead from 1 to 6 and the other five must change nothing; the way down mirrors
    // this.
    for (int i = 0; i < 10; ++i)
        press("Increase");
    EXPECT_EQ(gui.displayValue, 6);
    for (int i = 0; i < 10; ++i)
        press("Decrease");
    EXPECT_EQ(gui.displayValue, 1);
    // The argument is added to the value, not put in its place: 1 - 4 = -3.
    gui.UpdateDisplayValue(-4);
    EXPECT_EQ(gui.displayValue, -3) << "told from outside it has no bounds";

    gui.HandleChangedConnectivityStatus(true);
    world->runFrames(1);
    EXPECT_EQ(gui.object().find("Debug Overlay/Connectivity")->component<engine::Text>()->text(),
              "Connected");
    // The centre is (640, 360): the button starts 40 to its right and spans 320 to 400, centred on
    // its height.
    EXPECT_EQ(gui.increaseRect, (engine::Rect{680, 320, 80, 80})) << "right of the centre of 1280 x 720";
}

TEST_F(DebugToolsTest, TheTestScaleBreathesBetweenItsBounds) {
    auto& scaler = world->create("Breather").add<TestScaleChange>();
    scaler.maxScale = 1.2f;
    scaler.minScale = 0.9f;
    scaler.scaleStep = 0.06f;
    scaler.scaleUp = true;
    world->runFrames(4, 50); // four steps: 1.06, 1.12, 1.18, 1.24
    EXPECT_FALSE(scaler.scaleUp);
    EXPECT_NEAR(scaler.transform().localScale().x, 1 + 4 * 0.04f, 1e-4f);
    world->runFrames(6, 50); // back down to 0.88
    // The direction turns once a bound is passed, without clamping: 0.94 is still above 0.9, 0.88
    // is not.
    EXPECT_TRUE(scaler.scaleUp);
    EXPECT_NEAR(scaler.transform().localScale().z, 0.88f, 1e-4f);
}

} // namespace
