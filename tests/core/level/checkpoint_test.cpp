/*
 * Follows checkpoints from the hero's entry to what comes of it: the analytics event, the respawn
 * point and the look on screen. Entries are made by calling the trigger handler directly, so no
 * test has to walk the hero there. A recorder takes the place of the analytics service and keeps
 * what it is sent.
 */
#include "../scene/level_fixture.h"

#include "core/level/checkpoint_renderer.h"
#include "engine/render/renderer.h"
#include "services/analytics/analytics_service.h"

#include <cmath>

namespace flow_test {
namespace {

/// Keeps the names of the custom events.
class AnalyticsRecorder : public zubo::AnalyticsService {
public:
    // Filled together with the parameters, so the same index in both lists belongs to one event;
    // clear both or neither.
    std::vector<std::string> events;
    std::vector<zubo::AnalyticsParameters> parameters;
    void enableDeviceStatistics(bool) override {}
    bool isFirstRun() override { return false; }
    void customEvent(const std::string& name, const zubo::AnalyticsParameters& p) override {
        events.push_back(name);
        parameters.push_back(p);
    }
    void levelComplete(const std::string&) override {}
    void achievementUnlocked(const std::string&) override {}
    void cutsceneStart(const std::string&) override {}
    void cutsceneSkip(const std::string&) override {}
};

class CheckpointTest : public LevelTest {
protected:
    // Member initialisers run before this body, so the recorder already exists although it is
    // declared further down. It is in place before a test starts the level.
    CheckpointTest() { zubo::AnalyticsService::use(recorder); }
    // An index into the root's live list: destroying a checkpoint shifts those after it.
    Checkpoint& checkpoint(size_t i) { return *root->_checkpoints[i]; }
    // Needs the hero, so the level must have been started.
    void enter(Checkpoint& c) { c.triggerEnter(*hero->trigger); }

    std::shared_ptr<AnalyticsRecorder> recorder = std::make_shared<AnalyticsRecorder>();
};

TEST_F(CheckpointTest, EachCheckpointReportsItsTimeAndDeathsOnceALevelLoadAfterTheFirstSpawn) {
    start();
    frames(2);
    // While the spawn's iris opens, an entry reports nothing.
    enter(checkpoint(1));
    EXPECT_TRUE(recorder->events.empty());
    frames(40, 0.02);

    // He stands in the first checkpoint, which reports once the iris has opened.
    EXPECT_EQ(recorder->events, std::vector<std::string>{"completedCheckpoint Meadow Meadow1"});
    recorder->events.clear();
    recorder->parameters.clear();

    // Two deaths are counted towards the next report, which carries them and sets the counter back
    // to 0. The second entry below must add no event.
    zubo::AnalyticsManager::AddDeath();
    zubo::AnalyticsManager::AddDeath();
    enter(checkpoint(1));
    enter(checkpoint(1));
    ASSERT_EQ(recorder->events, std::vector<std::string>{"completedCheckpoint Meadow Meadow2"});
    EXPECT_EQ(std::get<int32_t>(recorder->parameters[0].at("deaths")), 2);
    EXPECT_EQ(zubo::AnalyticsManager::deaths(), 0);
    // Going back to a checkpoint that has reported neither reports again nor moves the respawn
    // point back.
    enter(checkpoint(0));
    EXPECT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(SceneManager::respawnCheckpoint(), &checkpoint(1));
}

TEST_F(CheckpointTest, ADestroyedCheckpointLeavesItsRootAndOneWithoutARecordIsPassedOver) {
    start();
    frames(40, 0.02);
    size_t registered = root->_checkpoints.size();
    Checkpoint& first = checkpoint(0);
    // The record is fetched while its checkpoint still exists; it serves afterwards as the key
    // that must find nothing.
    zubo::CheckpointAsset* second = checkpoint(1).CheckpointAsset();
    engine::destroy(&checkpoint(1).object());
    frames(1);
    // A part streamed in again brings new checkpoints; the gone one must not be found before them.
    EXPECT_EQ(root->_checkpoints.size(), registered - 1);
    EXPECT_EQ(SceneManager::GetCheckpoint(second), nullptr);

    // A checkpoint without a record logs its fault, still registers and hears the hero, and is never
    // chosen to respawn at.
    auto& bare = world.create("Bare", root->object()).add<Checkpoint>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("has no checkpoint record"), std::string::npos) << errors[0];
    errors.clear();
    // One checkpoint went and the bare one came, so the number is the same as at the start.
    EXPECT_EQ(root->_checkpoints.size(), registered);
    int entries = 0;
    bare.onEnter().add([&](Checkpoint*) { ++entries; });
    enter(bare);
    EXPECT_EQ(entries, 1);
    // The bare checkpoint's record is null as well, so simply matching records against this null
    // would choose it. The choice must fall on the first checkpoint that has one.
    SceneManager::setRespawnCheckpointAsset(nullptr);
    EXPECT_EQ(SceneManager::respawnCheckpoint(), &first);
}

TEST_F(CheckpointTest, TheRendererTurnsAndFadesInWhenTriggered) {
    root->object().setActive(true);
    engine::Object& look = world.create("Look", checkpoint(1).object());
    // Kept inactive while the parts are wired up, so that the renderer has all its references when
    // the object is switched on and it sets its starting look.
    look.setActive(false);
    engine::Object& graphics = world.create("Graphics", look);
    engine::Object& unlocked = world.create("Unlocked", look);
    engine::Object& locked = world.create("Locked", look);
    auto& svg = graphics.add<engine::SpriteRenderer>();
    auto& renderer = look.add<zubo::CheckpointRenderer>();
    renderer.checkpoint = &checkpoint(1);
    renderer.graphicsTrasform = &graphics;
    renderer.graphicsUnlocked = &unlocked;
    renderer.graphicsLocked = &locked;
    renderer.svg = &svg;
    renderer.endRotation = 90;
    look.setActive(true);

    auto angle = [&] { return graphics.transform().localEulerAngles().z; };
    // Compares modulo a full turn, because the same angle may be read as 180 or -180: their
    // difference of 360 leaves a remainder of 0.
    auto sameAngle = [](float a, float b) { return std::abs(std::remainder(a - b, 360.0f)) < 0.01f; };
    EXPECT_FALSE(unlocked.activeSelf());
    EXPECT_FALSE(locked.activeSelf());
    EXPECT_EQ(svg.colour.a, 0);
    EXPECT_TRUE(sameAngle(angle(), -180));
    // Without a trigger, time alone must not start the turn.
    frames(10);
    EXPECT_TRUE(sameAngle(angle(), -180));

    renderer.Trigger();
    // The unlocked look appears within the call itself, while the fade and the turn need the
    // frames that follow.
    EXPECT_TRUE(unlocked.activeSelf());
    frames(40);
    EXPECT_FLOAT_EQ(svg.colour.a, 1);
    EXPECT_TRUE(sameAngle(angle(), 90));

    // In the challenge the unlocked look stays off.
    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    // Switched off by hand, since the first trigger left it on and the check below would otherwise
    // prove nothing.
    unlocked.setActive(false);
    renderer.Trigger();
    EXPECT_FALSE(unlocked.activeSelf());
}

} // namespace
} // namespace flow_test
