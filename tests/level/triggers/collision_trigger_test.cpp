/*
 * Carries kinematic boxes in and out of a trigger volume and compares the events it raised, as one
 * ordered list, with the expected ones. The fixture's build loads a scene and settles it, its
 * moveTo carries a named body and steps the physics so contacts are reported, and the probe's take
 * hands over the strings gathered since the last take. Entry, exit, begin and stop are wired to
 * distinct strings, so each list shows the order of events as well as their number. A repeated
 * entry is fed straight to triggerEnter instead of coming from physics.
 */
#include "level/level_fixture.h"
#include "level/triggers/collision_trigger.h"

namespace level_test {
namespace {

using zubo::CollisionTrigger;

/// A trigger volume at the origin wired to the probe, and movers waiting at x = -5.
class CollisionTriggerTest : public LevelTest {
protected:
    CollisionTrigger* zone = nullptr;

    // The settings go in ahead of the event lists and bring no trailing comma; build adds one
    // unless they are empty, as JSON allows no stray comma. The zone is looked up after each load,
    // since a pointer from an earlier scene may be dead.
    void build(const std::string& settings, const std::string& movers) {
        load(R"({"name": "Zone", "components": {"BoxCollider": {"size": [2, 2], "isTrigger": true},
            "CollisionTrigger": {)" +
             settings + (settings.empty() ? "" : ", ") + R"(
                "m_onTriggerEnter": [{"target": "/Probe", "call": "Probe.Saw"}],
                "m_onTriggerExit": [{"target": "/Probe", "call": "Probe.Hit", "arg": "exit"}],
                "m_onBeginBeingOccupied": [{"target": "/Probe", "call": "Probe.Hit", "arg": "begin"}],
                "m_onStopBeingOccupied": [{"target": "/Probe", "call": "Probe.Hit", "arg": "stop"}]}}}, )" +
             movers);
        zone = find("Zone").component<CollisionTrigger>();
        steps();
    }
    // The extra text holds object fields, not components, and must begin with its own comma. A box
    // 0.5 wide at x = -5 ends at -4.75, well clear of the zone's edge at -1.
    static std::string mover(const std::string& name, const std::string& extra = "") {
        return R"({"name": ")" + name + R"(", "position": [-5, 0])" + extra +
               R"(, "components": {"Body": {"kind": "Kinematic"}, "BoxCollider": {"size": [0.5, 0.5]}}})";
    }
    void moveTo(const char* name, float x) {
        body(name).moveTo({x, 0});
        steps();
    }
};

TEST_F(CollisionTriggerTest, FiltersByLayerTagAndColliderOnEntryAndExit) {
    struct Case {
        const char* what;
        std::string settings;
        bool counts;
    };
    // The mover sits on layer 8, so its mask bit is 1 << 8 = 256; a mask of 1 holds layer 0 alone
    // and refuses it.
    const Case cases[] = {
        {"no filter", "", true},
        {"layer outside the mask", R"("approveLayers": 1)", false},
        {"layer inside the mask", R"("approveLayers": 256)", true},
        {"tag listed", R"("approveTags": ["Enemy", "Player"])", true},
        {"tag not listed", R"("approveTags": ["Enemy"])", false},
        {"another collider listed", R"("approveColliders": ["/Zone"])", false},
        {"this collider listed", R"("approveColliders": ["/Hero"])", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.settings, mover("Hero", R"(, "layer": 8, "tag": "Player")"));
        moveTo("Hero", 0);
        EXPECT_EQ(zone->occupied(), c.counts);
        moveTo("Hero", 5);
        // A refused collider must leave as silently as it came, so the exit has to pass the same
        // filter as the entry.
        EXPECT_EQ(probe->take(), c.counts ? (std::vector<std::string>{"begin", "saw Hero", "stop", "exit"})
                                          : std::vector<std::string>{});
        // Removes this case's Zone and Hero before the next build makes others with the same
        // names.
        world.unloadSceneAsync(world.activeScene());
        steps();
    }
}

TEST_F(CollisionTriggerTest, OccupiedEventsFireForTheFirstEntryAndTheLastExitOnly) {
    build("", mover("A") + ", " + mover("B"));
    moveTo("A", 0);
    moveTo("B", 0.5f);
    moveTo("A", 5);
    moveTo("B", 5);
    // A leaves while B is still inside, which gives a bare exit; B's leaving empties the zone and
    // puts stop ahead of its exit.
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"begin", "saw A", "saw B", "exit", "stop", "exit"}));
    EXPECT_FALSE(zone->occupied());

    // Reported twice without leaving: listed once, but each entry is announced.
    zone->triggerEnter(*find("A").component<engine::Collider>());
    zone->triggerEnter(*find("A").component<engine::Collider>());
    EXPECT_EQ(zone->colliders.size(), 1u);
    // The first call finds the zone empty and raises begin; the second finds it occupied and
    // raises the entry alone.
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"begin", "saw A", "saw A"}));
}

TEST_F(CollisionTriggerTest, JustOneColliderAdmitsTheNextOnlyAfterTheFirstLeft) {
    build(R"("m_JustOneColliderIsAllowed": true)", mover("A") + ", " + mover("B"));
    moveTo("A", 0);
    moveTo("B", 0.5f);
    EXPECT_EQ(zone->colliders.size(), 1u);
    moveTo("B", 5);
    // B was refused, not queued: neither its entry nor its exit shows up, and it has to come in
    // again once A is gone.
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"begin", "saw A"}));
    moveTo("A", 5);
    moveTo("B", 0);
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"stop", "exit", "begin", "saw B"}));
}

TEST_F(CollisionTriggerTest, ACollidersDestroyedInsideNoLongerOccupiesAndTheLastLiveExitStillStops) {
    build("", mover("A") + ", " + mover("B"));
    moveTo("A", 0);
    moveTo("B", 0);
    engine::destroy(&find("B"));
    steps();
    EXPECT_TRUE(zone->occupied());
    moveTo("A", 5);
    EXPECT_FALSE(zone->occupied());
    // One exit for two entries, because the destroyed B reports none. Stop still comes with A's
    // exit, so B must not count as an occupant.
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"begin", "saw A", "saw B", "stop", "exit"}));

    moveTo("A", 0);
    engine::destroy(&find("A"));
    steps();
    EXPECT_FALSE(zone->occupied()); // no exit comes for it, and none is raised
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"begin", "saw A"}));
}

TEST_F(CollisionTriggerTest, DisablingOnEntryKeepsTheColliderListedAndMissesItsExit) {
    build(R"("disableTriggerOnEnter": true)", mover("A"));
    moveTo("A", 0);
    EXPECT_FALSE(zone->enabled());
    moveTo("A", 5);
    // The disabled trigger doesn't hear the exit, so the collider stays on its list and the zone
    // reads as occupied with nothing inside.
    EXPECT_TRUE(zone->occupied());
    EXPECT_EQ(probe->take(), (std::vector<std::string>{"begin", "saw A"}));
}

} // namespace
} // namespace level_test
