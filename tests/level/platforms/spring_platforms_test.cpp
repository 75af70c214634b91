/*
 * Loads small scenes from JSON text, drops the hero onto a platform and checks how both of them
 * move. load() and platform() compose the text around an object named Raft, which raft() and
 * raftY() look up by that name and dereference, so a scene has to contain it. A test loads its
 * scene, spawns the hero above the raft, steps the world with frame() or run(), and then compares
 * heights, powers and angles.
 */
#include "hero/hero_fixture.h"
#include "level/platforms/bounce_platform.h"
#include "level/platforms/floating_platform.h"
#include "level/platforms/water_platform.h"

#include <fmt/format.h>

#include <cmath>

namespace hero_test {
namespace {

using namespace zubo;

/// The bouncing and floating platforms from inline scenes, with Zubo landing on them and riding them.
class SpringPlatformsTest : public HeroFixture {
protected:
    // The caller's text follows a comma, so it must hold at least one object for the JSON to stay
    // valid.
    void load(const std::string& objects) {
        world.loadSceneFromText("level", R"({"objects": [{"name": "Probe"}, )" + objects + "]}");
    }
    // Doubled braces are literal braces to fmt. The collider is 0.5 high, so the deck lies 0.25
    // above the body's position; fields is pasted in as raw JSON members of the component.
    static std::string platform(const char* type, glm::vec2 at, const std::string& fields) {
        return fmt::format(R"({{"name": "Raft", "position": [{}, {}], "layer": {}, "components": {{
            "Body": {{"kind": "Kinematic"}}, "BoxCollider": {{"size": [3, 0.5]}}, "{}": {{{}}}}}}})",
                           at.x, at.y, groundLayer, type, fields);
    }
    template <class T> T& raft() { return *world.findObject("Raft")->component<T>(); }
    float raftY() { return world.findObject("Raft")->component<Body>()->position().y; }
};

TEST_F(SpringPlatformsTest, ABouncePlatformDipsUnderALandingAndThrowsZuboHigherEachTimeUpToItsBound) {
    load(R"({"name": "Rest", "position": [0, 0]}, )" +
         platform("BouncePlatform", {0, 0}, R"("bounceLevel": "/Rest", "floatingPlatform": false)"));
    auto& bounce = raft<BouncePlatform>();
    int jumps = 0;
    bounce.onJump.add([&] { ++jumps; });
    ZBOCharacterController& zubo = spawnHero({0, 2});
    float lowest = 0, highest = 0;
    // The 3 second limit ends the loop if no jump comes, and the assertion after it then reports
    // the failure.
    while (jumps == 0 && world.time().time < 3) {
        frame();
        lowest = std::min(lowest, raftY());
    }
    ASSERT_EQ(jumps, 1);
    EXPECT_FLOAT_EQ(zubo.internalJumpPower, 1) << "the first bounce asks for power 1";
    EXPECT_FLOAT_EQ(bounce.jumpPower, 2);
    run(0.2f);
    // 0.2 seconds at 5 a second takes 1 off the 2 stored by the bounce.
    EXPECT_FLOAT_EQ(bounce.jumpPower, 1) << "lost at 5 a second";
    for (int i = 0; i < 20; ++i) {
        frame();
        lowest = std::min(lowest, raftY());
        highest = std::max(highest, zubo.position().y);
    }
    EXPECT_LT(lowest, -0.01f) << "it dipped";
    EXPECT_GT(highest, 0.5f) << "and threw him up";

    // Quick bounces never ask for more than the bound.
    for (int i = 0; i < 5; ++i)
        bounce.OnCharacterEnter(&zubo);
    // No frame runs between the calls above, so the power has no time to decay and both values
    // stop at 3.
    EXPECT_FLOAT_EQ(zubo.internalJumpPower, 3);
    EXPECT_FLOAT_EQ(bounce.jumpPower, 3);
}

TEST_F(SpringPlatformsTest, ARaftDipsUnderALandingAndSettlesBackNearItsWaterLine) {
    load(R"({"name": "Water", "position": [0, 0]}, )" +
         platform("FloatingPlatform", {0, 0}, R"("waterLevel": "/Water", "bounceResistance": 0)"));
    run(3);
    float afloat = raftY();
    // The idle bob keeps it a little above its line.
    EXPECT_GT(afloat, 0);
    EXPECT_LT(afloat, 0.2f);
    ZBOCharacterController& zubo = spawnHero({0, afloat + 1.5f});
    auto& floating = raft<FloatingPlatform>();
    for (int i = 0; i < 120 && floating.platformBouncePosition == 0; ++i)
        frame();
    ASSERT_GT(floating.platformBouncePosition, 0) << "his landing pushed the spring";
    float landed = raftY(), lowest = landed;
    for (int i = 0; i < 20; ++i) {
        frame();
        lowest = std::min(lowest, raftY());
    }
    EXPECT_LT(lowest, landed - 0.005f) << "it dipped under him";
    run(4);
    EXPECT_NEAR(raftY(), 0.1f, 0.1f) << "and settled back";
    EXPECT_NEAR(feetGap(zubo, raftY() + 0.25f), 0, 0.05f) << "he stands on it";
}

TEST_F(SpringPlatformsTest, AWaterPlatformSinksItsLineWhileRiddenTiltsAtMost25DegreesAndRisesAfter) {
    load(
        R"({"name": "Water", "position": [0, 0]}, {"name": "Top", "position": [0, 0]},
            {"name": "Bottom", "position": [0, -1]}, )" +
        platform(
            "WaterPlatform", {0, 0},
            R"("waterLevel": "/Water", "topLimit": "/Top", "bottomLimit": "/Bottom", "characterTiltForce": 40,
                     "maxTiltSpeed": 40)"));
    auto& raftPlatform = raft<WaterPlatform>();
    Object& water = *world.findObject("Water");
    // At x -1.2 on a deck reaching from -1.5 to 1.5 he stands well left of the centre, which sets
    // the direction of the tilt.
    ZBOCharacterController& zubo = spawnHero({-1.2f, 0.3f});
    run(0.5f);
    ASSERT_TRUE(raftPlatform.occupied());
    // He lands during the first half second, so the next one measures a steady sink.
    float lineBefore = water.transform().position().y;
    run(0.5f);
    EXPECT_NEAR(water.transform().position().y, lineBefore - 0.5f, 0.03f) << "a unit a second";
    run(2);
    EXPECT_NEAR(water.transform().position().y, -1, 1e-4f) << "held at the bottom";
    EXPECT_NEAR(raftY(), -1, 0.15f) << "the platform follows its line";
    EXPECT_NEAR(raftPlatform.rotation(), 25, 1e-3f)
        << "he stands on the left: it tilts his way, to the limit";
    EXPECT_TRUE(raftPlatform.occupied()) << "he rode it down without sliding off";

    // The box spans x 6 to 10 with its top at y 0, clear of the raft, so the teleport ends the
    // ride.
    box({8, -0.5f}, {4, 1});
    zubo.Teleport({8, 0.001f});
    run(0.5f);
    // From -1, half a second of rising at one unit a second gives -0.5; the further second would
    // pass 0 but stops at Top.
    EXPECT_NEAR(water.transform().position().y, -0.5f, 0.05f);
    run(1);
    EXPECT_NEAR(water.transform().position().y, 0, 1e-4f) << "back up to the top";
}

} // namespace
} // namespace hero_test
