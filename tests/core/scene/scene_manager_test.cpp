/*
 * Drives the static SceneManager interface over small levels: loading, choosing a respawn
 * checkpoint, leaving a level and failing to load one. Loads finish over later frames, so the
 * tests step two frames before they read loadedScene(), the root that runs the level. In the tests
 * that inspect checkpoints the root is then activated by hand, since it arrives asleep and its
 * checkpoints register only on waking. The failure test goes through the switcher instead and
 * reads the outcome from the screen stack and the logged errors.
 */
#include "../screens/flow_fixture.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/level/checkpoint.h"
#include "core/scene/scene_manager.h"
#include "engine/physics/physics.h"

#include <algorithm>

namespace flow_test {
namespace {

using zubo::CheckpointAsset;
using zubo::LevelAsset;
using zubo::SceneManager;

class SceneRootTest : public FlowTest {
protected:
    // Physics goes into the world before a test loads its first scene.
    SceneRootTest() { engine::installPhysics(world); }

    LevelAsset* level(const char* path) { return world.resources().load<LevelAsset>(path); }
    CheckpointAsset* checkpoint(const char* path) { return world.resources().load<CheckpointAsset>(path); }
    bool sceneLoaded(const char* name) { return world.findScene(name) != nullptr; }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
};

TEST_F(SceneRootTest, ARootRegistersCallsTheHandlerAndSleepsUntilTheGameStarts) {
    std::vector<SceneManager*> arrived;
    // Set before the load begins, so the root's arrival cannot be missed.
    SceneManager::OnAddSceneHandler =
        SceneManager::AddSceneDelegate([&](SceneManager* s) { arrived.push_back(s); });
    auto op = SceneManager::LoadSceneAsync(level("Levels/Meadow"), nullptr);
    ASSERT_TRUE(op);
    frames(2);
    ASSERT_TRUE(op->done());
    SceneManager* root = SceneManager::loadedScene();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(arrived, std::vector<SceneManager*>{root});
    // The root sleeps through its own inactive flag, which is why setActive(true) on it is enough
    // to wake the level.
    EXPECT_FALSE(root->object().activeSelf());
    EXPECT_EQ(SceneManager::lastLoadedSceneUID(), "level-meadow");
    EXPECT_EQ(SceneManager::GetScene(level("Levels/Meadow")), root);

    // Checkpoints wake with the level and register in their order.
    root->object().setActive(true);
    // Waking registers the checkpoints during the call itself; no frame is stepped in between.
    ASSERT_EQ(root->_checkpoints.size(), 2u);
    EXPECT_EQ(root->_checkpoints[0]->CheckpointAsset(), checkpoint("Checkpoints/Meadow1"));

    // Unloading clears the loaded scene at once; the root leaves the registry when it is destroyed.
    SceneManager::UnloadScene();
    // The static pointer is cleared by the call, while the scene and the registry entry need the
    // following frames to go.
    EXPECT_EQ(SceneManager::loadedScene(), nullptr);
    frames(2);
    EXPECT_FALSE(sceneLoaded("meadow"));
    EXPECT_TRUE(SceneManager::registeredScenes()->empty());
    EXPECT_EQ(SceneManager::GetScene(level("Levels/Meadow")), nullptr);
}

TEST_F(SceneRootTest, TheRespawnCheckpointIsTheRecordTheBeginningOrTheFirst) {
    SceneManager::LoadSceneAsync(level("Levels/Meadow"), nullptr);
    frames(2);
    SceneManager& root = *SceneManager::loadedScene();
    root.object().setActive(true);
    zubo::Checkpoint* start = root._checkpoints[0].get();
    zubo::Checkpoint* hill = root._checkpoints[1].get();

    // No record is set yet because the level was loaded with a null checkpoint, so the answer is
    // the first in the list.
    EXPECT_EQ(SceneManager::respawnCheckpoint(), start);
    SceneManager::setRespawnCheckpointAsset(checkpoint("Checkpoints/Meadow2"));
    EXPECT_EQ(SceneManager::respawnCheckpoint(), hill);
    EXPECT_EQ(SceneManager::GetCheckpoint(checkpoint("Checkpoints/Meadow2")), hill);
    // A record the scene does not hold: the first, with a warning.
    SceneManager::setRespawnCheckpointAsset(checkpoint("Checkpoints/SplitC"));
    EXPECT_EQ(SceneManager::respawnCheckpoint(), start);
    EXPECT_EQ(SceneManager::GetCheckpoint(checkpoint("Checkpoints/SplitC")), nullptr);

    // A destroyed checkpoint is no longer found (a streamed part that comes back brings new ones).
    engine::destroy(&start->object());
    frame();
    // The list shrinks from 2 to 1 and hill moves from index 1 to index 0, so indexes into it do
    // not stay stable.
    ASSERT_EQ(root._checkpoints.size(), 1u);
    EXPECT_EQ(root._checkpoints[0].get(), hill);
}

TEST_F(SceneRootTest, ACheckpointOfAPartLoadsOnlyThatPartAndADuplicateRootRemovesItsSharedObjects) {
    LevelAsset* split = level("Levels/Split");
    // The checkpoint decides which scene is loaded: this one belongs to the third part, so split_c
    // comes in and the main scene does not.
    SceneManager::LoadSceneAsync(split, checkpoint("Checkpoints/SplitC"));
    frames(2);
    EXPECT_TRUE(sceneLoaded("split_c"));
    EXPECT_FALSE(sceneLoaded("split"));
    EXPECT_EQ(SceneManager::respawnCheckpointAsset(), checkpoint("Checkpoints/SplitC"));
    SceneManager* root = SceneManager::loadedScene();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->object().name(), "Root_c");

    // A part streamed in while the level runs: its root and lamp go, its content stays.
    world.loadSceneAsync("split_b");
    frames(2);
    EXPECT_EQ(SceneManager::loadedScene(), root);
    EXPECT_EQ(SceneManager::registeredScenes()->size(), 1u);
    EXPECT_EQ(world.findObject("Lamp_b"), nullptr);
    ASSERT_NE(world.findObject("Root_b"), nullptr);
    // Only the SceneManager component is removed; the object Root_b remains, since the part's
    // content hangs below it.
    EXPECT_EQ(world.findObject("Root_b")->component<SceneManager>(), nullptr);
    EXPECT_NE(world.findObject("Lamp_c"), nullptr);

    // Leaving the level unloads whichever of its scenes are loaded, the part it started in included.
    SceneManager::UnloadScene();
    frames(2);
    // Two of these four were loaded, split_b and split_c; the others must not appear as a result
    // of leaving either.
    for (const char* name : {"split", "split_a", "split_b", "split_c"})
        EXPECT_FALSE(sceneLoaded(name)) << name;
}

TEST_F(SceneRootTest, TheMainSceneAndItsPartsAllGoWhenTheLevelIsLeft) {
    // The main scene loaded whole, then a part streamed in beside it.
    SceneManager::LoadSceneAsync(level("Levels/Split"), nullptr);
    frames(2);
    EXPECT_TRUE(sceneLoaded("split"));
    // The main scene is already the running level, so this part joins it and has to be found again
    // when the level is left.
    world.loadSceneAsync("split_a");
    frames(2);
    SceneManager::UnloadScene();
    frames(2);
    EXPECT_FALSE(sceneLoaded("split"));
    EXPECT_FALSE(sceneLoaded("split_a"));
}

TEST_F(SceneRootTest, ALevelWithoutASceneLoadsNothingAndUnloadingNothingIsHarmless) {
    // No operation is returned, so callers have to check for null before they wait on one.
    EXPECT_EQ(SceneManager::LoadSceneAsync(level("Levels/Nowhere"), nullptr), nullptr);
    SceneManager::LoadScene(level("Levels/Nowhere"), nullptr);
    SceneManager::UnloadScene(level("Levels/Nowhere"));
    SceneManager::UnloadScene();
    // The failed loads must not leave an identifier behind, as it would name a level that never
    // ran.
    EXPECT_EQ(SceneManager::lastLoadedSceneUID(), "");
    EXPECT_EQ(SceneManager::LoadNextSceneAsync(), nullptr);
}

TEST_F(SceneRootTest, AFailedLevelLoadGoesBackToTheMainMenu) {
    switcher().loadLevel(level("Levels/Nowhere"), nullptr);
    frames(3);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    // With the handler still set, the next scene to arrive would be reported to a start that has
    // already failed.
    EXPECT_FALSE(SceneManager::OnAddSceneHandler.get());
    ASSERT_EQ(errors.size(), 1u);
    errors.clear();

    switcher().loadLevel(nullptr, nullptr);
    frames(3);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    // Whether a null level logs an error is left open here; only the way back to the menu is
    // checked.
    errors.clear();

    // A level whose scene is named but cannot be read.
    zubo::LevelAsset* missing = level("Levels/Nowhere");
    // Changes the loaded asset in place, so this case has to come after the one that needs the
    // level without a scene name.
    missing->levelSceneName = "no_such_scene";
    switcher().loadLevel(missing, nullptr);
    frames(3);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    EXPECT_FALSE(SceneManager::OnAddSceneHandler.get());
    EXPECT_FALSE(errors.empty());
    errors.clear();
}

} // namespace
} // namespace flow_test
