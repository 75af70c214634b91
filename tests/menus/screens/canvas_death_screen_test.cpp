/*
 * Exercises the death screen of a challenge run: when it offers to continue, which part of the
 * held screenshot it shows, and what continuing and restarting do. The screen makes its choices as
 * it opens, so a test first sets the picture and SceneManager::continuedChallengeMode and only
 * then shows it. Both are static state that outlasts a single screen. A refused continue leaves
 * them untouched, while a restart drops the picture and loads the level again.
 */
#include "core/scene/level_fixture.h"

#include "engine/content/localisation.h"
#include "engine/render/screen.h"
#include "menus/screens/canvas_death_screen.h"
#include "services/screenshot/screenshot.h"

namespace flow_test {
namespace {

using zubo::CanvasDeathScreen;
using zubo::Screenshot;

/// A challenge run in the meadow, and its death screen from a template of the test content.
class CanvasDeathScreenTest : public LevelTest {
protected:
    // The template path must be in the switcher before the first DEATHSCREEN is shown, because the
    // screen is made from it.
    CanvasDeathScreenTest() {
        SceneManager::gameType = zubo::SceneManager::GameType::CHALLENGE;
        switcher().deathScreen = "Screens/Death";
    }
    // The picture is held statically and would otherwise reach the next test.
    ~CanvasDeathScreenTest() override { Screenshot::Clear(); }

    // Opens the screen at once, so the caller can read it without running a frame. The reference
    // is good until the screen is closed.
    CanvasDeathScreen& showDeathScreen() {
        switcher().showScreenNow("DEATHSCREEN", true);
        return *open("DEATHSCREEN")->component<CanvasDeathScreen>();
    }
    /// A picture of a 1920 x 1080 screen, held as the challenge's death holds it.
    void holdScreenshot() {
        // The size is set before the capture because the thumbnail's rectangle is worked out from
        // it. The frame afterwards lets the capture finish.
        engine::screen::setSize({1920, 1080});
        Screenshot::Capture({});
        frame();
    }
};

TEST_F(CanvasDeathScreenTest, TheContinueIsOfferedOnlyWithAPictureOnARunNotYetContinued) {
    struct Case {
        bool picture, continued;
        bool offered;
    };
    // Either a missing picture or an earlier continue is enough to withhold the offer; only the
    // last case meets both conditions.
    for (Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "picture " << c.picture << ", continued " << c.continued);
        Screenshot::Clear();
        if (c.picture) holdScreenshot();
        SceneManager::continuedChallengeMode = c.continued;
        CanvasDeathScreen& screen = showDeathScreen();
        EXPECT_EQ(screen.continueButton->object().activeSelf(), c.offered);
        // Depends on the picture alone: in the second case the thumbnail shows although no
        // continue is offered.
        EXPECT_EQ(screen.thumbnail->object().activeSelf(), c.picture);
        // Home must lead to a button that is active, so its links skip to restart when continue is
        // hidden.
        engine::Object* next = c.offered ? &screen.continueButton->object() : &screen.restartButton->object();
        EXPECT_EQ(screen.homeButton->navigation.right.get(), next);
        EXPECT_EQ(screen.homeButton->navigation.down.get(), next);
        if (c.offered) {
            EXPECT_EQ(screen.continueButton->navigation.left.get(), &screen.homeButton->object());
            EXPECT_EQ(screen.continueButton->navigation.up.get(), &screen.homeButton->object());
            EXPECT_EQ(screen.continueButton->navigation.down.get(), &screen.restartButton->object());
        }
        EXPECT_EQ(screen.restartButton->navigation.left.get(), &screen.homeButton->object())
            << "the template's own links stay";
        // Closes the screen and lets a frame pass, so that the next case opens it anew and it
        // decides again.
        switcher().closeAll();
        frame();
    }
}

TEST_F(CanvasDeathScreenTest, TheThumbnailIsASquareOfThePictureAQuarterOfItsSideFromTheLeft) {
    holdScreenshot();
    SceneManager::continuedChallengeMode = false;
    CanvasDeathScreen& screen = showDeathScreen();
    EXPECT_EQ(screen.thumbnail->texture.get(), Screenshot::texture());
    glm::vec4 uv = screen.thumbnail->uvRect;
    // The square's side is the picture's height, 1080. A quarter of that is 270 pixels, and 270 /
    // 1920 = 0.140625. The width is 1080 / 1920 = 0.5625, and the full height gives 0 and 1.
    EXPECT_FLOAT_EQ(uv.x, 0.140625f);
    EXPECT_FLOAT_EQ(uv.y, 0);
    EXPECT_FLOAT_EQ(uv.z, 0.5625f);
    EXPECT_FLOAT_EQ(uv.w, 1);
}

TEST_F(CanvasDeathScreenTest, WithoutAConnectionTheContinueOnlySaysSo) {
    holdScreenshot();
    SceneManager::continuedChallengeMode = false;
    CanvasDeathScreen& screen = showDeathScreen();
    screen.ContinueGame();
    // The box has become the current screen, with the death screen still open below it.
    auto* box = dynamic_cast<zubo::DialogControl*>(switcher().getCurrentScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, zubo::DIALOG_TYPE::OK);
    EXPECT_EQ(box->textField->text(), engine::translate("POPUP/NO_INTERNET_CONNECTION"));
    // With the flag still false and the picture still held, the player can try to continue again.
    EXPECT_FALSE(SceneManager::continuedChallengeMode);
    EXPECT_NE(Screenshot::texture(), nullptr);
    EXPECT_EQ(stack(), (std::vector<std::string>{"CONFIRM_DIALOG", "DEATHSCREEN"}));
}

TEST_F(CanvasDeathScreenTest, ARestartAfterAPauseDuringTheDeathStartsTheNewRunAtFullSpeed) {
    start();
    frames(60);
    holdScreenshot();
    CanvasDeathScreen& screen = showDeathScreen();
    // "Back" during the death paused the game under the death screen.
    world.time().timeScale = 0;
    // The picture, the open screens and the time scale are dealt with at once, but the level loads
    // only after the iris. Left at 0, the time scale would hold the new run still.
    screen.RestartGame();
    EXPECT_EQ(Screenshot::texture(), nullptr);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(zubo::ScreenControl::CanPauseGame) << "the restart's iris is closing";
    bool loading = false;
    for (int i = 0; i < 90; ++i) {
        frame();
        // LOADING need not be on top when the loop ends, so it is looked for in each frame and
        // remembered once seen.
        loading = loading || zubo::CanvasSwitcher::currentScreen.get() == "LOADING";
        // The reload replaces the player, and GetPlayer gives null while there is none, so the
        // check has to be repeated in each frame.
        if (ZBOCharacterController* next = SceneManager::GetPlayer()) dress(*next);
    }
    EXPECT_TRUE(loading) << "the first level loads again once the iris has closed";
    // The new run's spawn finds no camera: it went with the old level.
    std::erase(errors, "no camera controller is registered");
}

} // namespace
} // namespace flow_test
