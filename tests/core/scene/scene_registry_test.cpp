/*
 * Checks the state SceneManager shares across a whole world: the list of heroes, the game type and
 * the loaded root. Each test makes its own engine::World, because that state is reset with the
 * world. Heroes are added and removed directly, while a root registers itself when its scene is
 * loaded.
 */
#include "core/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "puzzles/cutscenes/cutscene.h"
#include "puzzles/tutorials/tutorial_trigger.h"

#include <gtest/gtest.h>

namespace {

// Any component can be registered as a hero, and GetPlayer finds it by type, so an empty one is
// enough.
class FakeHero : public engine::Component {};
ENGINE_TYPE(FakeHero, engine::Component) {}

TEST(SceneRegistry, KeepsHeroesOnceInOrderAndRemovingOneDestroysIt) {
    engine::World world;
    auto& a = world.create("a").add<FakeHero>();
    auto& b = world.create("b").add<FakeHero>();
    // Before the first hero is added there is no list at all: the result is null, not an empty
    // list.
    EXPECT_EQ(zubo::SceneManager::GetPlayers(), nullptr);
    EXPECT_EQ(zubo::SceneManager::GetPlayer<FakeHero>(), nullptr);
    zubo::SceneManager::AddPlayer(&a);
    zubo::SceneManager::AddPlayer(&b);
    // Adding a again changes neither the count nor the order, so it is still the first one found
    // below.
    zubo::SceneManager::AddPlayer(&a);
    ASSERT_NE(zubo::SceneManager::GetPlayers(), nullptr);
    EXPECT_EQ(zubo::SceneManager::GetPlayers()->size(), 2u);
    EXPECT_EQ(zubo::SceneManager::GetPlayer<FakeHero>(), &a);
    zubo::SceneManager::RemovePlayer(&a);
    // The removal destroys him within the call; no frame has to pass.
    EXPECT_FALSE(a.alive());
    EXPECT_EQ(zubo::SceneManager::GetPlayer<FakeHero>(), &b);
}

TEST(SceneRegistry, ANewWorldStartsWithAnEmptyRegistry) {
    {
        // The inner block ends this world before the next is made, so anything carried over would
        // show up below.
        engine::World world;
        zubo::SceneManager::AddPlayer(&world.create("a").add<FakeHero>());
        zubo::SceneManager::gameType = zubo::SceneManager::GameType::CHALLENGE;
    }
    engine::World world;
    EXPECT_EQ(zubo::SceneManager::GetPlayers(), nullptr);
    EXPECT_EQ(zubo::SceneManager::gameType.get(), zubo::SceneManager::GameType::STANDARD);
}

TEST(SceneRegistry, ARootThatRegistersEndsCutscenesAndGivesTheControlsBack) {
    engine::World world;
    // Every flag is set to the opposite of what the root should leave, so each check below proves
    // a change.
    zubo::Cutscene::SetInCutScene(true);
    zubo::TutorialTrigger::showContols = false;
    zubo::TutorialTrigger::showJumpButtonButton = false;
    zubo::TutorialTrigger::tutorialMode = true;
    // This load is immediate, so the root has registered by the time the call returns.
    world.loadSceneFromText("level",
                            R"({"objects": [{"name": "Level", "components": {"SceneManager": {}}}]})");
    ASSERT_NE(zubo::SceneManager::loadedScene(), nullptr);
    EXPECT_FALSE(zubo::Cutscene::inCutscene());
    EXPECT_TRUE(zubo::TutorialTrigger::showContols.get());
    EXPECT_TRUE(zubo::TutorialTrigger::showJumpButtonButton.get());
    EXPECT_FALSE(zubo::TutorialTrigger::tutorialMode.get());
}

} // namespace
