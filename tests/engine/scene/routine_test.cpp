// When routines resume within the frame, and what ends them.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The list is a function static that outlives each test, so the fixture clears it before creating
// a host.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

/// Notes its per-frame hooks with the frame number, and hosts the routines below.
class Host : public Component {
public:
    // Mutes only the three hooks. Routines call note directly, so their lines are journalled
    // either way.
    bool noteHooks = true;
    // Filled by the test from what run returns, so that stopsItself can reach its own routine.
    RoutineHandle handle;
    void step() override { noteHook("step"); }
    void frame() override { noteHook("frame"); }
    void lateFrame() override { noteHook("late"); }
    // The frame number is glued on, so at frame 2 "step" becomes "step2" and one comparison checks
    // both order and timing.
    void note(const std::string& what) {
        journal().push_back(what + std::to_string(world().time().frameCount));
    }

private:
    void noteHook(const std::string& what) {
        if (noteHooks) note(what);
    }
};
ENGINE_TYPE(Host, Component) {}

// The name is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Routine atEndOfFrames(Host* host, std::string name, int times) {
    for (int i = 0; i < times; ++i) {
        co_await endOfFrame();
        host->note(name + ".end");
    }
}

/// Started inside the end-of-frame phase, its first wait must not resume in that same phase.
Routine startsAnotherAtTheEnd(Host* host) {
    co_await endOfFrame();
    host->note("outer.end");
    // This runs while end-of-frame waits are being resumed. The inner routine begins waiting at
    // once, and its line is expected one frame after "outer.end".
    host->run(atEndOfFrames(host, "inner", 1));
}

Routine zeroSeconds(Host* host) {
    host->note("zero.before");
    co_await seconds(0);
    host->note("zero.after");
}

Routine stopsItself(Host* host) {
    host->note("self.begin");
    co_await nextFrame();
    // Stopping from inside does not cut the running code short. Execution goes on to the next
    // co_await and is never resumed from there.
    host->handle.stop();
    host->note("self.rest of the step");
    co_await nextFrame();
    host->note("self.never");
}

/// Its handle is not stored yet in its first step, so it stops everything of its component.
Routine stopsAllAtOnce(Host* host) {
    host->stopAllRoutines();
    host->note("all.rest of the step");
    co_await nextFrame();
    host->note("all.never");
}

Routine child(Host* host) {
    co_await nextFrame();
    host->note("child.done");
}

Routine parent(Host* host) {
    co_await child(host);
    host->note("parent.resumed");
}

Routine afterSteps(Host* host) {
    // The loop has no exit of its own, so the routine lasts until something outside it ends it.
    for (;;) {
        co_await nextStep();
        host->note("afterStep");
    }
}

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        journal().clear();
        host = &world.create("Host").add<Host>();
    }
    /// One frame of the given length: exactly one step at the fixed step's length.
    void frame(double seconds = Time::fixedStep) { world.frame(seconds); }
    // Empties the journal as it returns it, so each expectation sees only what was noted since the
    // last take.
    std::vector<std::string> take() { return std::exchange(journal(), {}); }
    using Lines = std::vector<std::string>;

    World world;
    Host* host = nullptr;
};

TEST_F(RoutineTest, EndOfFrameWaitsComeAfterTheFramesWorkInOrderAndOneMadeThereWaitsAFrame) {
    // Frame 1 is played and its notes dropped, so the frames under test are 2 and 3.
    frame();
    take();
    host->run(atEndOfFrames(host, "a", 2));
    host->run(atEndOfFrames(host, "b", 1));
    host->run(startsAnotherAtTheEnd(host));
    frame();
    // Waits resume in the order the routines were started. The parentheses around the braces keep
    // their commas from splitting the macro's arguments.
    EXPECT_EQ(take(), (Lines{"step2", "frame2", "late2", "a.end2", "b.end2", "outer.end2"}));
    frame();
    // "b" was asked for one round and is finished; "a" renewed its wait before the inner routine
    // made its first, so it comes first.
    EXPECT_EQ(take(), (Lines{"step3", "frame3", "late3", "a.end3", "inner.end3"}));
}

TEST_F(RoutineTest, AtTimeScaleZeroFramesAndTheirEndsGoOnButNoStepRuns) {
    host->run(afterSteps(host));
    frame();
    take();
    world.time().timeScale = 0;
    host->run(atEndOfFrames(host, "paused", 2));
    frame();
    frame();
    EXPECT_EQ(take(), (Lines{"frame2", "late2", "paused.end2", "frame3", "late3", "paused.end3"}));
    EXPECT_EQ(world.time().deltaTime, 0);
    EXPECT_GT(world.time().unscaledDeltaTime, 0);
    world.time().timeScale = 1;
    frame();
    // Frames 2 and 3 were counted while paused, hence the 4. The routine waiting for a step stayed
    // suspended through both and resumes right after the step hook.
    EXPECT_EQ(take(), (Lines{"step4", "afterStep4", "frame4", "late4"}));
}

TEST_F(RoutineTest, AWaitOfNoSecondsStillCostsAFrameAndAParentResumesInTheFrameItsChildEnds) {
    host->noteHooks = false;
    host->run(zeroSeconds(host));
    host->run(parent(host));
    // run executes a routine up to its first wait before returning, so this is noted at frame 0,
    // before any frame has been played.
    EXPECT_EQ(take(), Lines{"zero.before0"});
    host->noteHooks = true;
    frame();
    // These waits resume between the frame and late hooks, and the parent goes on directly after
    // its child, before the late hook.
    EXPECT_EQ(take(), (Lines{"step1", "frame1", "zero.after1", "child.done1", "parent.resumed1", "late1"}));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsStepAndAStaleHandleIsHarmless) {
    host->noteHooks = false;
    // The routine stops everything during its first step, inside run, so the handle that comes
    // back is already dead.
    EXPECT_FALSE(host->run(stopsAllAtOnce(host)).running());
    // The handle is stored only after the first step has reached its wait, in time for the stop in
    // frame 1.
    host->handle = host->run(stopsItself(host));
    EXPECT_EQ(take(), (Lines{"all.rest of the step0", "self.begin0"}));
    ASSERT_TRUE(host->handle.running());
    frame();
    EXPECT_EQ(take(), Lines{"self.rest of the step1"});
    EXPECT_FALSE(host->handle.running());
    frame();
    EXPECT_TRUE(take().empty());
    // The routine ended long ago; stopping it again has to do nothing.
    host->handle.stop();
}

TEST_F(RoutineTest, ADisabledComponentKeepsItsRoutinesAndADeactivatedObjectEndsThem) {
    host->noteHooks = false;
    host->run(atEndOfFrames(host, "kept", 3));
    host->setEnabled(false);
    frame();
    EXPECT_EQ(take(), Lines{"kept.end1"});
    // A disabled component can still start a routine. At this point "kept" has two rounds left and
    // "also" has one, and deactivating the object ends both.
    host->run(atEndOfFrames(host, "also", 1));
    host->object().setActive(false);
    frame();
    EXPECT_TRUE(take().empty());
    // None starts on an inactive object.
    EXPECT_FALSE(host->run(atEndOfFrames(host, "asleep", 1)).running());
    // Had the routines only been paused, "kept" would note another end in the frame after this.
    host->object().setActive(true);
    frame();
    EXPECT_TRUE(take().empty());
}

} // namespace
