// The game's own main menu, opened through the switcher over the game's content: how it comes up, and a
// level or a challenge started from one of its pages.

#include "menus/options/options_fixture.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/scene/scene_manager.h"
#include "core/startup/splash_screen_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "hero/camera/black_cam.h"
#include "menus/level_menu/button_checkpoint.h"
#include "menus/level_menu/drum_indicator.h"
#include "menus/level_menu/level_button.h"
#include "menus/level_menu/level_checkpoints_screen.h"
#include "menus/level_menu/level_menu.h"
#include "menus/level_menu/level_screen.h"
#include "menus/scroller/drum_scroller.h"
#include "menus/widgets/circle_image.h"
#include "menus/widgets/circle_mask_ui.h"

#include <cmath>
#include <vector>

namespace zubo::testing {
namespace {

// Each test opens the MAIN screen through the fixture's switcher and drives the LevelMenu on it.
// Time moves only in the frames a test runs, a sixtieth of a second each, so a test can look at
// the menu before its reveal or in the middle of a closing mask.
class LevelMenuTest : public OptionsTest {
protected:
    // Shows the screen at once and runs one frame before looking it up among the active screens.
    // The reveal is still to come on return, so saved progress and volumes that the menu should
    // come up with have to be set before this call.
    LevelMenu& openMenu() {
        switcher().showScreenNow("MAIN", true);
        frame();
        ScreenControl* screen = CanvasSwitcher::getActiveScreen("MAIN");
        if (!screen) throw std::runtime_error("the main menu did not open");
        return *screen->object().component<LevelMenu>();
    }
    /// Half a second for the reveal to start and a quarter for the mask to open, and a little more.
    void waitForReveal() { frames(50); }
};

TEST_F(LevelMenuTest, ComesUpBehindTheMaskAndRevealsItself) {
    engine::Object& startUp = world.create("StartUp");
    startUp.add<SplashScreenManager>();
    switcher(); // made as the intro makes it, with the black camera up
    ASSERT_TRUE(BlackCam::visible());
    // Level index 1 is the only one added to the save, and it is completed, so exactly one crown
    // can be expected below.
    const std::string& ocean = GameAsset::Instance()->levels.at(1)->guid;
    SaveManager::AddLevel(ocean);
    SaveManager::SetLevelCompleted(ocean);

    LevelMenu& menu = openMenu();
    EXPECT_EQ(world.find<SplashScreenManager>(true), nullptr) << "the start-up initialiser is gone";
    // Page 0 is the challenge, so level n has page n + 1 and the first level is on page 1.
    EXPECT_EQ(menu.levelScreenScroll->currentIndex(), 1) << "no level played yet: the first level's page";
    EXPECT_TRUE(menu.circleMask->enabled());
    EXPECT_EQ(menu.circleMask->progress(), 0);
    EXPECT_TRUE(BlackCam::visible());
    std::string crowns;
    // Writes one character per icon, C where the crown shows. The challenge takes place 0, so the
    // completed level, index 1, puts its C at place 2.
    for (const auto& icon : menu.levelButtons)
        crowns += icon->crownImg->enabled() ? 'C' : '-';
    EXPECT_EQ(crowns, "--C-----") << "the second level is done; the challenge icon comes first";

    waitForReveal();
    EXPECT_FALSE(menu.circleMask->enabled()) << "open and out of the way";
    EXPECT_FALSE(BlackCam::visible()) << "the opening mask hides the black fallback";
}

TEST_F(LevelMenuTest, ZuboSleepsBreathingOnTheWorldsPagesAndFadesAwayOnTheChallengePage) {
    LevelMenu& menu = openMenu();
    engine::Object* sleeper = menu.object().find("Sleeper");
    ASSERT_TRUE(sleeper);
    auto& look = *sleeper->component<engine::CanvasGroup>();
    engine::Transform& body = sleeper->find("Body")->transform();
    waitForReveal();
    EXPECT_FLOAT_EQ(look.alpha, 1);
    // Any first sample between 0 and 2 replaces both bounds. The 200 frames then cover about 3.3
    // seconds, and the spread between the extremes shows movement without fixing its phase.
    float least = 2, most = 0;
    for (int i = 0; i < 200; ++i, frame()) {
        least = std::min(least, body.localScale().y);
        most = std::max(most, body.localScale().y);
    }
    EXPECT_GT(most - least, 0.03f) << "he breathes";

    // Thirty frames give the fade half a second to finish. Page 2 is a level's page again, so the
    // second scroll has to bring him back to full alpha.
    menu.levelScreenScroll->ScrollTo(0, true);
    frames(30);
    EXPECT_FLOAT_EQ(look.alpha, 0) << "not on the challenge page";
    menu.levelScreenScroll->ScrollTo(2, true);
    frames(30);
    EXPECT_FLOAT_EQ(look.alpha, 1);
}

TEST_F(LevelMenuTest, ItsButtonsClickAudiblyWithTheMusicOff) {
    // Silenced before the menu opens, so that music cannot drown the difference between the two
    // measurements below.
    SaveManager::setMusicVolume(0);
    LevelMenu& menu = openMenu();
    waitForReveal();
    switcher().UpdateAudioMixer();
    auto& audio = world.module<engine::Audio>();
    auto loudness = [&] {
        double sum = 0;
        std::vector<float> samples = audio.listen(0.05f);
        for (float v : samples)
            sum += double(v) * v;
        // The root of the mean square is used because a plain mean lets the swings of a wave
        // cancel: samples 0.6 and -0.6 average 0 but give 0.6 here. With no samples the result is
        // 0, which avoids dividing by zero.
        return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
    };
    // Half a second is listened to and dropped, so the baseline is not taken straight after the
    // mixer update. The click is then judged against that baseline, not against pure silence.
    audio.listen(0.5f);
    double quiet = loudness();
    menu.settingsButton->onClick.raise();
    EXPECT_GT(loudness(), quiet + 0.01) << "the settings button's click";
}

TEST_F(LevelMenuTest, ALevelStartsEvenWhenThePagerMovesOnWhileTheMaskCloses) {
    LevelMenu& menu = openMenu();
    waitForReveal();
    DrumScroller& pager = *menu.levelScreenScroll;
    pager.ScrollTo(2, true);
    frame();
    LevelScreen& ocean = *menu.levelScreens.at(2);
    // Confirms that page 2 belongs to level index 1 before the test relies on that page being put
    // away.
    ASSERT_EQ(ocean.level.get(), GameAsset::Instance()->levels.at(1).get());
    ASSERT_TRUE(ocean.object().activeInHierarchy());

    // The press has to come first, while the page is still active. The scroll then deactivates the
    // page before a single frame has run, so the start must go on without it.
    ocean.play->onClick.raise();
    pager.ScrollTo(5, true); // a tab press, say: the pager's hider puts the page away
    EXPECT_FALSE(ocean.object().activeInHierarchy());
    // Waits at most 40 frames, two thirds of a second, and stops early once loading shows. The
    // check after the loop tells success from running out of frames.
    for (int i = 0; i < 40 && !CanvasSwitcher::isScreenActive("LOADING"); ++i)
        frame();
    EXPECT_TRUE(CanvasSwitcher::isScreenActive("LOADING")) << "the menu itself waits out the closing mask";
    EXPECT_EQ(SceneManager::gameType.get(), SceneManager::GameType::STANDARD);
    EXPECT_TRUE(BlackCam::visible());
}

TEST_F(LevelMenuTest, ReachedCheckpointsOpenAndPlayStartsTheNewest) {
    LevelAsset& forest = *GameAsset::Instance()->levels.at(0);
    ASSERT_EQ(forest.checkpoints.size(), 7u);
    // Checkpoints 2 and 3 are left out on purpose: the newest reached is then 4, while the
    // unbroken run from the start ends at 1, and the test can tell the two apart.
    for (size_t reached : {1, 4})
        SaveManager::AddLevel(forest.guid, forest.checkpoints.at(reached)->guid);

    LevelMenu& menu = openMenu();
    // Page 1 is the first level's. The cast to a reference throws if that page is of another type,
    // so no null check is needed.
    auto& page = dynamic_cast<LevelCheckpointsScreen&>(*menu.levelScreens.at(1));
    // The lock is tested first, then the newest mark. Buttons 0 and 1 give o, 2 and 3 give L, 4
    // gives N, and 5 and 6 give L.
    std::string looks;
    for (const auto& button : page.checkpoints)
        looks += button->lockImage->enabled() ? 'L' : button->lastCheckpoint ? 'N' : 'o';
    EXPECT_EQ(looks, "ooLLNLL") << "open, locked, the newest reached, and locked again";
    EXPECT_FLOAT_EQ(page.checkpoints.at(2)->image->colour.a, 0.25f);

    waitForReveal();
    // The way down from play ends where the unbroken run of reached checkpoints does.
    EXPECT_EQ(page.play->navigation.down.get(), &page.checkpoints.at(1)->button->object());
    for (const auto& button : page.checkpoints)
        EXPECT_FLOAT_EQ(button->transform().localScale().x, 1) << "every thumbnail has popped in";

    page.play->onClick.raise();
    // Checked with no frame in between: the press itself must disable the button, since the mask
    // takes a while to close and a second press could land in that time.
    EXPECT_FALSE(page.play->interactable) << "a second press starts nothing";
    for (int i = 0; i < 40 && !CanvasSwitcher::isScreenActive("LOADING"); ++i)
        frame();
    ASSERT_TRUE(CanvasSwitcher::isScreenActive("LOADING"));
    // Play goes to checkpoint 4, the newest reached, although the way down from the button leads
    // to checkpoint 1.
    EXPECT_EQ(SceneManager::respawnCheckpointAsset(), forest.checkpoints.at(4).get());
}

TEST_F(LevelMenuTest, TheChallengeRunsFromTheVeryBeginning) {
    LevelAsset& forest = *GameAsset::Instance()->levels.at(0);
    // Progress up to checkpoint 3 is saved so that starting at checkpoint 0 cannot merely be the
    // result of an empty save.
    SaveManager::AddLevel(forest.guid, forest.checkpoints.at(3)->guid);
    LevelMenu& menu = openMenu();
    waitForReveal();
    menu.levelScreenScroll->ScrollTo(0, true);
    frame();

    menu.levelScreens.at(0)->play->onClick.raise();
    EXPECT_EQ(SceneManager::gameType.get(), SceneManager::GameType::CHALLENGE) << "before the mask closes";
    for (int i = 0; i < 40 && !CanvasSwitcher::isScreenActive("LOADING"); ++i)
        frame();
    ASSERT_TRUE(CanvasSwitcher::isScreenActive("LOADING"));
    EXPECT_EQ(SceneManager::respawnCheckpointAsset(), forest.checkpoints.at(0).get());
}

} // namespace
} // namespace zubo::testing
