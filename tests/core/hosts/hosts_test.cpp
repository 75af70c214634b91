/*
 * Tests the two hosts that live in the persistent scene: one runs routines for code whose own
 * scene may go away, the other counts fixed steps. Both are made on first use, and each test has a
 * world of its own in which to make them.
 */
#include "core/hosts/coroutiner.h"
#include "core/hosts/fixed_time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

using namespace zubo;

namespace {

// Counts before it waits, so the first tick falls within the call that starts it; a count of 3
// ticks at 0, 1 and 2 s. The caller's integer must outlive the routine.
engine::Routine countSeconds(int* ticks, int count) {
    for (int i = 0; i < count; ++i) {
        ++*ticks;
        co_await engine::seconds(1);
    }
}

// Looks at living root objects only, so a destroyed host does not count beside its replacement.
int hostsNamedCoroutiner(const engine::World& world) {
    int n = 0;
    for (engine::Scene* s : world.scenes())
        for (engine::Object* o : s->roots())
            if (o->alive() && o->name() == "Coroutiner") ++n;
    return n;
}

class HostsTest : public ::testing::Test {
protected:
    engine::World world;
    void SetUp() override { world.loadSceneFromText("level", R"({"objects": []})"); }
};

TEST_F(HostsTest, ARoutineAddedToTheHostRunsAtOnceAndOutlivesTheSceneThatStartedIt) {
    int ticks = 0;
    Coroutiner::Add(countSeconds(&ticks, 3));
    EXPECT_EQ(ticks, 1);
    Coroutiner::Add(countSeconds(&ticks, 1));
    EXPECT_EQ(hostsNamedCoroutiner(world), 1);
    EXPECT_TRUE(Coroutiner::Instance()->object().scene().persistent());

    world.unloadSceneAsync(*world.findScene("level"));
    // Long enough to pass the 2 s mark: three ticks of the first routine and one of the second
    // make 4.
    world.runFrames(130);
    EXPECT_EQ(ticks, 4);
}

TEST_F(HostsTest, StopAllEndsTheHostsRoutinesAndIsHarmlessWithoutAHost) {
    Coroutiner::StopAll();
    // Instance() only looks, and StopAll() must not make a host just to stop it; Add() does make
    // one.
    EXPECT_EQ(Coroutiner::Instance(), nullptr);
    int ticks = 0;
    auto handle = Coroutiner::Add(countSeconds(&ticks, 5));
    Coroutiner::StopAll();
    world.runFrames(130);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(handle.running());
}

TEST_F(HostsTest, ASecondHostRemovesItselfWhenItWakesAndTheFirstStays) {
    Coroutiner& first = Coroutiner::GetIstance();
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show. The whole object goes, not just the extra component.
    engine::Ref<engine::Object> second = &world.create("Stray");
    second->add<Coroutiner>();
    world.runFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Coroutiner::GetIstance(), &first);
}

TEST_F(HostsTest, AHostWhoseObjectWasDestroyedIsMadeAgain) {
    engine::destroy(&Coroutiner::GetIstance().object());
    world.runFrames(1);
    int ticks = 0;
    Coroutiner::Add(countSeconds(&ticks, 1));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(hostsNamedCoroutiner(world), 1);
}

TEST_F(HostsTest, TheStepCounterCountsFixedStepsOnlyAndStandsStillWhilePaused) {
    EXPECT_EQ(FixedTime::frameCount(), 0);
    EXPECT_EQ(FixedTime::Instance().object().name(), "FixedTime");
    EXPECT_TRUE(FixedTime::Instance().object().scene().persistent());
    world.runFrames(30, 50); // 0.6 s: 30 steps of 0.02 s
    EXPECT_EQ(FixedTime::frameCount(), 30);
    world.time().timeScale = 0;
    world.runFrames(30);
    EXPECT_EQ(FixedTime::frameCount(), 30);
}

} // namespace
