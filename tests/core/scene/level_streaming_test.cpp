#include "../screens/flow_fixture.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/scene/level_streaming_controller.h"
#include "core/scene/level_streaming_trigger.h"
#include "core/scene/scene_manager.h"

#include <algorithm>

namespace flow_test {
namespace {

using zubo::LevelStreamingController;
using zubo::SceneManager;

/// The split level of the small content folder: a main scene holding the streaming, and three parts that
/// each carry their own root and a shared lamp.
class LevelStreamingTest : public FlowTest {
protected:
    zubo::LevelAsset* split() { return world.resources().load<zubo::LevelAsset>("Levels/Split"); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    /// How many loaded scenes carry that name.
    long copies(const char* name) {
        auto scenes = world.scenes();
        return std::count_if(scenes.begin(), scenes.end(),
                             [&](engine::Scene* s) { return s->name() == name; });
    }
    LevelStreamingController& controller() {
        return *world.findObject("Streaming")->component<LevelStreamingController>();
    }
};

TEST_F(LevelStreamingTest, AStreamedPartArrivesOnceWithoutItsOwnRootHeroOrSharedObjects) {
    SceneManager::LoadSceneAsync(split(), nullptr);
    frames(2);
    SceneManager* root = SceneManager::loadedScene();
    ASSERT_NE(root, nullptr);

    // Entering the trigger twice in one frame, then again once the part is in.
    engine::Object& enter = *world.findObject("Streaming")->find("EnterB");
    enter.component<zubo::LevelStreamingTrigger>()->stream();
    enter.component<zubo::LevelStreamingTrigger>()->stream();
    frames(2);
    enter.component<zubo::LevelStreamingTrigger>()->stream();
    frames(2);
    EXPECT_EQ(copies("split_b"), 1);
    EXPECT_EQ(SceneManager::loadedScene(), root);
    EXPECT_EQ(world.findObject("Lamp_b"), nullptr);
    ASSERT_NE(world.findObject("Root_b"), nullptr);
    EXPECT_EQ(world.findObject("Root_b")->component<SceneManager>(), nullptr);
    EXPECT_NE(world.findObject("Root_b")->find("Content_b"), nullptr);

    // Indexes outside the level's parts stream nothing.
    size_t scenes = world.scenes().size();
    for (int id : {-1, 3})
        controller().addPart(id);
    frames(2);
    EXPECT_EQ(world.scenes().size(), scenes);
}

TEST_F(LevelStreamingTest, LeavingThePartThatHoldsTheRootKeepsTheRootAndItsSharedObjects) {
    // Started at a checkpoint of the third part, whose root runs the level; the main scene joins it.
    SceneManager::LoadSceneAsync(split(),
                                 world.resources().load<zubo::CheckpointAsset>("Checkpoints/SplitC"));
    frames(2);
    world.loadSceneAsync("split");
    frames(2);
    SceneManager* root = SceneManager::loadedScene();
    ASSERT_NE(root, nullptr);
    engine::Ref<engine::Object> lamp(world.findObject("Lamp_c"));
    ASSERT_TRUE(lamp);

    controller().removePart(2);
    frames(2);
    EXPECT_EQ(copies("split_c"), 0);
    ASSERT_EQ(SceneManager::loadedScene(), root);
    EXPECT_EQ(root->object().parent(), &controller().object());
    EXPECT_EQ(root->object().scene().name(), "split");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->parent(), &controller().object());
    EXPECT_NE(root->object().find("Content_c"), nullptr);

    // A part that is not loaded is not unloaded; out of range nothing at all happens.
    world.findObject("Streaming")->find("LeaveB")->component<zubo::LevelStreamingUnloadTrigger>()->unload();
    controller().removePart(7);
    frames(2);
    EXPECT_EQ(copies("split"), 1);

    // Leaving the level takes the main scene, and with it the root kept there.
    SceneManager::UnloadScene();
    frames(2);
    EXPECT_EQ(copies("split"), 0);
    EXPECT_EQ(SceneManager::loadedScene(), nullptr);
}

} // namespace
} // namespace flow_test
