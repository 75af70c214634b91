/*
 * Checks puzzle conditions and the checker that gathers them, mostly by comparing a journal of
 * events with the expected sequence, so the order of callbacks is part of what is tested. Scenes
 * are loaded from text, listeners are added afterwards, and conditions are then completed or
 * undone by direct calls or through other components. Several tests clear the journal between
 * steps so that a comparison sees only the latest one.
 */
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "level/touch/drop_slot.h"
#include "level/touch/droppable.h"
#include "puzzles/conditions/condition.h"
#include "puzzles/conditions/condition_checker.h"
#include "puzzles/conditions/condition_toggle.h"
#include "puzzles/conditions/electric_bird.h"
#include "puzzles/conditions/slot_content_condition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zubo;

namespace {

/// A puzzle of three conditions A, B, C under one checker, each event written into a journal.
class ConditionsTest : public ::testing::Test {
protected:
    engine::World world;
    std::vector<std::string> journal;
    ConditionChecker* checker = nullptr;
    Condition *a = nullptr, *b = nullptr, *c = nullptr;

    // The scene sets minCompleteTime to 0, so conditions may be completed straight after loading
    // and repeated at once. reopenOnUndo writes its flag out as false; otherwise the key is left
    // out and the component's own default holds.
    void build(bool ordered, bool reopenOnUndo = false) {
        std::string undo = reopenOnUndo ? R"(, "m_DisableCheckerCheckOnUncomplete": false)" : "";
        world.loadSceneFromText("puzzle",
                                R"({"objects": [{"name": "Puzzle", "components": {"ConditionChecker":
            {"orderDependent": )" + std::string(ordered ? "true" : "false") +
                                    R"(}}, "children": [
            {"name": "A", "components": {"Condition": {"minCompleteTime": 0)" +
                                    undo + R"(}}},
            {"name": "B", "components": {"Condition": {"minCompleteTime": 0)" +
                                    undo + R"(}}},
            {"name": "C", "components": {"Condition": {"minCompleteTime": 0)" +
                                    undo + R"(}}}]}]})");
        checker = world.findObject("Puzzle")->component<ConditionChecker>();
        auto* puzzle = world.findObject("Puzzle");
        a = puzzle->find("A")->component<Condition>();
        b = puzzle->find("B")->component<Condition>();
        c = puzzle->find("C")->component<Condition>();
        watch(*a, "A");
        watch(*b, "B");
        watch(*c, "C");
        checker->onComplete().add([this] { journal.push_back("done"); });
        checker->onUncomplete().add([this] { journal.push_back("undone"); });
        checker->onOrderReset().add([this] { journal.push_back("reset"); });
        checker->onOrderProgress().add(
            [this](float p) { journal.push_back("progress " + std::to_string(p)); });
    }
    void watch(Condition& condition, std::string name) {
        // The name is copied into the listeners, which outlive this call.
        condition.onComplete().add([this, name] { journal.push_back(name + " complete"); });
        condition.onUncomplete().add([this, name] { journal.push_back(name + " uncomplete"); });
        condition.onBlocked().add([this, name] { journal.push_back(name + " blocked"); });
    }
    void advanceRealTime(double seconds) {
        // Moves the host's clock and then runs a frame of the same length, so that real time and
        // world time advance together. The cast is unchecked and relies on the default world
        // running on a FakeHost.
        static_cast<engine::FakeHost&>(world.host()).advance(seconds);
        world.frame(seconds);
    }
};

TEST_F(ConditionsTest, OrderedPuzzleReportsProgressThenCompletes) {
    build(true);
    ASSERT_EQ(checker->conditions.size(), 3u);
    a->Complete();
    b->Complete();
    c->Complete();
    // The checker is told before a condition's own listeners, so its entry stands first. Progress
    // is the number done over three, and the last step raises done in place of a progress of 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"progress 0.333333", "A complete", "progress 0.666667",
                                                 "B complete", "done", "C complete"}));
    EXPECT_TRUE(checker->completed);
    // The index stays on the last condition and does not run on to 3.
    EXPECT_EQ(checker->orderIndex, 2);
}

TEST_F(ConditionsTest, OrderedPuzzleResetsOnAStepOutOfTurnOrARepeatedStep) {
    build(true);
    b->Complete();
    // A was due, so B is refused and does not complete; the reset follows the block.
    EXPECT_EQ(journal, (std::vector<std::string>{"B blocked", "reset"}));
    EXPECT_FALSE(a->completed() || b->completed() || c->completed());

    journal.clear();
    a->Complete();
    b->Complete();
    journal.clear();
    a->Complete(); // pulled twice: no longer due
    // With A and B done, C is due. The repeated step undoes both finished conditions before the
    // reset is raised, and no blocked event appears.
    EXPECT_EQ(journal, (std::vector<std::string>{"A uncomplete", "B uncomplete", "reset"}));
    EXPECT_FALSE(a->completed() || b->completed());
    EXPECT_EQ(checker->orderIndex, 0);
}

TEST_F(ConditionsTest, AnyOrderCompletesOnTheLastAndAgainOnEveryRepeat) {
    build(false, true);
    c->Complete();
    a->Complete();
    EXPECT_TRUE(journal.back() == "A complete");
    b->Complete();
    EXPECT_EQ(journal.back(), "B complete");
    EXPECT_EQ(journal[journal.size() - 2], "done");
    journal.clear();
    a->Complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"done", "A complete"}));
    journal.clear();
    b->Uncomplete();
    // Undoing runs the other way round from completing: the condition's own event comes first,
    // then the checker's.
    EXPECT_EQ(journal, (std::vector<std::string>{"B uncomplete", "undone"}));
    c->Uncomplete();
    EXPECT_EQ(journal.back(), "C uncomplete"); // the checker was already open
}

TEST_F(ConditionsTest, TimeGuardDropsQuickAttemptsAndIsRestartedByRefusedOnes) {
    build(true);
    a->minCompleteTime = 1;
    b->minCompleteTime = 1;
    a->Complete(); // within a second of start-up
    EXPECT_TRUE(journal.empty());
    advanceRealTime(1.0);
    a->Complete();
    advanceRealTime(0.5);
    journal.clear();
    // Half a second after the completed attempt the guard drops this one silently. A repeated step
    // would otherwise reset the ordered puzzle, as in the test above, so the empty journal shows
    // that the guard comes first.
    a->Complete();
    EXPECT_TRUE(journal.empty());

    advanceRealTime(1.0);
    c->minCompleteTime = 1;
    c->Complete(); // refused: not due, and it restarts c's window
    EXPECT_EQ(journal.front(), "C blocked");
    advanceRealTime(0.5);
    journal.clear();
    // Only half of the one-second window has passed since the refused attempt, so this one is
    // dropped without even a blocked event.
    c->Complete();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ConditionsTest, ClearConditionsEndsWithDestroyedEntries) {
    build(false);
    engine::destroy(&b->object());
    // The object of B is gone by now, so clearing has to get past a dead entry and still release A
    // and C.
    checker->ClearConditions();
    EXPECT_TRUE(checker->conditions.empty());
    EXPECT_EQ(a->conditionChecker(), nullptr);
    EXPECT_EQ(c->conditionChecker(), nullptr);
}

TEST_F(ConditionsTest, ToggleAndAnEmptyCheckerAndAnInactiveChecker) {
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so the previous one is put back right after loading,
    // before an assertion can leave the test.
    auto previous = engine::log::setSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "Empty", "components": {"ConditionChecker": {}}},
        {"name": "Lever", "components": {"Condition": {}, "ConditionToggle": {"condition": "."}}}]})");
    engine::log::setSink(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("The jigsaw is empty. Setup some slots."), std::string::npos);

    auto* lever = world.findObject("Lever");
    auto* condition = lever->component<Condition>();
    watch(*condition, "L");
    // The lever has no checker, so the toggle works on the condition alone.
    lever->component<ConditionToggle>()->Toggle();
    lever->component<ConditionToggle>()->Toggle();
    EXPECT_EQ(journal, (std::vector<std::string>{"L complete", "L uncomplete"}));
    EXPECT_FALSE(condition->completed());

    build(false);
    checker->object().setActive(false);
    a->Complete();
    b->Complete();
    c->Complete();
    EXPECT_FALSE(checker->completed);
}

TEST_F(ConditionsTest, ElectricBirdKeepsItsConditionsInStep) {
    world.loadSceneFromText("t", R"({"objects": [{"name": "Bird", "components": {
        "ElectricBird": {"perchCondition": "Perch", "birdCondition": "Bird", "flyingCondition": "Flying"}},
        "children": [{"name": "Perch", "components": {"Condition": {}}},
                     {"name": "Bird", "components": {"Condition": {}}},
                     {"name": "Flying", "components": {"Condition": {}}}]}]})");
    auto* bird = world.findObject("Bird")->component<ElectricBird>();
    int deactivations = 0;
    bird->onDeactivateFlying().add([&] { ++deactivations; });

    bird->ActivateFlying();
    EXPECT_TRUE(bird->flyingCondition->completed());
    world.runFrames(60);
    bird->ActivateFlying(); // still flying: nothing
    world.runFrames(70);
    // 130 frames have run since the first call. Had the second call restarted the flight, only 70
    // would have counted; the single deactivation shows that one flight ended.
    EXPECT_FALSE(bird->flyingCondition->completed());
    EXPECT_EQ(deactivations, 1);

    bird->perchCondition->Complete();
    bird->ActivateFlying();
    EXPECT_TRUE(bird->birdCondition->completed());
    // With the perch condition complete, the same wait no longer ends the flight: flying stays
    // complete and the count stays at 1.
    world.runFrames(130);
    EXPECT_TRUE(bird->flyingCondition->completed());
    EXPECT_EQ(deactivations, 1);
}

TEST_F(ConditionsTest, ASlotConditionCompletesOnlyWithItsPieceInTheSlot) {
    // Filling Slot calls checkComplete on Piece through the event wiring in the scene. Gap names a
    // slot but no piece.
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "Right", "components": {"Droppable": {}}},
        {"name": "Wrong", "components": {"Droppable": {}}},
        {"name": "Slot", "components": {"DropSlot": {"onFilled": [
            {"target": "/Puzzle/Piece", "call": "SlotContentCondition.checkComplete"}]}}},
        {"name": "Hole", "components": {"DropSlot": {}}},
        {"name": "Puzzle", "components": {"ConditionChecker": {}}, "children": [
            {"name": "Piece", "components": {"SlotContentCondition": {
                "m_DropSlot": "/Slot", "m_CorrectDroppable": "/Right"}}},
            {"name": "Gap", "components": {"SlotContentCondition": {"m_DropSlot": "/Hole"}}}]}]})");
    checker = world.findObject("Puzzle")->component<ConditionChecker>();
    checker->onComplete().add([this] { journal.push_back("done"); });
    auto* piece = world.findObject("Puzzle")->find("Piece")->component<SlotContentCondition>();
    auto* gap = world.findObject("Puzzle")->find("Gap")->component<SlotContentCondition>();
    ASSERT_EQ(checker->conditions.size(), 2u);
    watch(*piece, "P");
    watch(*gap, "G");
    auto& slot = *world.findObject("Slot")->component<DropSlot>();

    // The piece is put in the slot before the event is raised, because the condition compares the
    // slot's content when it is called.
    slot.filledDroppable = world.findObject("Wrong")->component<Droppable>();
    slot.onFilled.raise();
    EXPECT_TRUE(journal.empty()) << "a wrong piece raises nothing, not even blocked";
    // No piece is expected and none is in the slot, so the two match and Gap may complete.
    gap->Complete(); // an empty slot where no piece is named
    slot.filledDroppable = world.findObject("Right")->component<Droppable>();
    slot.onFilled.raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"G complete", "done", "P complete"}));
    EXPECT_TRUE(piece->completed());
}

} // namespace
