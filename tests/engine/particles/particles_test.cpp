/*
 * Runs particle systems frame by frame and checks emission on request, stopping, replacing the
 * whole array, and switching the object off and on. The first fixture sets its system up under an
 * inactive holder and compares counts, positions and bounds; the second also draws frames and
 * reads the middle pixel. Expected counts follow from rate, lifetime, playback speed and the
 * number of frames run, so changing one of these in a test means working out the others again.
 */
#include "engine/particles/particles.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticlesTest : public ::testing::Test {
protected:
    // The holder stays inactive until the settings are written, so the system first becomes active
    // with playOnWake, rate and lifetime in place. Each call adds a new pair of objects to the
    // same world.
    ParticleSystem& system(bool playOnWake) {
        Object& holder = world.create("Holder");
        holder.setActive(false);
        Object& o = world.create("Sparks", holder);
        o.transform().setPosition({5, 0, 0});
        auto& s = o.add<ParticleSystem>();
        s.playOnWake = playOnWake;
        s.rate = 100;
        s.startLifetime = {1, 1};
        holder.setActive(true);
        return s;
    }
    World world;
};

TEST_F(ParticlesTest, EmitsOnRequestWithEmissionOffAndWhileStopped) {
    auto& s = system(true);
    s.emitting = false;
    s.emit(5);
    // Ten frames are about 0.17 s, well inside the 1 s lifetime, so all five survive. Had emission
    // stayed on, a rate of 100 would have added about 16 more.
    world.runFrames(10);
    EXPECT_EQ(s.particleCount(), 5u);
    s.stop();
    s.emit(1);
    EXPECT_EQ(s.particleCount(), 6u);
    // No frame has run since this particle was emitted, so its position is still its place of
    // birth.
    EXPECT_NEAR(s.particles().back().position.x, 5, 1e-4f) << "born where the system is, in world space";
}

TEST_F(ParticlesTest, StoppingLetsTheLiveParticlesRunOutTheirLifetime) {
    struct Case {
        float playbackSpeed;
        int framesToLive; ///< after the stop, at 60 frames a second
    };
    for (Case c : {Case{1, 60}, Case{2, 30}}) {
        SCOPED_TRACE(c.playbackSpeed);
        auto& s = system(true);
        s.playbackSpeed = c.playbackSpeed;
        // A third of a second at a rate of 100 gives roughly 33 particles at normal speed,
        // comfortably above the 10 asked for below.
        world.runFrames(20);
        s.stop();
        EXPECT_FALSE(s.isPlaying());
        size_t alive = s.particleCount();
        EXPECT_GT(alive, 10u);
        world.runFrames(c.framesToLive / 2);
        EXPECT_GT(s.particleCount(), 0u);
        EXPECT_LE(s.particleCount(), alive) << "no new ones";
        // The two extra frames leave room for rounding at the end of the last particle's life.
        world.runFrames(c.framesToLive / 2 + 2);
        EXPECT_EQ(s.particleCount(), 0u);
        s.play();
        world.runFrames(5);
        EXPECT_GT(s.particleCount(), 0u);
        s.stop(true);
        EXPECT_EQ(s.particleCount(), 0u);
    }
}

TEST_F(ParticlesTest, TheWholeArrayCanBeSetInWorldSpaceWhileStopped) {
    auto& s = system(false);
    EXPECT_FALSE(s.isPlaying());
    std::vector<Particle> swarm(3);
    for (int i = 0; i < 3; ++i) {
        swarm[size_t(i)].position = {float(i), 1, 0};
        swarm[size_t(i)].size = 0.5f;
        swarm[size_t(i)].startLifetime = swarm[size_t(i)].remainingLifetime = 2;
    }
    s.setParticles(swarm);
    world.runFrames(1);
    ASSERT_EQ(s.particleCount(), 3u);
    EXPECT_EQ(s.particles()[2].position, glm::vec3(2, 1, 0));
    EXPECT_LT(s.particles()[2].remainingLifetime, 2.0f);
    glm::vec3 min, max;
    ASSERT_TRUE(s.worldBounds(min, max));
    // Each bound is a position plus or minus half the size: x runs from 0 - 0.25 to 2 + 0.25.
    // Adding the system's x of 5 would have made the minimum 4.75.
    EXPECT_EQ(min, glm::vec3(-0.25f, 0.75f, -0.25f)) << "not moved by the system's own position";
    EXPECT_EQ(max, glm::vec3(2.25f, 1.25f, 0.25f));
}

} // namespace

namespace engine::testing {
namespace {

/// Red sparks that stay where they are born, at the middle of the screen.
class DrawnParticlesTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        makeCamera();
        sparks = &world->create("Sparks").add<ParticleSystem>();
        sparks->startSpeed = {0, 0};
        sparks->startSize = {0.5f, 0.5f};
        // Equal start and end colours keep the pixel pure red at whatever age the particles are
        // drawn.
        sparks->startColour = sparks->endColour = {1, 0, 0, 1};
        sparks->rate = 60;
    }
    bool redInTheMiddle() { return near(at(*drawFrame(), width / 2, height / 2), {255, 0, 0, 255}); }
    ParticleSystem* sparks = nullptr;
};

TEST_F(DrawnParticlesTest, SwitchingOffClearsThemAndSwitchingOnPlaysAgain) {
    // Both passes use the same system, so the second begins with what the first left playing.
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        sparks->loop = loop;
        sparks->duration = 0.5f;
        world->runFrames(5);
        EXPECT_TRUE(sparks->isPlaying());
        EXPECT_TRUE(redInTheMiddle());
        // Two seconds are four times the duration: the looping system has started over by then,
        // while the single run has ended.
        world->runFrames(120);
        EXPECT_EQ(sparks->isPlaying(), loop) << "played once, its particles gone";
        sparks->object().setActive(false);
        EXPECT_FALSE(sparks->isPlaying());
        EXPECT_EQ(sparks->particleCount(), 0u);
        EXPECT_FALSE(redInTheMiddle());
        sparks->object().setActive(true);
        EXPECT_TRUE(sparks->isPlaying()) << "from the start of its duration";
        world->runFrames(5);
        EXPECT_TRUE(redInTheMiddle());
    }
}

} // namespace
} // namespace engine::testing
