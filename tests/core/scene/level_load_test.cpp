// Starting a level from the menus through the switcher: the loading screen, the load, the game.

#include "../screens/flow_fixture.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/scene/scene_manager.h"
#include "engine/physics/physics.h"
#include "hero/controller/zbo_character_controller.h"

#include <algorithm>

namespace flow_test {
namespace {

using zubo::CheckpointAsset;
using zubo::LevelAsset;
using zubo::SceneManager;
using zubo::ZBOCharacterController;

// Starts levels through the switcher, as the menus do, and only steps frames; the tests never call
// SceneManager to load or start anything themselves.
class LevelLoadTest : public FlowTest {
protected:
    LevelLoadTest() { engine::installPhysics(world); }

    LevelAsset* level(const char* path) { return world.resources().load<LevelAsset>(path); }
    CheckpointAsset* checkpoint(const char* path) { return world.resources().load<CheckpointAsset>(path); }

    // Each frame lasts 0.02 s, so the 60 frames after the second start cover 1.2 s of play.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame(0.02);
    }

    // Counts every loaded scene of that name, because a lookup by name could not tell one copy
    // from two.
    long copies(const char* name) {
        auto scenes = world.scenes();
        return std::count_if(scenes.begin(), scenes.end(),
                             [&](engine::Scene* s) { return s->name() == name; });
    }
};

/// Frames between two starts of the level, from the same frame to after the first game began.
class SecondStart : public LevelLoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(SecondStart, EndsInOnePlayableLevelAtTheSecondCheckpoint) {
    switcher().loadLevel(level("Levels/Glade"), checkpoint("Checkpoints/Glade1"));
    // With a gap of 0 no frame runs in between, so both starts fall in the same frame.
    frames(GetParam());
    switcher().loadLevel(level("Levels/Glade"), checkpoint("Checkpoints/Glade2"));
    frames(60);

    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});
    EXPECT_EQ(copies("glade"), 1);
    SceneManager* root = SceneManager::loadedScene();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->object().activeInHierarchy());
    // A root left registered by the abandoned first start would make this 2.
    EXPECT_EQ(SceneManager::registeredScenes()->size(), 1u);
    EXPECT_TRUE(SceneManager::inGame());
    // The spawn must be over by now: the flag is down, first spawns are enabled and time runs at
    // its full rate again.
    EXPECT_FALSE(SceneManager::_spawning);
    EXPECT_TRUE(root->isFirstSpawnEnabled());
    EXPECT_EQ(world.time().timeScale, 1);
    // The handler has to be gone after the load, or a scene arriving later would still be reported
    // to this start.
    EXPECT_FALSE(SceneManager::OnAddSceneHandler.get());
    // One hero, placed at the second start's checkpoint.
    EXPECT_EQ(SceneManager::respawnCheckpointAsset(), checkpoint("Checkpoints/Glade2"));
    EXPECT_EQ(world.findAll<ZBOCharacterController>(true).size(), 1u);
    ASSERT_NE(SceneManager::GetPlayer(), nullptr);
    // The second checkpoint lies near x = 10; the wide tolerance leaves the hero room to settle.
    EXPECT_NEAR(SceneManager::GetPlayer()->transform().position().x, 10, 0.5f);

    // Leaving it leaves no level behind.
    switcher().unloadLevel();
    frames(5);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    EXPECT_EQ(copies("glade"), 0);
    EXPECT_TRUE(SceneManager::registeredScenes()->empty());
}

// Gaps are dense at the beginning, where each frame can catch the load in another step, and reach
// 40 frames, or 0.8 s.
INSTANTIATE_TEST_SUITE_P(Gaps, SecondStart, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 8, 12, 20, 40));

TEST_F(LevelLoadTest, ASceneWithoutALevelRootGoesBackToTheMainMenu) {
    switcher().loadLevel(level("Levels/Rootless"), nullptr);
    frames(4);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    // A failed start must drop its handler as well, since the switcher is used for another start
    // below.
    EXPECT_FALSE(SceneManager::OnAddSceneHandler.get());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rootless"), std::string::npos) << errors[0];
    errors.clear();

    // The menu can start a level again.
    switcher().loadLevel(level("Levels/Glade"), nullptr);
    frames(40);
    EXPECT_EQ(stack(), std::vector<std::string>{"GAME"});
    EXPECT_TRUE(SceneManager::inGame());
}

} // namespace
} // namespace flow_test
