// Scenes loaded and unloaded by name while the game runs.

#include "engine/content/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Being in the unnamed namespace, this journal is private to these tests.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

/// Notes its wake and destroy with the frame; may leave something behind when destroyed.
class SceneJournal : public Component {
public:
    // Set from the level's JSON through the field registered below: true on Root, left at false on
    // Child.
    bool spawnOnDestroy = false;
    void wake() override { note("wake"); }
    void destroy() override {
        note("destroy");
        // Creates an object in the middle of the teardown, the hardest moment for the world to
        // keep track of it.
        if (spawnOnDestroy) world().create("Left behind");
    }

private:
    void note(const char* what) {
        journal().push_back(object().name() + "." + what + std::to_string(world().time().frameCount));
    }
};
// The scene file refers to the component and its field by these names, so renaming either means
// changing the JSON as well.
ENGINE_TYPE(SceneJournal, Component) {
    type.field("spawnOnDestroy", &SceneJournal::spawnOnDestroy);
}

class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        journal().clear();
        // An ofstream does not create missing directories, so the folder has to exist first.
        fs::create_directories(folder / "scenes");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the world is built.
        std::ofstream(folder / "scenes/level.json") << R"({"objects": [
            {"name": "Root", "components": {"SceneJournal": {"spawnOnDestroy": true}},
             "children": [{"name": "Child", "components": {"SceneJournal": {}}}]}
        ]})";
        world = std::make_unique<World>(WorldOptions{std::make_shared<Resources>(folder), nullptr});
    }
    ~SceneLoadingTest() override {
        // The world goes before the folder that its resources were given.
        world.reset();
        fs::remove_all(folder);
    }
    std::vector<std::string> take() { return std::exchange(journal(), {}); }
    using Lines = std::vector<std::string>;

    // The process id keeps test processes that run at the same time out of each other's files.
    fs::path folder = fs::temp_directory_path() / ("zubotale-scenes-" + std::to_string(::getpid()));
    std::unique_ptr<World> world;
};

TEST_F(SceneLoadingTest, TheSameSceneReloadedInOneCallIsGoneBeforeItsNewCopyWakesInALaterFrame) {
    auto first = world->loadSceneAsync("level");
    EXPECT_TRUE(take().empty()) << "nothing wakes inside the call";
    EXPECT_TRUE(world->sceneLoading("level"));
    world->frame(Time::fixedStep);
    ASSERT_TRUE(first->done() && first->succeeded);
    // A parent wakes before its child; destruction further down runs the other way round.
    EXPECT_EQ(take(), (Lines{"Root.wake1", "Child.wake1"}));

    // A raw pointer, good only until the unload is carried out in the next frame.
    Scene* old = first->scene.get();
    // Both requests are made before any frame runs, and the old copy must be fully destroyed
    // before the new one wakes, although both happen in frame 2.
    auto unload = world->unloadSceneAsync(*old);
    auto again = world->loadSceneAsync("level");
    EXPECT_EQ(world->findObject("Root"), nullptr) << "an unloading scene is out of searches at once";
    EXPECT_TRUE(take().empty());
    world->frame(Time::fixedStep);
    EXPECT_EQ(take(), (Lines{"Child.destroy2", "Root.destroy2", "Root.wake2", "Child.wake2"}));
    EXPECT_TRUE(unload->done());
    // The finished load's reference to its scene turns empty once that scene is gone, instead of
    // dangling.
    EXPECT_FALSE(first->scene);
    ASSERT_TRUE(again->done() && again->scene);
    EXPECT_EQ(world->scenes().size(), 2u) << "the persistent scene and the new copy";
}

TEST_F(SceneLoadingTest, NothingMadeWhileASceneUnloadsOutlivesIt) {
    Scene* level = world->loadScene("level");
    ASSERT_NE(level, nullptr);
    world->frame(Time::fixedStep);
    world->unloadSceneAsync(*level);
    // The first frame carries out the unload and so triggers the spawn; the second gives a late
    // arrival the chance to show.
    world->frame(Time::fixedStep);
    world->frame(Time::fixedStep);
    EXPECT_EQ(world->findObject("Left behind"), nullptr);
    // A search by name can pass over objects, as it does for an unloading scene, so the roots of
    // the listed scenes are checked directly too.
    for (Scene* s : world->scenes())
        for (Object* root : s->roots())
            EXPECT_NE(root->name(), "Left behind") << "in " << s->name();
}

} // namespace
