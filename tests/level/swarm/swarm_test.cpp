/*
 * Runs a swarm of fireflies through its states: wandering at home, gathering on a mesh, falling
 * when touched, reviving, and making way for the hero. Tests load the template with a few fields
 * changed, advance whole frames, then read the swarm's items directly or look at the drawn picture
 * and the splash particles. Many set the wander radius to 0, which makes positions predictable.
 * The camera rig has to exist first, because touches are given as screen pixels worked out from
 * world points.
 */
#include "core/quality/quality_settings_manager.h"
#include "engine/particles/particles.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"
#include "hero/camera/camera_fixture.h"
#include "level/swarm/interactive_mesh_swarm_control.h"

#include <fmt/format.h>

#include <cmath>

namespace camera_test {
namespace {

using Swarm = zubo::InteractiveMeshSwarmControl;

/// Fireflies from their template in front of the level camera, with the hero standing still at the origin.
class SwarmTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        spawnRig();
        frames(2);
    }
    // The doubled braces are literal ones for the formatter. Extra fields follow "react" and need
    // to begin with a comma. Reacting to the hero is off so that he does not disturb the other
    // tests; the one about him turns it on.
    Swarm& swarm(glm::vec2 at, const std::string& fields = "") {
        world->loadSceneFromText("swarm", fmt::format(R"({{"objects": [{{"name": "Fireflies",
            "template": "Level/Swarm/Fireflies", "position": [{}, {}],
            "set": {{"InteractiveMeshSwarmControl": {{"react": false{}}}}}}}]}})",
                                                      at.x, at.y, fields));
        return *world->findObject("Fireflies")->component<Swarm>();
    }
    /// The world point under a screen pixel, at depth 0.
    glm::vec2 screenOf(glm::vec2 worldPoint) {
        // Goes from the world to the screen, with the point taken at depth 0, and drops the depth
        // of the result.
        glm::vec3 s = controller->camera().worldToScreen({worldPoint, 0});
        return {s.x, s.y};
    }
    engine::ParticleSystem& splash() {
        return *world->findObject("Fireflies")->find("Splash")->component<engine::ParticleSystem>();
    }
};

TEST_F(SwarmTest, TheFirefliesAreDrawnAroundTheirHomeAndNeverGatherWithoutTargetMeshes) {
    Swarm& s = swarm({2, 1});
    frames(600); // ten seconds: past a scattered and a gathered phase, had there been shapes
    EXPECT_FALSE(s.isFlocking);
    EXPECT_EQ(s.flockingTime, 0);
    const auto& drawn = world->findObject("Fireflies")->component<engine::ParticleSystem>()->particles();
    ASSERT_EQ(drawn.size(), 40u);
    for (const auto& p : drawn)
        EXPECT_LT(glm::distance(glm::vec2(p.position), glm::vec2(2, 1)), 3.2f) << "they wander near home";
    auto shot = drawFrame();
    int lit = 0;
    for (const auto& p : drawn) {
        glm::vec2 px = screenOf(p.position);
        glm::ivec4 c = at(*shot, int(px.x), int(px.y));
        // Needs strong red and green together, so a dark or blue background pixel does not count
        // as lit.
        if (c.r > 200 && c.g > 180) ++lit;
    }
    EXPECT_GT(lit, 30) << "a glow at most fireflies";
}

TEST_F(SwarmTest, TheyGatherIntoATargetShapeAfterTheScatteredPhase) {
    auto shape = std::make_shared<engine::Mesh>();
    // With the home at (0, 1) these two vertices become the points (-1, 1) and (1, 1) in the
    // world.
    shape->vertices = {{-1, 0, 0}, {1, 0, 0}};
    Swarm& s = swarm({0, 1}, R"(, "maxRadius": 0.5, "minDiffusingTime": 0.5, "minFlockingTime": 3)");
    s.targetMesh = {shape};
    // The swarm was already set up when it loaded, without a shape, so it has to be set up again
    // after the mesh is assigned.
    s.InitParticles();
    frames(40);
    EXPECT_TRUE(s.isFlocking);
    // Gathering starts after 0.5 s at the earliest, which is frame 30, and lasts at least 3 s or
    // 180 frames. At frame 190 it is therefore still going on, and the fireflies have had time to
    // arrive.
    frames(150);
    ASSERT_TRUE(s.isFlocking);
    int onShape = 0;
    // The outer abs around abs(x) - 1 folds both points into one check: x = -0.95 and x = 0.95 are
    // both 0.05 off.
    for (const auto& item : s.swarm)
        if (std::abs(item.position.y - 1) < 0.12f && std::abs(std::abs(item.position.x) - 1) < 0.12f)
            ++onShape;
    EXPECT_GT(onShape, 34) << "nearly all sit on the shape's two points, up to their jitter";
}

TEST_F(SwarmTest, ARectangleHomeGridHasAsManyRowsAsItNeedsAndAColumnCountBelowOneMeansOne) {
    struct Case {
        int column;
        glm::vec2 home49; ///< creature 49's home, for a half-size of (2, 1.4)
    };
    // Homes lie in the middle of their cells. With 8 columns 50 creatures need 7 rows, and
    // creature 49 is in column 1, row 6: x = -2 + (2 * 1 + 1) * 2 / 8 = -1.25 and y = -1.4 + (2 *
    // 6 + 1) * 1.4 / 7 = 1.2. With column 0 there is one column of 50 rows, so x is 0 and the row
    // factor is 2 * 49 + 1 = 99.
    for (Case c :
         {Case{8, {-2 + 3 * 2.0f / 8, -1.4f + 13 * 1.4f / 7}}, Case{0, {0, -1.4f + 99 * 1.4f / 50}}}) {
        SCOPED_TRACE(c.column);
        Swarm& s = swarm({0, 0}, fmt::format(R"(, "swarmSize": 50, "emitorShape": "RECTANGLE", "maxRadius": 0,
                                                 "maxWidth": 2, "maxHeight": 1.4, "column": {})",
                                             c.column));
        frames(900);
        EXPECT_NEAR(s.swarm[49].position.x, c.home49.x, 0.02f);
        EXPECT_NEAR(s.swarm[49].position.y, c.home49.y, 0.02f);
        // The old swarm has to be gone before the next case loads one of the same name, or the
        // lookup could return the wrong one. Unloading is asynchronous, hence the extra frame.
        world->unloadSceneAsync(*world->findScene("swarm"));
        frames(1);
    }
}

TEST_F(SwarmTest, AFingerHeldOnThemKnocksThemDownAndOneOverNothingFallsTenUnitsThenRevives) {
    // An empty mask leaves the fall nothing to land on, so it runs its full length. The radius of
    // 0 brings the fireflies together at home, where the finger will be.
    Swarm& s = swarm({1.5f, 2}, R"(, "maxRadius": 0, "mask": [])");
    frames(300);
    const glm::vec3 home = s.swarm[0].position;
    mouseButton(screenOf(home), true);
    frames(1);
    mouseButton(screenOf(home), false);
    frames(1);
    ASSERT_TRUE(s.swarm[0].dead);
    EXPECT_FALSE(s.mouseDown);
    frames(2);
    EXPECT_FALSE(s.catchMouseDown) << "one frame more after the finger lifts, then no more";
    const float L = s.swarm[0].lifetime;
    EXPECT_GT(L, 0);
    // Four seconds, enough for the remaining distance to run down to zero while the firefly still
    // counts as dead.
    frames(240);
    EXPECT_LE(s.swarm[0].deathDistance, 0);
    EXPECT_NEAR(home.y - s.swarm[0].position.y, 10, 0.6f) << "it fell its whole ray";
    EXPECT_LT(s.particles[0].colour.a, 1) << "and fades where it stopped";
    frames(400);
    EXPECT_FALSE(s.swarm[0].dead) << "revived at the spawn point";
}

TEST_F(SwarmTest, OneThatLandsInWaterBobsAndSplashesOnceInHighQuality) {
    Object& water = world->create("Pond");
    // The swarm's mask below names the layer "Water"; the pond is found only if it lies on that
    // layer.
    water.setLayer(4);
    // A box of height 1 centred at -1.5 has its top at -1, the height at which the firefly must
    // float.
    water.transform().setPosition({1.5f, -1.5f, 0});
    water.add<BoxCollider>().setSize({4, 1});
    Swarm& s = swarm({1.5f, 2}, R"(, "maxRadius": 0, "mask": ["Water"])");
    // The number of drops counted below holds for high quality, so another setting should stop the
    // test here.
    ASSERT_EQ(zubo::QualitySettingsManager::Quality(), zubo::QualitySettingsManager::QualityState::HIGH);
    splash().startLifetime = {100, 100}; // drops that stay, to be counted
    frames(300);
    mouseButton(screenOf(s.swarm[0].position), true);
    frames(1);
    mouseButton(screenOf(s.swarm[0].position), false);
    // One touch may reach several fireflies, so the expected drops are worked out from those
    // really knocked down.
    const int knocked = int(std::count_if(s.swarm.begin(), s.swarm.end(), [](auto& i) { return i.dead; }));
    ASSERT_GT(knocked, 0);
    // Known as soon as it is knocked down, long before it arrives; hitWater is set when it gets
    // there.
    EXPECT_TRUE(s.swarm[0].inWater);
    frames(120);
    EXPECT_TRUE(s.swarm[0].hitWater);
    EXPECT_NEAR(s.swarm[0].position.y, -1, 0.2f) << "on the water's top";
    EXPECT_EQ(splash().particleCount(), size_t(10 * knocked)) << "ten drops for each, once";
    // The fireflies are still bobbing, so a splash repeated on each contact would raise the count
    // in these frames.
    frames(2);
    EXPECT_EQ(splash().particleCount(), size_t(10 * knocked));
}

TEST_F(SwarmTest, AnInstantKillBringsThemBackAtTheSpawnPointNextFrame) {
    Swarm& s = swarm({-1, 1}, R"(, "spawnPoint": [0, 0.5, 0])");
    frames(60);
    const int killed = s.KillSwarm(glm::vec3(-1, 1, 0), 10, true, Swarm::SwarmFilter::ALL);
    EXPECT_EQ(killed, 40);
    frames(1);
    for (const auto& item : s.swarm) {
        EXPECT_FALSE(item.dead);
        // The spawn point is relative to the swarm: (-1, 1) plus (0, 0.5).
        EXPECT_EQ(glm::vec2(item.position), glm::vec2(-1, 1.5f));
    }
    glm::vec3 nearest;
    EXPECT_TRUE(s.DetectSwarm(zubo::ViewBounds::fromCenter({-1, 1.5f, 0}, {1, 1, 1}), {0, 0, 0},
                              Swarm::SwarmFilter::ALIVE, nearest));
    EXPECT_FALSE(s.DetectSwarm(zubo::ViewBounds::fromCenter({-1, 1.5f, 0}, {1, 1, 1}), {0, 0, 0},
                               Swarm::SwarmFilter::DEAD, nearest));
    // A search that finds nothing must set the result to zero and not leave the position found by
    // the call before it.
    EXPECT_EQ(nearest, glm::vec3(0));
}

TEST_F(SwarmTest, TheyMakeWayForTheHeroByTheirOffsetTimesTheShortfall) {
    Swarm& s = swarm({0.5f, 0}, R"(, "maxRadius": 0)");
    s.react = true;
    frames(1);
    // Same position and same random factor for every firefly, so the outcome does not depend on
    // chance.
    for (auto& item : s.swarm) {
        item.random = 1;
        item.position = {0.5f, 0.5f, 0};
    }
    const glm::vec3 hero = world->findObject("Zubo")->transform().position();
    const glm::vec2 offset = glm::vec2(0.5f, 0.5f) - glm::vec2(hero);
    const float d = glm::length(offset);
    // At 1.5 or farther there is no shortfall and nothing would be pushed.
    ASSERT_LT(d, 1.5f);
    frames(1);
    // The wander first pulls it a fraction of the way home; the push then adds offset * (1.5 - distance).
    const glm::vec2 moved = glm::vec2(s.swarm[0].position) - glm::vec2(0.5f, 0.5f);
    EXPECT_GT(glm::dot(moved, offset), 0) << "away from the hero";
    // With the hero exactly at the origin d is about 0.71, so the push is about 0.79 * 0.71 = 0.56
    // long. Asking for 0.3 of it leaves room for the pull towards home.
    EXPECT_GT(glm::length(moved), 0.3f * (1.5f - d) * d);
}

TEST_F(SwarmTest, NoFireflyMovesWhileTheGameIsPaused) {
    auto shape = std::make_shared<engine::Mesh>();
    shape->vertices = {{-1, 0, 0}, {1, 0, 0}};
    Swarm& s = swarm({0, 1}, R"(, "minDiffusingTime": 0.1, "minFlockingTime": 100)");
    s.targetMesh = {shape};
    s.InitParticles();
    frames(30);
    ASSERT_TRUE(s.isFlocking) << "the gathered ones jitter every frame";
    // Every second firefly is knocked down by hand, so that falling and gathered ones are both
    // present when time stops. The long distance keeps the fall from ending first.
    for (size_t i = 0; i < s.swarm.size(); i += 2) {
        s.swarm[i].dead = true;
        s.swarm[i].deathDistance = 100;
    }
    frames(5);
    ASSERT_NE(s.swarm[0].velocity, glm::vec3(0)) << "the knocked-down ones are falling";
    std::vector<glm::vec3> before;
    for (auto& item : s.swarm)
        before.push_back(item.position);
    world->time().timeScale = 0;
    frames(60);
    // Compared exactly: even a tiny jitter applied without regard to the frame time would show.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(s.swarm[i].position, before[i]) << i;
}

} // namespace
} // namespace camera_test
