/*
 * Follows a death from the hazard to the hero's return, and checks the triggers that move or push
 * him. In play the way is collider, CollisionTrigger, KillCharacter.Kill, death, respawn at the
 * checkpoint, then an iris after which input and pace come back; most tests call Kill directly to
 * choose the moment. Results are read from the hero and from the static state of SaveManager and
 * AnalyticsManager. Time must be stepped with this fixture's own frame, frames and run.
 */
#include "level/hero_level_fixture.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/level/checkpoint.h"
#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/host/host.h"
#include "hero/states/death_behaviour.h"
#include "level/hazards/damage_trigger.h"
#include "level/hazards/kill_character.h"
#include "level/hazards/reparent_trigger.h"
#include "level/hazards/teleport_trigger.h"
#include "level/triggers/collision_trigger.h"
#include "services/analytics/analytics_manager.h"
#include "services/screenshot/screenshot.h"

namespace camera_test {
namespace {

using zubo::AnalyticsManager;
using zubo::CollisionTrigger;
using zubo::KillCharacter;
using zubo::SaveManager;

/// A level root, ground, the level's first checkpoint at x = -3 and a hazard at x = 1.5 that kills whoever
/// of the hero's kill zone enters it; Zubo from his template at the origin, and the camera rig.
class KillCharacterTest : public HeroLevelFixture {
protected:
    // Points into the loaded "level" scene and is set by SetUp once the hero has been placed.
    KillCharacter* hazard = nullptr;
    /// The achievements the slot holds, in the order they were first reported.
    const std::vector<std::string>& reported() const { return SaveManager::GetAchievements(); }

    void SetUp() override {
        CameraFixture::SetUp();
        installAnimation(*world);
        world->module<Physics>().setGravity({0, -9.81f});
        world->loadSceneFromText("level", R"({"objects": [
            {"name": "Root", "components": {"SceneManager": {}}},
            {"name": "Ground", "layer": "Ground", "position": [0, -0.5],
             "components": {"BoxCollider": {"size": [40, 1]}}},
            {"name": "Hazard", "layer": "Triggers", "position": [1.5, 0.5], "components": {
                "BoxCollider": {"size": [0.5, 1], "isTrigger": true},
                "KillCharacter": {},
                "CollisionTrigger": {"m_onTriggerEnter": [{"target": "/Hazard", "call": "KillCharacter.Kill"}]}}}
        ]})");
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with a null hero or hazard.
        ASSERT_TRUE(placeCheckpointAndHero("hazards"));
        Object& h = *world->findObject("Hazard");
        hazard = h.component<KillCharacter>();
        // Filled in code and not in the scene text, because the kill zone exists only once the
        // hero has been instantiated.
        h.component<CollisionTrigger>()->approveColliders = {engine::Ref<Collider>(hero->killZone.get())};
    }

    /// The irises run on real time: the fake host's clock goes with the frames.
    void frame(double seconds = 1.0 / 60) {
        // The host's clock moves first and by the same amount, so real time and world time agree
        // inside the frame. The cast requires the world to run on a FakeHost.
        static_cast<engine::FakeHost&>(world->host()).advance(seconds);
        world->frame(seconds);
    }
    void frames(int n) {
        // Declared again so that the loop calls the frame above, which also moves the host's
        // clock.
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Rounds to the nearest whole frame: run(0.25f) is 15 frames, run(0.75f) is 45.
    void run(float seconds) { frames(int(seconds * 60 + 0.5f)); }
    // The checkpoint stands at x = -3, so x + 3 is the signed distance from it. Height is not
    // compared.
    bool atCheckpoint() const { return std::abs(hero->position().x + 3) < 0.05f; }
    /// Runs frames until the hero stands at the checkpoint again; false if he is not there within `seconds`.
    bool runUntilRespawned(float seconds) {
        // Runs no frame when he already stands there, so a caller must make sure he is elsewhere
        // or the result says nothing about a new respawn.
        for (int i = 0; i < int(seconds * 60) && !atCheckpoint(); ++i)
            frame();
        return atCheckpoint();
    }
};

TEST_F(KillCharacterTest, WalkingIntoAHazardKillsOnceAndRespawnsAtTheCheckpointWithInputBackAfterTheIris) {
    frames(5);
    ASSERT_TRUE(hero->inputControled());
    key(SDL_SCANCODE_D, true);
    // Up to three seconds of walking toward the hazard, whose near face is at 1.5 - 0.25 = 1.25.
    // The loop stops at the first death, before the respawn moves him.
    for (int i = 0; i < 180 && AnalyticsManager::deaths() == 0; ++i)
        frame();
    key(SDL_SCANCODE_D, false);
    ASSERT_EQ(AnalyticsManager::deaths(), 1) << "he never reached the hazard";
    EXPECT_GT(hero->position().x, 0.5f);

    ASSERT_TRUE(runUntilRespawned(5));
    // Placed, but silenced and slowed until the iris has opened on him.
    EXPECT_FALSE(hero->inputControled());
    EXPECT_FLOAT_EQ(hero->timeScale, zubo::DeathBehaviour::dyingTimeScale);
    // 15 frames after the respawn the iris is still opening; after 30 more, 0.75 s in all, he must
    // have control again.
    run(0.25f);
    EXPECT_FALSE(hero->inputControled());
    run(0.5f);
    EXPECT_TRUE(hero->inputControled());
    EXPECT_FLOAT_EQ(hero->timeScale, 1);
    EXPECT_TRUE(atCheckpoint());

    // One more second shows that the same contact does not kill him a second time.
    run(1);
    EXPECT_EQ(AnalyticsManager::deaths(), 1);
    EXPECT_EQ(SaveManager::data().stats.deaths, 1);
    EXPECT_TRUE(reported().empty());
}

// The second death begins while the hero is still slowed and silenced. If it took that state as
// the one to restore, he would stay slow and without input for good.
TEST_F(KillCharacterTest, ADeathDuringTheOpeningIrisStillGivesBackThePaceAndInputOfBeforeTheFirst) {
    frames(5);
    hazard->Kill(hero);
    ASSERT_TRUE(runUntilRespawned(5));
    run(0.25f);
    ASSERT_FALSE(hero->inputControled());
    // Killed again while the first restore still waits for its iris.
    hazard->Kill(hero);
    frames(2);
    // He already stands at the checkpoint, so without this move runUntilRespawned would return at
    // once and prove nothing.
    hero->Teleport({1, 0.001f});
    ASSERT_TRUE(runUntilRespawned(5));
    run(0.75f);
    EXPECT_TRUE(hero->inputControled());
    EXPECT_FLOAT_EQ(hero->timeScale, 1);
    EXPECT_EQ(AnalyticsManager::deaths(), 2);
}

TEST_F(KillCharacterTest,
       DeathCountsReportTheirAchievementFromTheEleventhHundredAndFirstAndThousandAndFirst) {
    frames(5);
    // Kill counts before it reports: 9 becomes 10 and gives nothing, the next makes 11 and gives
    // the first achievement.
    SaveManager::data().stats.deaths = 9;
    hazard->Kill(hero);
    EXPECT_TRUE(reported().empty()) << "the tenth death";
    // A second kill in the same step counts, but starts no second death.
    hazard->Kill(hero);
    EXPECT_EQ(reported(), std::vector<std::string>{"com.plomvard.zubo2.resurected"});
    // The save's total goes on from the 9 set above, while the analytics count holds just the two
    // kills made here.
    EXPECT_EQ(SaveManager::data().stats.deaths, 11);
    EXPECT_EQ(AnalyticsManager::deaths(), 2);

    SaveManager::data().stats.deaths = 100;
    hazard->Kill(hero);
    EXPECT_EQ(reported().back(), "com.plomvard.zubo2.ressurectionroutine");
    // 5001 is far beyond the last threshold, so a count that jumps past it still reports. The list
    // then holds three entries, so no earlier achievement was added twice.
    SaveManager::data().stats.deaths = 5000;
    hazard->Kill(hero);
    EXPECT_EQ(reported().back(), "com.plomvard.zubo2.revenant");
    EXPECT_EQ(reported().size(), 3u);

    // One death plays, and one respawn comes of it.
    ASSERT_TRUE(runUntilRespawned(5));
    run(0.75f);
    EXPECT_TRUE(hero->inputControled());
    EXPECT_EQ(AnalyticsManager::deaths(), 4);
}

TEST_F(KillCharacterTest, InTheChallengeEveryKillTakesAPictureAndReplaysTheDeathThenTheDeathScreenOpens) {
    // Set before the kill, since the game type decides between a respawn and the death screen.
    zubo::SceneManager::gameType = zubo::SceneManager::GameType::CHALLENGE;
    frames(5);
    hazard->Kill(hero);
    EXPECT_NE(zubo::Screenshot::texture(), nullptr);
    frame();
    // The picture is there as soon as Kill returns, but the death starts some frames later, so one
    // frame on he still has input and after three more he has lost it.
    EXPECT_TRUE(hero->inputControled()) << "the death waits for the picture";
    frames(3);
    EXPECT_FALSE(hero->inputControled());
    hazard->Kill(hero);
    // Three seconds in which a normal game would have respawned him; here he stays where he died
    // and the second kill is only counted.
    run(3);
    EXPECT_EQ(AnalyticsManager::deaths(), 2);
    EXPECT_FALSE(atCheckpoint());
    EXPECT_FALSE(hero->inputControled());
    EXPECT_EQ(zubo::CanvasSwitcher::currentScreen.get(), "DEATHSCREEN");
}

TEST_F(KillCharacterTest, ABodyThatIsNotTheHeroIsIgnored) {
    Object& crate = world->create("Crate");
    crate.add<Body>();
    auto& box = crate.add<BoxCollider>();
    Object& loose = world->create("Loose");
    auto& bodiless = loose.add<BoxCollider>();
    hazard->Kill(&box);
    hazard->Kill(&bodiless);
    // The cast picks the collider overload; a bare nullptr could also mean the one that takes the
    // hero.
    hazard->Kill(static_cast<Collider*>(nullptr));
    frames(2);
    EXPECT_EQ(AnalyticsManager::deaths(), 0);
    EXPECT_TRUE(hero->inputControled());
}

TEST_F(KillCharacterTest, ATeleporterSendsTheHeroToItsTargetAndLeavesOtherBodiesAlone) {
    Object& far = world->create("Far");
    far.transform().setPosition({6, 0.001f, 0});
    Object& gate = world->create("Gate");
    gate.setLayer(12);
    gate.transform().setPosition({-1.5f, 0.5f, 0});
    auto& volume = gate.add<BoxCollider>();
    volume.isTrigger = true;
    volume.setSize({0.5f, 1});
    gate.add<zubo::TeleportTrigger>().teleportTarget = &far;
    Object& crate = world->create("Crate");
    crate.transform().setPosition({-1.5f, 0.3f, 0});
    // Without gravity the crate hangs still inside the gate's volume, so only a teleport could
    // change its x.
    crate.add<Body>().setGravityScale(0);
    crate.add<BoxCollider>().setSize({0.2f, 0.2f});
    frames(3);
    EXPECT_NEAR(crate.transform().position().x, -1.5f, 1e-3f);
    // Out of the gate before the hero arrives there, so the two bodies do not collide.
    crate.component<Body>()->setPosition({-1.5f, 5});

    int64_t forcedBefore = controller->forceUpdateFrame;
    hero->Teleport({-1.5f, 0.001f});
    frames(3);
    EXPECT_NEAR(hero->position().x, 6, 1e-3f);
    EXPECT_GT(controller->forceUpdateFrame, forcedBefore) << "the camera did not jump with him";
}

TEST_F(KillCharacterTest, ADamagingBodyPushesOnlyItsHeroAwayFromItself) {
    Object& wall = world->create("Wall");
    wall.setLayer(8);
    wall.transform().setPosition({-1, 0.5f, 0});
    wall.add<BoxCollider>().setSize({0.5f, 1});
    auto& damage = wall.add<zubo::DamageTrigger>();
    damage.characterController = hero;
    Object& crate = world->create("Crate");
    crate.transform().setPosition({-1, 1.3f, 0});
    // The crate's underside starts at 1.2 and the wall's top is at 1.0, so it lands on the wall
    // well within the 60 frames and does touch the damaging body.
    crate.add<Body>();
    crate.add<BoxCollider>().setSize({0.2f, 0.2f});
    frames(60);
    EXPECT_EQ(hero->addedForce, glm::vec2(0)) << "the crate is not the hero";

    key(SDL_SCANCODE_A, true);
    // Stops in the frame the force first appears, so it is read before later frames can change it.
    for (int i = 0; i < 120 && hero->addedForce == glm::vec2(0); ++i)
        frame();
    key(SDL_SCANCODE_A, false);
    // He comes from the right of the wall, so away from it is +x, with no upward part.
    EXPECT_NEAR(hero->addedForce.x, 10, 1e-3f);
    EXPECT_NEAR(hero->addedForce.y, 0, 1e-3f);
}

TEST_F(KillCharacterTest, AReparentTriggerHangsTheBodyOrTheHeroUnderItsParentWhereTheyStand) {
    Object& cart = world->create("Cart");
    cart.transform().setPosition({2, 1, 0});
    Object& holder = world->create("Holder");
    auto& reparent = holder.add<zubo::ReparentTrigger>();
    reparent.parent = &cart;
    glm::vec3 at = hero->transform().position();
    // The kill zone is only a part of him, yet the whole hero object must be hung under the cart,
    // and without shifting by the cart's (2, 1).
    reparent.Reparent(hero->killZone.get());
    EXPECT_EQ(hero->object().parent(), &cart);
    EXPECT_NEAR(glm::distance(hero->transform().position(), at), 0, 1e-4f);

    // An empty parent makes him a root object again.
    reparent.parent = engine::Ref<Object>();
    reparent.targetIsPlayer = true;
    EXPECT_EQ(reparent.getTarget(), &hero->object());
    reparent.Reparent();
    EXPECT_EQ(hero->object().parent(), nullptr);
    EXPECT_NEAR(glm::distance(hero->transform().position(), at), 0, 1e-4f);

    Object& loose = world->create("Loose");
    reparent.parent = &cart;
    // targetIsPlayer is still set, but a collider passed in takes precedence. It has no body, so
    // its own object is moved.
    reparent.Reparent(&loose.add<BoxCollider>());
    EXPECT_EQ(loose.parent(), &cart);
}

} // namespace
} // namespace camera_test
