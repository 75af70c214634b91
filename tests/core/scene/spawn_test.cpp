/*
 * Follows a hero from the start of the game through the iris opening, an early death and the
 * challenge restart. The fixture has already loaded the level; start() adds the camera, starts the
 * game and stores the hero. He is placed during the next frames, and time stands still until the
 * iris has opened, which then releases the game and reports the first spawn. Tests therefore step
 * frames of real time and watch timeScale, _spawning and firstSpawns.
 */
#include "level_fixture.h"

#include "engine/audio/audio.h"
#include "hero/camera/black_cam.h"

#include <algorithm>

namespace flow_test {
namespace {

using SpawnTest = LevelTest;

TEST_F(SpawnTest, TheGameStartsFrozenAndTheOpenedIrisGivesItBack) {
    // One death is counted beforehand, so the zero after start() shows that starting the game
    // resets the count.
    zubo::AnalyticsManager::AddDeath();
    start();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->object().parent(), &root->object());
    EXPECT_TRUE(SceneManager::_spawning);
    EXPECT_EQ(zubo::AnalyticsManager::deaths(), 0);
    // The camera stays off until the hero is placed, so no frame shows the level from the wrong
    // spot.
    EXPECT_FALSE(camera->camera().enabled());
    frames(2);

    // Placed on the ground below the first checkpoint, with the game frozen while the iris opens.
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(camera->camera().enabled());
    EXPECT_NEAR(hero->transform().position().x, 0, 1e-4);
    EXPECT_TRUE(hero->object().activeSelf());
    EXPECT_FALSE(zubo::ScreenControl::CanPauseGame);
    EXPECT_TRUE(firstSpawns.empty());

    frames(20, 0.02); // 0.4 s
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(firstSpawns.empty());
    // That makes 30 frames, or 0.6 s: the opening ends somewhere between 0.4 s and here.
    frames(10, 0.02);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(SceneManager::_spawning);
    EXPECT_TRUE(zubo::ScreenControl::CanPauseGame);
    ASSERT_EQ(firstSpawns.size(), 1u);
    EXPECT_EQ(firstSpawns[0].first, hero);
    EXPECT_EQ(firstSpawns[0].second, root->_checkpoints[0].get());
    EXPECT_TRUE(root->m_FirstSpawnEnabled);
    // The second checkpoint carries the flag too, although the event was raised for the first one
    // only.
    EXPECT_TRUE(root->_checkpoints[1]->firstSpawned);
}

TEST_F(SpawnTest, TheGameCameraHearsTheGameAndTheMenusListenerEverythingElse) {
    start();
    // The fixture's camera has no listener of its own, so the test adds one and hands it over.
    auto& ear = camera->object().add<engine::AudioListener>();
    camera->audioListener = &ear;
    zubo::CanvasSwitcher& menus = switcher();
    menus.showScreenEx("PAUSE", true);
    EXPECT_FALSE(ear.enabled());
    EXPECT_TRUE(menus.audioListener->enabled());
    menus.showScreenEx("GAME", true);
    EXPECT_TRUE(ear.enabled());
    EXPECT_FALSE(menus.audioListener->enabled());
}

TEST_F(SpawnTest, ASceneEventOnTheRootMakesTheHeroBackflip) {
    start();
    // 40 frames of 0.02 s make 0.8 s, enough for the opening to finish.
    frames(40, 0.02);
    // Looked up by name on the root's type, so renaming the operation breaks this lookup without a
    // compile error.
    std::vector<const engine::Operation*> found = root->type().findOperations("PuzzleCompleted");
    ASSERT_EQ(found.size(), 1u);
    found[0]->invoke(*root, {});
    EXPECT_EQ(hero->zboAnimationController->idleType, zubo::IDLE_TYPE::BACKFLIP);
}

TEST_F(SpawnTest, ADeathWhileTheIrisOpensFirstDoesWhatTheOpeningWould) {
    start();
    // Before he is placed, a death is dropped.
    SceneManager::Respawn(hero, zubo::DEATH_TYPE::DEFAULT);
    EXPECT_FALSE(hero->zboAnimationController->die);
    frames(2);
    ASSERT_EQ(timeScale(), 0);

    SceneManager::Respawn(hero, zubo::DEATH_TYPE::DROWN);
    EXPECT_TRUE(hero->zboAnimationController->die);
    // The death cuts the opening short: time, pausing and the first spawn event are all settled
    // inside the call.
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(zubo::ScreenControl::CanPauseGame);
    EXPECT_EQ(firstSpawns.size(), 1u);
    // Still true, but now on account of the respawn that this death began.
    EXPECT_TRUE(SceneManager::_spawning);
    // The iris's own end later finds nothing left to do.
    frames(40, 0.02);
    EXPECT_EQ(firstSpawns.size(), 1u);
}

TEST_F(SpawnTest, WithoutAGameCameraTheIrisIsSkippedWithAnError) {
    start(false);
    frames(3);
    ASSERT_FALSE(errors.empty());
    // The message may be logged more than once, so each entry is compared and the count is left
    // open.
    for (const std::string& e : errors)
        EXPECT_EQ(e, "no camera controller is registered");
    errors.clear();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(SceneManager::_spawning);
    EXPECT_EQ(firstSpawns.size(), 1u);
}

TEST_F(SpawnTest, TheChallengeRestartClosesTheIrisOverASecondThenLoadsTheFirstLevel) {
    switcher();
    zubo::BlackCam::Create();
    start();
    frames(40, 0.02);
    // Hidden first, so that its return below can only come from the restart.
    zubo::BlackCam::setVisible(false);
    SceneManager::RestartChallenge();
    EXPECT_FALSE(zubo::ScreenControl::CanPauseGame);
    EXPECT_TRUE(hero->zboAnimationController->cinematic);
    // 45 frames are 0.9 s, still closing; the 6 further ones bring it to 1.02 s, just past the
    // second.
    frames(45, 0.02);
    EXPECT_FALSE(zubo::ScreenControl::CanPauseGame);
    EXPECT_FALSE(zubo::BlackCam::visible());
    frames(6, 0.02);
    EXPECT_TRUE(zubo::ScreenControl::CanPauseGame);
    EXPECT_TRUE(zubo::BlackCam::visible());
    for (int i = 0; i < 10; ++i) {
        frame();
        // The new hero appears in some frame of the load, so each frame checks for him; dressing
        // him again does nothing once he has a renderer.
        if (ZBOCharacterController* next = SceneManager::GetPlayer()) dress(*next);
    }
    // The first level loaded anew.
    ASSERT_NE(SceneManager::loadedScene(), nullptr);
    EXPECT_NE(SceneManager::loadedScene(), root);
    EXPECT_EQ(SceneManager::lastLoadedSceneUID(), "level-meadow");
    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});
    // The level came back without a camera of its own.
    for (const std::string& e : errors)
        EXPECT_EQ(e, "no camera controller is registered");
    errors.clear();
}

} // namespace
} // namespace flow_test
