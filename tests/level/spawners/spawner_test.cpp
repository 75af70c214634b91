/*
 * Spawns copies of a coconut template with and without a pool, and follows them through
 * activation, reuse and removal. The template's spawn and despawn events report to a probe, whose
 * record is emptied when read, so tests read it once to drop old entries and again to see what one
 * action caused. Placement, timing and the falling body use the same scene, varied by extra
 * spawner fields.
 */
#include "level/level_fixture.h"

#include "level/spawners/object_pool.h"
#include "level/spawners/spawnable.h"
#include "level/spawners/spawner.h"

#include <algorithm>

namespace level_test {
namespace {

using zubo::ObjectPool;
using zubo::Spawnable;
using zubo::Spawner;

/// A spawner whose template (a coconut with a falling body) tells the probe of each spawn and despawn, a
/// spawn point above the ground, and a despawn volume on the ground that only bodies' colliders reach.
class SpawnerTest : public LevelTest {
protected:
    // Clears the level first, so a test can place a second spawner; references from an earlier
    // call must not be used after that. The extra fields are pasted behind the spawn point and
    // need to begin with a comma.
    Spawner& place(const std::string& spawnerFields, bool templateActive = true) {
        unloadAll();
        load(R"(
          {"name": "Coconuts", "position": [-4, 3], "components": {"Spawner": {
             "templateObject": "Coconut", "spawnPoint": "../Drop")" +
             spawnerFields + R"(}},
           "children": [
             {"name": "Coconut", "active": )" +
             std::string(templateActive ? "true" : "false") + R"(, "components": {
                "Body": {},
                "CircleCollider": {"radius": 0.2},
                "Spawnable": {"m_onSpawn": [{"target": "/Probe", "call": "Probe.Hit", "arg": "spawn"}],
                              "m_onDestroy": [{"target": "/Probe", "call": "Probe.Hit", "arg": "despawn"}]}}}]},
          {"name": "Drop", "position": [2, 4]},
          {"name": "Sand", "position": [2, 0], "components": {
             "BoxCollider": {"size": [6, 0.5], "isTrigger": true}, "SpawnableDestroyTrigger": {}}},
          {"name": "Rock", "position": [-2, 0.3], "components": {
             "CircleCollider": {"radius": 0.2, "isTrigger": true}}})");
        return *find("Coconuts").component<Spawner>();
    }
    // Lists the copies in the pool's own order. Comparing two such lists shows whether a copy was
    // added, replaced or moved.
    std::vector<Spawnable*> copies(Spawner& s) {
        std::vector<Spawnable*> out;
        for (auto& c : s.pool->objects())
            out.push_back(c.get());
        return out;
    }
    void frame(double seconds) {
        // The host's clock and the world's frame are given the same step, so both agree on the
        // time passed.
        static_cast<engine::FakeHost&>(world.host()).advance(seconds);
        world.frame(seconds);
    }
};

TEST_F(SpawnerTest, APoolMakesTenFreeCopiesAndGrowsByOneCopyLinkedToItsSpawner) {
    Spawner& s = place(R"(, "usePool": true)");
    ASSERT_TRUE(s.pool);
    ASSERT_EQ(s.pool->objects().size(), 10u);
    EXPECT_FALSE(find("Coconuts/Coconut").activeSelf()) << "the template is put away";
    for (Spawnable* c : copies(s)) {
        EXPECT_FALSE(c->object().activeSelf());
        EXPECT_EQ(c->spawner.get(), &s);
        EXPECT_EQ(c->object().parent(), &s.object());
    }
    // Filling the pool must not fire the spawn event, which belongs to the moment a copy is put to
    // use.
    EXPECT_TRUE(probe->take().empty());
    for (int i = 0; i < 11; ++i)
        s.Spawn();
    // Read again because the eleventh spawn found no free copy and made the pool add one, which
    // lies at the end.
    auto all = copies(s);
    ASSERT_EQ(all.size(), 11u);
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](Spawnable* c) { return c->object().activeSelf(); }));
    EXPECT_EQ(all.back()->transform().position2D(), glm::vec2(2, 4));
    // The copy a full pool adds can respawn through its spawner like the others.
    EXPECT_EQ(all.back()->spawner.get(), &s);
    EXPECT_EQ(probe->take(), std::vector<std::string>(11, "spawn"));
}

TEST_F(SpawnerTest, ADespawnedCopyIsTheFirstReusedAndSpawnWithFalseStillActivates) {
    Spawner& s = place(R"(, "usePool": true, "poolInstanceCount": 3)");
    // Three spawns use up the pool of three, so the copy destroyed below is the only free one.
    for (int i = 0; i < 3; ++i)
        s.Spawn(false);
    auto all = copies(s);
    for (Spawnable* c : all)
        EXPECT_TRUE(c->object().activeSelf());
    probe->take();
    // Moved well away first, so that the return to the template's position can be seen.
    all[2]->transform().setPosition({7, 7, 0});
    all[2]->Destroy();
    EXPECT_FALSE(all[2]->object().activeSelf());
    EXPECT_EQ(all[2]->transform().position2D(), find("Coconuts/Coconut").transform().position2D());
    s.Spawn();
    EXPECT_EQ(copies(s), all) << "no copy added";
    EXPECT_TRUE(all[2]->object().activeSelf());
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"despawn", "spawn"}));
}

TEST_F(SpawnerTest, WithoutAPoolItCopiesAtOnceAsActiveAsTheTemplateWasAndDestroysCopiesForGood) {
    Spawner& hidden = place("", false);
    ASSERT_EQ(hidden.object().childCount(), 2u);
    // Child 0 is the template and child 1 the copy. Nobody called Spawn: without a pool or a
    // period the spawner makes its copy by itself.
    engine::Object& copy = hidden.object().child(1);
    EXPECT_EQ(copy.name(), "Coconut");
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.transform().position2D(), glm::vec2(2, 4));
    EXPECT_EQ(copy.component<Spawnable>()->spawner.get(), &hidden);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"spawn"}) << "also for an inactive copy";

    // This unloads the first scene, and with it the hidden spawner and its copy.
    Spawner& shown = place("");
    engine::Object& live = shown.object().child(1);
    EXPECT_TRUE(live.activeSelf());
    probe->take();
    live.component<Spawnable>()->Destroy();
    // Without a pool the copy is really removed from its parent, which is checked after some steps
    // and not straight after the call.
    steps();
    EXPECT_EQ(shown.object().childCount(), 1u);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"despawn"});
}

TEST_F(SpawnerTest, ATimedSpawnerSpawnsOnlyOnceTheCounterPassesItsPeriod) {
    Spawner& s = place(R"(, "usePool": true, "spawnByTime": 1)");
    probe->take();
    std::vector<int> spawnedOn;
    for (int f = 1; f <= 10; ++f) {
        frame(0.25);
        if (!probe->take().empty()) spawnedOn.push_back(f);
    }
    // Each frame adds 0.25, which has no rounding error. After four frames the sum is 1, which
    // does not spawn yet; the fifth does and leaves 0.25 over. Three more frames bring it back to
    // 1 and the ninth spawns. The rest is carried on and not dropped, otherwise the second spawn
    // would come a frame later.
    EXPECT_EQ(spawnedOn, (std::vector<int>{5, 9}));
    // The ninth frame leaves 0.25 and the tenth adds as much again.
    EXPECT_NEAR(s.spawnByTimeCounter, 0.5f, 1e-5f);
}

TEST_F(SpawnerTest, ACopyFallingIntoTheDespawnVolumeGoesBackToItsPoolAndColliderWithoutBodyIsIgnored) {
    world.module<engine::Physics>().setGravity({0, -9.81f});
    Spawner& s = place(R"(, "usePool": true, "poolInstanceCount": 2)");
    s.Spawn();
    // Nothing was in use before, so the first spawn took the first copy in the pool.
    Spawnable& falling = *copies(s).front();
    probe->take();
    // Ends as soon as the copy is put away. The limit keeps a copy that misses the sand from
    // looping forever.
    for (int i = 0; i < 100 && falling.object().activeSelf(); ++i)
        steps();
    EXPECT_FALSE(falling.object().activeSelf()) << "it never reached the sand";
    // One entry in the record also shows that the contact did not despawn the copy twice.
    EXPECT_EQ(probe->take(), std::vector<std::string>{"despawn"});
    // The rock's collider overlaps the sand without a body: nothing happens to it.
    find("Rock").transform().setPosition({2, 0.1f, 0});
    // The rock was moved by hand, so the physics needs some steps to notice the overlap.
    steps(3);
    EXPECT_TRUE(find("Rock").activeSelf());
}

} // namespace
} // namespace level_test
