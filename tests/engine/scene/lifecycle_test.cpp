/*
 * Pins down the order in which components wake, start, run and die, along with events, routines,
 * authored bindings, cloning and tolerance of bad content. Recorder components append a line per
 * hook to one shared journal, and the tests compare it with the exact sequence expected. The
 * journal outlives each world, so it is emptied before every test, and often again midway to drop
 * the lines that setup produced. Scenes written as text reach the test types through the names
 * registered with ENGINE_TYPE.
 */
#include "engine/content/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One list for the whole process, because hooks, routines and the static operation all write to it
// without knowing the test.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

/// Writes each hook it gets into the journal.
class Recorder : public Component {
public:
    std::string label = "r";
    bool deactivateOnWake = false;
    void wake() override {
        journal().push_back(label + ".wake");
        // Runs inside wake, before enable would come, so a root can put itself and its children to
        // sleep while the scene is still loading.
        if (deactivateOnWake) object().setActive(false);
    }
    void enable() override { journal().push_back(label + ".enable"); }
    void start() override { journal().push_back(label + ".start"); }
    void frame() override { journal().push_back(label + ".frame"); }
    void disable() override { journal().push_back(label + ".disable"); }
    void destroy() override { journal().push_back(label + ".destroy"); }
    void Poke(int times) { journal().push_back(label + ".poke" + std::to_string(times)); }
    static void Announce(int times) { journal().push_back("announce" + std::to_string(times)); }
};

// Content can set only the fields and call only the operations registered here, under these names,
// as in Recorder.Poke.
ENGINE_TYPE(Recorder, Component) {
    type.field("label", &Recorder::label);
    type.field("deactivateOnWake", &Recorder::deactivateOnWake);
    type.operation("Poke", &Recorder::Poke);
    type.staticOperation("Announce", &Recorder::Announce);
}

class Pinger : public Component {
public:
    Event<int> onPing;
    Ref<Object> other;
    // Always raises 3, so a journal line ending in 3 shows that a binding passed the raised value
    // on.
    void Ping() { onPing.raise(3); }
};

ENGINE_TYPE(Pinger, Component) {
    type.field("onPing", &Pinger::onPing);
    type.field("other", &Pinger::other);
    type.operation("Ping", &Pinger::Ping);
}

// Writes a tick, then waits a frame, as many times as asked, and ends with done; with 0 frames it
// writes only done. It reads the label through a raw pointer after each wait, so it must not be
// resumed once the recorder is gone.
Routine countFrames(Recorder* self, int frames) {
    for (int i = 0; i < frames; ++i) {
        journal().push_back(self->label + ".tick");
        co_await nextFrame();
    }
    journal().push_back(self->label + ".done");
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    World world;
};

TEST_F(LifecycleTest, WakesParentFirstInAuthoredOrderAndKeepsChildrenOfASelfDeactivatingRootAsleep) {
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "A", "components": {"Recorder": {"label": "a"}},
         "children": [{"name": "A1", "components": {"Recorder": {"label": "a1"}}}]},
        {"name": "B", "components": {"Recorder": {"label": "b", "deactivateOnWake": true}},
         "children": [{"name": "B1", "components": {"Recorder": {"label": "b1"}}}]}
    ]})");
    // Each component is enabled right after it wakes and before its children wake. B turns itself
    // off in wake, so it gets no enable and B1 no hook at all.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.wake", "a.enable", "a1.wake", "a1.enable", "b.wake"}));
    journal().clear();
    world.frame(1.0 / 60);
    // Start waits for the first frame, and all starts run before any frame hook.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.start", "a1.start", "a.frame", "a1.frame"}));
}

TEST_F(LifecycleTest, AComponentAddedToASleepingObjectThatWokeBeforeWakesAtItsNextActivation) {
    Object& o = world.create("o");
    o.setActive(false);
    // The label is set after add returns, yet the wake line carries it, because waking waits until
    // the object is active.
    o.add<Recorder>().label = "late";
    EXPECT_TRUE(journal().empty());
    o.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"late.wake", "late.enable"}));
}

TEST_F(LifecycleTest, AnAssignedEventKeepsNoListenerOfItsOwn) {
    Event<int> event, fresh;
    int heard = 0;
    event.add([&](int) { ++heard; });
    // Assignment replaces the event's listeners instead of adding to them, and the source has
    // none, so nothing is heard.
    event = fresh;
    event.raise(1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST_F(LifecycleTest, TheLiveListenerCountFollowsAddsRemovalsAndTheEventsThemselves) {
    // The count spans all events, so the test compares against its starting value and not against
    // zero.
    size_t before = liveListenerCount();
    {
        Event<int> event;
        ListenerId first = event.add([](int) {});
        event.add([](int) {});
        event.raise(1);
        EXPECT_EQ(liveListenerCount(), before + 2);
        event.remove(first);
        EXPECT_EQ(liveListenerCount(), before + 1);
    }
    // One listener was never removed; the event gave it back when it went out of scope.
    EXPECT_EQ(liveListenerCount(), before);
}

TEST_F(LifecycleTest, DestructionReadsAbsentAtOnceAndRunsHooksAtTheEndOfTheFrame) {
    Object& o = world.create("o");
    auto& r = o.add<Recorder>();
    Ref<Recorder> ref(r);
    journal().clear();
    destroy(&o);
    // A reference to a destroyed object reads as empty at once, while wasSet still tells it apart
    // from one that was never assigned.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.wasSet());
    EXPECT_TRUE(journal().empty());
    world.frame(1.0 / 60);
    // Neither start nor frame appears: once marked for destruction, the component gets only its
    // closing hooks, disable before destroy.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.disable", "r.destroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, RoutinesRunAtOnceAndEndWithTheirObjectsDeactivation) {
    Object& o = world.create("o");
    auto& r = o.add<Recorder>();
    journal().clear();
    r.run(countFrames(&r, 5));
    // The routine runs up to its first wait inside run itself, without waiting for a frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.tick"}));
    world.runFrames(2);
    EXPECT_EQ(world.scheduler().liveCount(), 1u);
    o.setActive(false);
    // Five frames would be enough for the remaining two ticks and done, had the routine survived.
    world.runFrames(5);
    EXPECT_EQ(world.scheduler().liveCount(), 0u);
    int ticks = int(std::count(journal().begin(), journal().end(), "r.tick"));
    // One tick from run and one from each of the two frames that followed.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "r.done"), 0);
}

TEST_F(LifecycleTest, AuthoredBindingsPassFixedOrRaisedArgumentsAndReachInactiveTargets) {
    // Lever names Gate before Gate appears in the text, so paths have to be resolved after all
    // objects exist. The first binding has no arg and receives the raised 3; the second always
    // passes its own 7.
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "Lever", "components": {"Pinger": {"other": "../Gate", "onPing": [
            {"target": "../Gate", "call": "Recorder.Poke"},
            {"target": "../Gate", "call": "Recorder.Poke", "arg": 7}]}}},
        {"name": "Gate", "active": false, "components": {"Recorder": {"label": "g"}}}
    ]})");
    auto* lever = world.findObject("Lever")->component<Pinger>();
    ASSERT_TRUE(lever);
    EXPECT_EQ(lever->other.get(), world.findObject("Gate"));
    journal().clear();
    lever->Ping();
    // Gate is inactive and has never woken, yet its operations run; only its hooks are held back.
    EXPECT_EQ(journal(), (std::vector<std::string>{"g.poke3", "g.poke7"}));
}

TEST_F(LifecycleTest, StaticOperationsAreBoundWithoutATargetAndOutliveAnyInstance) {
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "Lever", "components": {"Pinger": {"onPing": [
            {"call": "Recorder.Announce"},
            {"call": "Recorder.Announce", "arg": 5},
            {"target": "../Gone", "call": "Recorder.Announce", "arg": 9}]}}},
        {"name": "Gone"}
    ]})");
    // Removed right away instead of at the end of a frame, so the target is already gone when the
    // event is raised.
    destroyImmediate(world.findObject("Gone"));
    auto* lever = world.findObject("Lever")->component<Pinger>();
    ASSERT_TRUE(lever);
    journal().clear();
    lever->Ping();
    // No Recorder exists anywhere, and the third binding's target is gone: statics need neither.
    EXPECT_EQ(journal(), (std::vector<std::string>{"announce3", "announce5", "announce9"}));
}

TEST_F(LifecycleTest, CloneRemapsInsideReferencesAndKeepsOutsideOnes) {
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "Outside"},
        {"name": "Tree", "children": [
            {"name": "Leaf"},
            {"name": "Branch", "components": {"Pinger": {"other": "../Leaf"}}},
            {"name": "Root", "components": {"Pinger": {"other": "/Outside"}}}]}
    ]})");
    Object& copy = world.clone(*world.findObject("Tree"));
    // Leaf lies inside the cloned tree, so the copy's Branch must point to the copy's Leaf; left
    // unchanged, it would act on the original.
    EXPECT_EQ(copy.find("Branch")->component<Pinger>()->other.get(), copy.find("Leaf"));
    EXPECT_EQ(copy.find("Root")->component<Pinger>()->other.get(), world.findObject("Outside"));
}

TEST_F(LifecycleTest, BadContentIsReportedAndDoesNotStopTheRest) {
    auto& scene = world.loadSceneFromText("t", R"({"objects": [
        {"name": "A", "components": {"Nonsense": {}, "Recorder": {"label": 5, "nope": 1}}},
        {"name": "B", "template": "Missing/Thing"},
        {"name": "C", "components": {"Recorder": {"label": "c"}}}
    ]})");
    // B names an unknown template and yields no object, while A is kept despite its faulty
    // components.
    EXPECT_EQ(scene.roots().size(), 2u);
    // The four faults are the unknown component, the number given as a label, the unknown field
    // and the unknown template.
    EXPECT_GE(world.resources().errors().size(), 4u);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "c.wake"), journal().end());
}

} // namespace
