#include "../scene/level_fixture.h"

#include "core/catalogue/game_asset.h"
#include "core/level/level_end.h"
#include "core/save/level_data.h"
#include "core/save/save_manager.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace flow_test {
namespace {

using zubo::WinScreenManager;

class LevelEndTest : public LevelTest {
protected:
    /// Starts the level with a camera and waits until the spawn's iris has opened.
    void play() {
        start();
        frames(40, 0.02);
        ASSERT_FALSE(SceneManager::_spawning);
    }
    int count(const std::string& message) {
        return int(std::count(messages.begin(), messages.end(), message));
    }
    WinScreenManager& winScreen() {
        switcher().showScreen("WINSCREEN", true);
        frames(2);
        return *open("WINSCREEN")->component<WinScreenManager>();
    }
    static std::vector<engine::Button*> buttons(WinScreenManager& win) {
        return {win.mainMenuButton.get(), win.shareButton.get(), win.nextLevelButton.get()};
    }
};

TEST_F(LevelEndTest, TheEndActsOnceStopsDeathsAndShowsTheWinScreenBehindTheClosedIris) {
    play();
    auto& end = world.create("End", root->object()).add<zubo::LoadLevelTrigger>();
    end.Load();
    end.Load();
    EXPECT_EQ(count("[Level completed]: level-meadow"), 1);
    EXPECT_FALSE(zubo::ScreenControl::CanPauseGame);
    EXPECT_TRUE(hero->zboAnimationController->sleep);

    // He sleeps for 2 s, then the iris closes over 1 s; a death in that time does not start.
    frames(100, 0.02);
    SceneManager::Respawn(hero, zubo::DEATH_TYPE::DEFAULT);
    EXPECT_FALSE(hero->zboAnimationController->die);
    frames(20, 0.02);
    EXPECT_FALSE(shown("WINSCREEN"));
    frames(40, 0.02);
    EXPECT_TRUE(shown("WINSCREEN"));
    EXPECT_TRUE(zubo::ScreenControl::CanPauseGame);
    EXPECT_EQ(count("[Level completed]: level-meadow"), 1);
}

TEST_F(LevelEndTest, TheSharedSquareIsAsLargeAsTheScreensShorterSide) {
    auto wide = WinScreenManager::ShareSquare({1280, 720});
    EXPECT_EQ(wide.x, 280);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.side, 720);
    auto tall = WinScreenManager::ShareSquare({720, 1280});
    EXPECT_EQ(tall.x, 0);
    EXPECT_EQ(tall.side, 720);
}

TEST_F(LevelEndTest, SharingHidesTheButtonsForTheCaptureAndAlwaysBringsThemBack) {
    WinScreenManager& win = winScreen();
    win.ClickShare();
    for (engine::Button* b : buttons(win))
        EXPECT_FALSE(b->interactable);
    frames(3);
    for (engine::Button* b : buttons(win))
        EXPECT_FALSE(b->object().activeSelf());
    // This world has no renderer to read the screen from: the share goes on without a picture.
    frames(3);
    for (engine::Button* b : buttons(win)) {
        EXPECT_TRUE(b->object().activeSelf());
        EXPECT_TRUE(b->interactable);
    }
}

TEST_F(LevelEndTest, TheNextLevelLoadsUnderLoadingAndAfterTheLastComesTheEndScreen) {
    play();
    WinScreenManager& win = winScreen();
    win.ClickNextLevel();
    for (engine::Button* b : buttons(win))
        EXPECT_FALSE(b->object().activeSelf());
    // The screen's closing takes 2 s; the next level then loads under "LOADING".
    frames(99, 0.02);
    EXPECT_EQ(stack(), std::vector<std::string>{"WINSCREEN"});
    bool loading = false;
    for (int i = 0; i < 20; ++i) {
        frame(0.02);
        loading = loading || stack() == std::vector<std::string>{"LOADING"};
        if (ZBOCharacterController* next = SceneManager::GetPlayer()) dress(*next);
    }
    EXPECT_TRUE(loading);
    EXPECT_EQ(SceneManager::lastLoadedSceneUID(), "level-split");
    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});
    EXPECT_FALSE(SceneManager::OnAddSceneHandler.get());
    // The split level's main scene has no checkpoint, and the camera went with the meadow.
    for (const std::string& e : errors)
        EXPECT_TRUE(e == "No Checkpoint in scene!" || e == "no camera controller is registered") << e;
    errors.clear();

    // The split level is the last: every screen closes for the end screen (which this switcher lacks),
    // and nothing more loads.
    WinScreenManager& last = winScreen();
    last.ClickNextLevel();
    for (int i = 0; i < 110; ++i) {
        frame(0.02);
        EXPECT_TRUE(stack().empty() || stack() == std::vector<std::string>{"WINSCREEN"});
    }
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(SceneManager::loadedScene()->Level(), world.resources().load<zubo::LevelAsset>("Levels/Split"));
    EXPECT_FALSE(SceneManager::OnAddSceneHandler.get());
}

TEST_F(LevelEndTest, AfterTheFinalLevelTheMenuOpensOnTheLevelThatFollowedTheLastOneBeforeIt) {
    // Nowhere, a preview of the split level, then the meadow as the final entry: the final entry notes no
    // follower, so the one noted at Nowhere stays.
    auto level = [&](const char* path) { return world.resources().load<zubo::LevelAsset>(path); };
    zubo::LevelAsset* preview = level("Levels/Split");
    preview->preview = true;
    zubo::GameAsset::Instance()->levels = {engine::Ref<zubo::LevelAsset>(level("Levels/Nowhere")),
                                           engine::Ref<zubo::LevelAsset>(preview),
                                           engine::Ref<zubo::LevelAsset>(level("Levels/Meadow"))};
    play();
    winScreen().ClickNextLevel();
    frames(110, 0.02);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(SceneManager::lastLoadedSceneUID(), "level-split");
    EXPECT_EQ(SceneManager::loadedScene(), root);
}

TEST_F(LevelEndTest, ANextLevelThatCannotLoadGoesBackToTheMainMenu) {
    // The level after the meadow has no scene.
    zubo::GameAsset::Instance()->levels = {
        engine::Ref<zubo::LevelAsset>(world.resources().load<zubo::LevelAsset>("Levels/Meadow")),
        engine::Ref<zubo::LevelAsset>(world.resources().load<zubo::LevelAsset>("Levels/Nowhere"))};
    play();
    winScreen().ClickNextLevel();
    frames(110, 0.02);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    EXPECT_FALSE(SceneManager::OnAddSceneHandler.get());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "the next level could not be loaded"), errors.end());
    errors.clear();
}

TEST_F(LevelEndTest, UnlockingAddsEveryCheckpointOfEveryLevelAndReturnsToTheMenu) {
    auto& menu = world.create("Menu").add<zubo::UnlockCheckpointsMenu>();
    menu.UnlockHiddenLevels();
    frames(3);
    zubo::LevelData* meadow = zubo::SaveManager::GetLevel("level-meadow");
    ASSERT_NE(meadow, nullptr);
    EXPECT_NE(meadow->GetLevelStageData("cp-meadow-1"), nullptr);
    EXPECT_FALSE(meadow->completed);
    EXPECT_TRUE(zubo::CanvasSwitcher::showHiddenLevels);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
}

} // namespace
} // namespace flow_test
