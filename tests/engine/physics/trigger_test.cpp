/*
 * Puts boxes in a small physics world, steps it, and compares the trigger messages logged on each
 * side with an exact expected list. logOn() gives an object's log, and take() hands over the lines
 * gathered so far and empties it, so each check sees only what came since the last one. Messages
 * arise during step(), except for an exit sent by hand. The tests therefore alternate between
 * changing the scene, stepping and taking, and that order is part of what they check.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, FireBetweenEveryKindOfBody) {
    struct Case {
        const char* what;
        std::optional<BodyKind> zone; // the trigger; no body means a collider alone
        BodyKind mover;
        bool moverIsTrigger;
    };
    const Case cases[] = {
        {"kinematic into a collider alone", std::nullopt, BodyKind::Kinematic, false},
        {"kinematic into a static body", BodyKind::Static, BodyKind::Kinematic, false},
        {"kinematic into kinematic", BodyKind::Kinematic, BodyKind::Kinematic, false},
        {"dynamic into a collider alone", std::nullopt, BodyKind::Dynamic, false},
        {"trigger into trigger, both kinematic", BodyKind::Kinematic, BodyKind::Kinematic, true},
        {"static body moved by code into a collider alone", std::nullopt, BodyKind::Static, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& zone = box("Zone", {0, 0}, {2, 2}, c.zone, true);
        Object& mover = box("Mover", {-5, 0}, {1, 1}, c.mover, c.moverIsTrigger);
        ContactLog& seen = logOn(zone);
        ContactLog& felt = logOn(mover);
        step();
        // Five units away the two boxes are apart, so the first step must report nothing.
        EXPECT_TRUE(seen.take().empty());
        // The zone spans -1..1 and the mover is one wide, so they overlap while x is between -1.5
        // and 1.5. The four stops give nothing at -2, an enter at 0, a stay at 0.2 and an exit at
        // 4.
        for (float x : {-2.0f, 0.0f, 0.2f, 4.0f}) {
            if (c.mover == BodyKind::Static)
                mover.transform().setPosition2D({x, 0});
            else
                bodyOf(mover).moveTo({x, 0});
            step();
        }
        EXPECT_EQ(seen.take(), (std::vector<std::string>{"enter Mover", "stay Mover", "exit Mover"}));
        EXPECT_EQ(felt.take(), (std::vector<std::string>{"enter Zone", "stay Zone", "exit Zone"}));
        // The next case puts its own zone on the same spot, so a zone or mover left behind would
        // add messages to its logs.
        destroyImmediate(&zone);
        destroyImmediate(&mover);
    }
}

TEST_F(TriggerTest, DeactivationIsSilentAndReactivationEntersAfresh) {
    Object& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
    Object& hero = box("Hero", {0, 0}, {1, 1}, BodyKind::Kinematic);
    ContactLog& seen = logOn(zone);
    // The boxes overlap from the start: the first of the three steps enters, the other two stay.
    step(3);
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"enter Hero", "stay Hero", "stay Hero"}));

    hero.setActive(false);
    step(2);
    EXPECT_TRUE(seen.take().empty()) << "no exit for a deactivated collider";
    hero.setActive(true);
    EXPECT_TRUE(seen.take().empty()) << "entries come with a step only";
    // The pair was forgotten while the hero was inactive, so this step reports an enter and not a
    // stay.
    step();
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"enter Hero"}));

    // Switched off and on again between two steps, it keeps its stays.
    colliderOf(hero).setEnabled(false);
    colliderOf(hero).setEnabled(true);
    step();
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"stay Hero"}));

    // The exit arrives at once, without a step. It also ends the pair, so the next step finds the
    // overlap new and enters again.
    physics().sendTriggerExit(colliderOf(zone), colliderOf(hero));
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"exit Hero"}));
    step();
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"enter Hero"})) << "still inside: a fresh enter";

    destroyImmediate(&hero);
    step();
    EXPECT_TRUE(seen.take().empty()) << "no exit for a destroyed collider";
}

TEST_F(TriggerTest, ATeleportOrActivationIntoAZoneEntersAtTheNextStep) {
    Object& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
    ContactLog& seen = logOn(zone);
    Object& hero = box("Hero", {10, 0}, {1, 1}, BodyKind::Dynamic);
    step();
    // Neither the jump into the zone nor the creation of a box inside it reports anything by
    // itself; both overlaps are found by the next step.
    bodyOf(hero).setPosition({0, 0});
    Object& late = box("Late", {0.5f, 0}, {1, 1}, std::nullopt);
    EXPECT_TRUE(seen.take().empty());
    step();
    auto events = seen.take();
    // The order of two entries within one step is not part of the contract, so they are sorted
    // before comparing.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"enter Hero", "enter Late"}));
    (void)late;
}

TEST_F(TriggerTest, EventsReachTheBodysObjectAndDisabledListenersToo) {
    Object& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
    Object& hero = world.create("Hero");
    hero.add<Body>().setKind(BodyKind::Kinematic);
    // The collider sits on a child without a body of its own and belongs to the body of its
    // parent. One overlap is therefore told to both objects.
    Object& sensor = world.create("KillZone", hero);
    sensor.add<CircleCollider>().isTrigger = true;
    sensor.component<CircleCollider>()->rebuild();
    ContactLog& onHero = logOn(hero);
    onHero.setEnabled(false);
    ContactLog& onSensor = logOn(sensor);
    EXPECT_EQ(colliderOf(sensor).body(), hero.component<Body>());
    step();
    EXPECT_EQ(onHero.take(), (std::vector<std::string>{"enter Zone"}));
    EXPECT_EQ(onSensor.take(), (std::vector<std::string>{"enter Zone"}));
    EXPECT_EQ(colliderOf(zone).body(), nullptr) << "a collider alone has no body, not a stand-in";
}

TEST_F(TriggerTest, HandlersMayDestroyWhatTheyTouch) {
    // One step brings the mover into two zones; the first to hear of it destroys the mover, so the second
    // zone's news about it is dropped.
    Object& first = box("First", {-1.2f, 0}, {2, 2}, std::nullopt, true);
    Object& second = box("Second", {1.2f, 0}, {2, 2}, std::nullopt, true);
    Object& mover = box("Mover", {0, 0}, {1, 1}, BodyKind::Dynamic);
    int entries = 0;
    // Runs while the messages of the step are still being delivered, so the mover vanishes with
    // news about it pending.
    auto destroyIt = [&](Collider& other) {
        ++entries;
        destroyImmediate(&other.object());
    };
    logOn(first).onEnter = destroyIt;
    logOn(second).onEnter = destroyIt;
    step();
    EXPECT_EQ(entries, 1);
    step(2);
    // Which zone hears first is left open, so the two logs are added up: one enter in all, and no
    // exit for the destroyed mover.
    EXPECT_EQ(logOn(first).take().size() + logOn(second).take().size(), 1u);
    (void)mover;
}

} // namespace
} // namespace physics_test
