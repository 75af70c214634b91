/*
 * Loads small logic components from scene text into a bare world and checks what they call, and in
 * which frame. Their events are wired by name to a Listener, whose operations append strings to
 * one journal shared by the whole file, so it is emptied before each test. Counters and value
 * checks answer within the call, while chains and self-connecting inputs go on over the frames the
 * test runs.
 */
#include "engine/scene/world.h"
#include "level/triggers/check_value_on_call.h"
#include "level/triggers/counter.h"
#include "level/triggers/dynamic_connector_input.h"
#include "level/triggers/dynamic_connector_output.h"
#include "level/triggers/events_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zubo;

namespace {

/// Writes each call into a journal, with the frame it came in.
std::vector<std::string>& journal() {
    // Kept outside the Listener because the scene text creates that component and the tests hold
    // no pointer to it.
    static std::vector<std::string> j;
    return j;
}

class Listener : public engine::Component {
public:
    // The frame number after the @ lets a test check when a call came as well as that it came.
    void Hit(std::string what) { journal().push_back(what + "@" + std::to_string(time().frameCount)); }
    void Value(float v) { journal().push_back("value " + std::to_string(v)); }
    void Got(engine::Object* o) { journal().push_back("got " + (o ? o->name() : std::string("none"))); }
};

ENGINE_TYPE(Listener, engine::Component) {
    type.operation("Hit", &Listener::Hit);
    type.operation("Value", &Listener::Value);
    type.operation("Got", &Listener::Got);
}

class EventLogicTest : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    engine::World world;

    // Takes the inside of the Logic object's components braces, without the braces themselves. The
    // Listener's object stands in the same scene so that /Listener resolves.
    template <class T> T* load(const std::string& components) {
        world.loadSceneFromText("t", R"({"objects": [{"name": "Listener", "components": {"Listener": {}}},
            {"name": "Logic", "components": {)" +
                                         components + "}}]}");
        return world.findObject("Logic")->component<T>();
    }
};

TEST_F(EventLogicTest, CounterFiresOnceAtTheLimitUntilReset) {
    auto* counter =
        load<Counter>(R"("Counter": {"m_onComplete": [{"target": "/Listener", "call": "Listener.Hit",
        "arg": "full"}]})");
    counter->Increment();
    counter->Increment();
    EXPECT_TRUE(journal().empty());
    // No limit is given in the text, so the component's own default applies: the third increment
    // fires and the fourth adds nothing.
    counter->Increment();
    counter->Increment();
    EXPECT_EQ(journal().size(), 1u);
    counter->Reset();
    counter->Decrement();
    // Reset left the count at 0, and Decrement doesn't take it below that.
    EXPECT_EQ(counter->counter, 0);
    // Jumps past the limit instead of landing on it and still fires, as Reset had armed the
    // counter again.
    counter->SetCounter(5);
    EXPECT_EQ(journal().size(), 2u);
}

TEST_F(EventLogicTest, CheckValueOnCallPassesStrictlyAndBlocks) {
    auto* check = load<CheckValueOnCall>(R"("CheckValueOnCall": {"m_CheckNumber": 2,
        "m_CheckMethod": "VALUE_IS_LOWER_THAN_CHECK_NUMBER", "m_BlockAfterCall": true,
        "m_onValidCall": [{"target": "/Listener", "call": "Listener.Value"}]})");
    // 2 is not lower than 2, so the call fails. A failed call doesn't block either, or the 1.9
    // that follows would be refused.
    check->call(2);
    EXPECT_TRUE(journal().empty());
    check->call(1.9f);
    check->call(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"value 1.900000"}));
    check->unblock();
    check->call(1);
    EXPECT_EQ(journal().size(), 2u);
    check->m_CheckMethod = CheckValueOnCall::CheckMethod::NONE;
    // Unblocked first, so that the silence after the next call can come from NONE alone and not
    // from a leftover block.
    check->unblock();
    check->call(-5);
    EXPECT_EQ(journal().size(), 2u);
}

// Four entries of which three fire. The null one is skipped without costing a frame: with a in
// frame 1, b comes in frame 2.
constexpr const char* chainOfThree = R"("EventsTrigger": {"events": [
    {"m_onTrigger": [{"target": "/Listener", "call": "Listener.Hit", "arg": "a"}]},
    null,
    {"m_onTrigger": [{"target": "/Listener", "call": "Listener.Hit", "arg": "b"}]},
    {"delay": 1, "m_onTrigger": [{"target": "/Listener", "call": "Listener.Hit", "arg": "c"}]}]})";

TEST_F(EventLogicTest, ChainFiresAtOnceThenEachFrameThenAfterItsDelay) {
    auto* chain = load<EventsTrigger>(chainOfThree);
    // Moves the clock off frame 0, so the stamp a@1 shows that Trigger fired the first entry
    // within the call itself.
    world.runFrames(1);
    chain->Trigger();
    EXPECT_EQ(journal(), (std::vector<std::string>{"a@1"}));
    world.runFrames(1);
    EXPECT_EQ(journal().back(), "b@2");
    // Frame 2 + 59 = 61, which is 59/60 s after b, so c's delay of one second can't be over yet.
    world.runFrames(59);
    EXPECT_EQ(journal().size(), 2u);
    world.runFrames(3); // 1 s after the frame that followed b, give or take the clock's rounding
    EXPECT_TRUE(journal().back() == "c@63" || journal().back() == "c@64") << journal().back();
    world.runFrames(3);
    EXPECT_FALSE(chain->lastRoutine);
}

TEST_F(EventLogicTest, RestartPauseAndDeactivate) {
    auto* chain = load<EventsTrigger>(chainOfThree);
    chain->Trigger();
    world.runFrames(10); // waiting on c's delay
    chain->Trigger();    // the old run's c never fires
    world.runFrames(1);
    chain->Pause(true);
    // Longer than c's delay, which runs out during the pause. c is held back, then fires in the
    // first frame after release: 11 + 100 + 1 = 112.
    world.runFrames(100);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a@0", "b@1", "a@10", "b@11"}));
    chain->Pause(false);
    world.runFrames(1);
    EXPECT_EQ(journal().back(), "c@112");

    journal().clear();
    chain->Trigger();
    // a has already fired inside Trigger. The 120 frames that follow would be enough for both b
    // and c, had the run survived.
    chain->Deactivate();
    world.runFrames(120);
    EXPECT_EQ(journal().size(), 1u);
}

TEST_F(EventLogicTest, LoopingChainOfEmptyEntriesWaitsAFrameEachRun) {
    auto* chain = load<EventsTrigger>(R"("EventsTrigger": {"loop": true, "triggerOnAwake": true,
        "events": [null, null]})");
    world.runFrames(5); // an endless restart within one frame would hang here
    EXPECT_TRUE(chain->m_Awaked);
    // Nobody called Trigger: triggerOnAwake started the run, and a looping chain keeps its
    // routine.
    EXPECT_TRUE(chain->lastRoutine);
}

// Ids are compared with case, so door doesn't match Door. A successful connection disables the
// input, and the output too, yet a disabled output still serves Manual when it asks by hand.
TEST_F(EventLogicTest, ConnectorFindsItsOutputByIdOnceAndOutputsServeSeveralInputs) {
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "Listener", "components": {"Listener": {}}},
        {"name": "Out", "components": {"DynamicConnectorOutput": {"m_Id": "door",
            "m_Reciever": [{"target": "/Listener", "call": "Listener.Got"}]}}},
        {"name": "Wrong", "components": {"DynamicConnectorOutput": {"m_Id": "Door"}}},
        {"name": "Key", "components": {"DynamicConnectorInput": {"m_ConnectionPoint": "ON_START",
            "m_OutputId": "door", "m_Parameter": "/Key"}}},
        {"name": "Later", "components": {"DynamicConnectorInput": {"m_ConnectionPoint": "ON_UPDATE",
            "m_OutputId": "late"}}},
        {"name": "Manual", "components": {"DynamicConnectorInput": {"m_OutputId": "door"}}}]})");
    world.runFrames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"got Key"}));
    auto* out = world.findObject("Out")->component<DynamicConnectorOutput>();
    EXPECT_FALSE(out->enabled());
    EXPECT_FALSE(world.findObject("Key")->component<DynamicConnectorInput>()->enabled());

    auto* manual = world.findObject("Manual")->component<DynamicConnectorInput>();
    manual->tryConnect();
    EXPECT_EQ(journal().size(), 2u);
    // Switched on again so that a second connection would show, either by disabling the input or
    // by a new journal entry.
    manual->setEnabled(true);
    manual->tryConnect(); // already connected: does nothing, not even disable itself
    EXPECT_TRUE(manual->enabled());
    EXPECT_EQ(journal().size(), 2u);

    auto* later = world.findObject("Later")->component<DynamicConnectorInput>();
    // With no output called late, the input stays enabled and goes on looking each frame.
    world.runFrames(3);
    EXPECT_TRUE(later->enabled());
    world.findObject("Wrong")->component<DynamicConnectorOutput>()->m_Id = "late";
    world.runFrames(1);
    EXPECT_FALSE(later->enabled());
    // This entry is Manual's, which has no m_Parameter. Wrong lists no receivers, so Later's
    // connection shows in its disabling and not in the journal.
    EXPECT_EQ(journal().back(), "got none");
}

} // namespace
