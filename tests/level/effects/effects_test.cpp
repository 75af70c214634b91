/*
 * Drives the level's effect components in a live world and compares what they did with numbers
 * worked out from the setup. Scenes come from inline JSON through load or from templates; the
 * tests then call a component directly or step frames, and read its state back. Two of them also
 * sample pixels of a drawn frame. The log sink put in by SetUp fills lists the tests can read, so
 * logged text is counted like any other result.
 */
#include "core/tween/tiny_tween.h"
#include "engine/particles/particles.h"
#include "hero/camera/camera_fixture.h"
#include "level/effects/emit_particles_on_movement.h"
#include "level/effects/eye_controller.h"
#include "level/effects/particle_trigger.h"
#include "level/effects/particles_controller.h"
#include "level/effects/space_skate_particle_system_space_mover.h"
#include "level/effects/sparks.h"

#include <fmt/format.h>

#include <cmath>

namespace camera_test {
namespace {

/// Particle effects, sparks and eyes under the level camera, with the hero standing still at the origin.
class EffectsTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        spawnRig();
        frames(2);
        // Installed after the two settling frames, so messages holds nothing the rig logged while
        // it was being set up.
        log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
            if (level == LogLevel::Message) messages.emplace_back(text);
        });
    }
    // Takes the inside of the "objects" list, so several objects can be passed separated by
    // commas. Only the first root is returned; the others are looked up by name. The text must
    // hold at least one object, because front() of an empty list is undefined.
    Object& load(const std::string& objects) {
        world->loadSceneFromText("effects", R"({"objects": [)" + objects + "]}");
        return *world->findScene("effects")->roots().front();
    }
    // Both ends of the lifetime range get the same value, so system("A", 3) starts with exactly
    // [3, 3] and can be compared without a tolerance. The doubled braces are fmt's escape for
    // literal ones.
    static std::string system(const char* name, float lifetime) {
        return fmt::format(
            R"({{"name": "{}", "components": {{"ParticleSystem": {{"startLifetime": [{}, {}]}}}}}})", name,
            lifetime, lifetime);
    }
    // Dereferences without a check: the object must exist and carry a ParticleSystem.
    ParticleSystem& particles(const char* name) {
        return *world->findObject(name)->component<ParticleSystem>();
    }
    std::vector<std::string> messages;
};

TEST_F(EffectsTest, AParticlesControllerScalesLifetimeAndSpeedAndSkipsEmptyEntries) {
    // The null entry sits between the two systems on purpose: B must keep index 2 in
    // defaultLifeTime, which would fail if empty entries were dropped instead of skipped.
    load(system("A", 3) + "," + system("B", 5) +
         R"(, {"name": "Controller", "components": {"ParticlesController": {
        "particleSystems": ["../A", null, "../B"], "playbackSpeed": 2, "deactivateOnAwake": true}}})");
    auto& c = *world->findObject("Controller")->component<zubo::ParticlesController>();
    ASSERT_EQ(c.defaultLifeTime.size(), 3u) << "one entry per system, the empty one too";
    EXPECT_EQ(c.defaultLifeTime[2], glm::vec2(5));
    EXPECT_EQ(particles("B").playbackSpeed, 2);
    EXPECT_FALSE(particles("A").emitting) << "deactivated when it woke";

    // Zero percent is one second, not no lifetime. From there each system goes linearly to its own
    // default, so B at 0.5 gets 1 + (5 - 1) * 0.5 = 3.
    c.SetLifeTimePercent(0);
    EXPECT_EQ(particles("A").startLifetime, glm::vec2(1));
    EXPECT_EQ(particles("B").startLifetime, glm::vec2(1));
    c.SetLifeTimePercent(0.5f);
    EXPECT_EQ(particles("B").startLifetime, glm::vec2(3)) << "halfway between 1 s and its own 5 s";
    // Out of range input is clamped to 1: A ends at its own 3 s, where an unclamped 7 would give 1
    // + 2 * 7 = 15.
    c.SetLifeTimePercent(7);
    EXPECT_EQ(particles("A").startLifetime, glm::vec2(3));

    c.SetSpeedPercent(0.3f);
    EXPECT_EQ(particles("A").playbackSpeed, 1) << "both bounds are 1 by default";
    EXPECT_EQ(c.playbackSpeed, 2);
    // With bounds 1 and 3, half way is 1 + (3 - 1) * 0.5 = 2.
    c.maxPlaybackSpeed = 3;
    c.SetSpeedPercent(0.5f);
    EXPECT_EQ(particles("B").playbackSpeed, 2);
    c.Activate();
    EXPECT_TRUE(particles("A").emitting);
}

TEST_F(EffectsTest, AParticleTriggerPlaysOnlyForItsOwnNameAndAlwaysLogs) {
    load(R"({"name": "Dust", "components": {"ParticleSystem": {"playOnWake": false},
                                            "ParticleTrigger": {"particleName": "dust", "particleSystem": "."}}})");
    auto& trigger = *world->findObject("Dust")->component<zubo::ParticleTrigger>();
    trigger.PlayParticles("smoke");
    EXPECT_FALSE(particles("Dust").isPlaying());
    trigger.PlayParticles("dust");
    EXPECT_TRUE(particles("Dust").isPlaying());
    // Two calls, two messages: the refused "smoke" logs as well. The comparison is with the whole
    // message text.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "PlayParticles"), 2);
}

// Particles live 100 s here, so none dies during the test and a change in the count can only be an
// emission.
TEST_F(EffectsTest, ATrailEmitsEverySixthOrSeventhFrameWhileMovingAndAtOnceAfterARest) {
    load(R"({"name": "Kite", "components": {
        "ParticleSystem": {"playOnWake": false, "startLifetime": [100, 100]},
        "EmitParticlesOnMovement": {"pSystem": ".", "rate": 2}}})");
    Object& kite = *world->findObject("Kite");
    std::vector<int> emittingFrames;
    size_t count = 0;
    for (int f = 0; f < 60; ++f) {
        kite.transform().setPosition({0.01f * float(f), 0, 0});
        frame();
        if (particles("Kite").particleCount() != count) emittingFrames.push_back(f);
        count = particles("Kite").particleCount();
    }
    // With gaps of at most 7 frames, 60 frames have room for eight emissions (60 / 7 = 8.57).
    ASSERT_GE(emittingFrames.size(), 8u);
    for (size_t i = 1; i < emittingFrames.size(); ++i) {
        const int gap = emittingFrames[i] - emittingFrames[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << gap;
    }
    EXPECT_EQ(count, 2 * emittingFrames.size());
    frames(20); // at rest: nothing
    EXPECT_EQ(particles("Kite").particleCount(), count);
    // A jump of 5 units still gives one emission of 2 particles: distance only decides whether the
    // object moves, not how many are emitted.
    kite.transform().setPosition({5, 0, 0});
    frame();
    EXPECT_EQ(particles("Kite").particleCount(), count + 2) << "the rest counted toward the next emission";
}

TEST_F(EffectsTest, SparksFlashAndSpitAtRandomIntervalsAndStopWhenDisabled) {
    // Sparks that stay, to be counted.
    Object& sparks = load(R"({"name": "Sparks", "template": "Level/Effects/Sparks", "position": [1, 1],
        "set": {"Particles:ParticleSystem": {"startLifetime": [100, 100]}}})");
    auto& s = *sparks.component<zubo::Sparks>();
    controller->setZoom(1.5f);
    auto& burst = *sparks.find("Particles")->component<ParticleSystem>();
    std::vector<float> ignitions;
    const float start = world->time().time;
    size_t count = 0;
    float biggestFlash = 0;
    bool flashSeen = false;
    // Eight seconds hold at least five ignitions even when each interval is the longest, 1.5 s (8
    // / 1.5 = 5.3).
    for (int f = 0; f < 60 * 8; ++f) {
        frame();
        if (burst.particleCount() != count) {
            // Because the particles stay, the growth since the last ignition is the size of this
            // burst.
            const size_t n = burst.particleCount() - count;
            EXPECT_GE(n, 5u);
            EXPECT_LE(n, 30u);
            EXPECT_GE(s.tween->duration, 0.2f);
            EXPECT_LE(s.tween->duration, 0.5f);
            ignitions.push_back(world->time().time);
            if (!flashSeen && ignitions.size() == 2) {
                // Lets the flash grow before the picture. The loop counter is moved on for these
                // frames too; no ignition is missed in them, since the next is at least a second
                // away.
                frames(3);
                f += 3;
                auto shot = drawFrame();
                ++f;
                glm::vec3 px = controller->camera().worldToScreen({1, 1, 0});
                // The sky 60 pixels to the left is the reference, so the check does not depend on
                // the background's own brightness.
                glm::ivec4 c = at(*shot, int(px.x), int(px.y)), sky = at(*shot, int(px.x) - 60, int(px.y));
                EXPECT_GT(c.r + c.g + c.b, sky.r + sky.g + sky.b + 60) << "the flash blooms white";
                flashSeen = true;
            }
            count = burst.particleCount();
        }
        biggestFlash = std::max(biggestFlash, sparks.find("Flash")->component<SpriteRenderer>()->colour.a);
    }
    ASSERT_GE(ignitions.size(), 5u);
    EXPECT_LE(ignitions.front() - start, 1.0f / 60 + 1e-4f) << "ignited at once when enabled";
    for (size_t i = 1; i < ignitions.size(); ++i) {
        const float gap = ignitions[i] - ignitions[i - 1];
        // Ignitions are seen only at frame ends, so the 1 to 1.5 s interval gets about one frame
        // of slack below and three above.
        EXPECT_GE(gap, 1 - 0.02f);
        EXPECT_LE(gap, 1.5f + 0.05f);
    }
    // Half the minimum is enough here: alpha is sampled once a frame and not at all during the
    // picture, so the true peak can be missed.
    EXPECT_GT(biggestFlash, s.sparkIgniteMinAlpha * 0.5f);
    EXPECT_LE(biggestFlash, s.sparkIgniteMaxAlpha);

    s.setEnabled(false);
    const size_t stopped = burst.particleCount();
    // 200 frames are over 3 s, more than twice the longest interval.
    frames(200);
    EXPECT_EQ(burst.particleCount(), stopped) << "no ignitions while disabled";
    s.setEnabled(true);
    // No frame runs between enabling and this check, so both the clearing and the new burst must
    // happen inside setEnabled.
    EXPECT_LE(burst.particleCount(), 30u) << "old sparks cleared, one new burst at once";
    EXPECT_GT(burst.particleCount(), 0u);
}

TEST_F(EffectsTest, AnEyeLooksTowardTheHeroAndBlinksAndAClosedEyeStaysShut) {
    Object& eye = *world->instantiate("Level/Effects/Eye");
    eye.transform().setPosition({-1.5f, 0, 0});
    auto& e = *eye.component<zubo::EyeController>();
    e.pupilMoveRadius = 0.25f;
    e.areaRadius = 3;
    frames(2);
    controller->setZoom(1.5f);
    frames(1);
    Object& pupil = *eye.find("Open/Pupil");
    // The offset is the distance to the hero as a share of areaRadius, times pupilMoveRadius: 1.5
    // / 3 * 0.25 = 0.125.
    EXPECT_NEAR(pupil.transform().localPosition().x, 0.125f, 1e-4f) << "the hero 1.5 to its right";
    EXPECT_NEAR(pupil.transform().localPosition().y, 0, 1e-4f);
    auto shot = drawFrame();
    glm::vec3 px = controller->camera().worldToScreen({-1.5f + 0.125f, 0, 0});
    glm::ivec4 c = at(*shot, int(px.x), int(px.y));
    EXPECT_LT(c.r + c.g + c.b, 200) << "the dark pupil where it looks";

    // The first blink comes once the open time (3 s plus its extra) has run out.
    bool blinked = false;
    for (int f = 0; f < 60 * 4 && !blinked; ++f) {
        frame();
        blinked = eye.find("Closed")->activeSelf();
    }
    EXPECT_TRUE(blinked);
    EXPECT_FALSE(eye.find("Open")->activeSelf());

    e.setEyeOpen(false);
    frames(30);
    EXPECT_TRUE(eye.find("Closed")->activeSelf());
    // The blink clock stands at zero while the eye is held shut, so opening it starts a full cycle
    // rather than finishing an old one.
    EXPECT_EQ(e.lastBlinkedElapsedTime, 0);
    e.setEyeOpen(true);
    frame();
    EXPECT_TRUE(eye.find("Open")->activeSelf()) << "open again, the cycle from its start";
    EXPECT_GT(e.lastBlinkedElapsedTime, 0);
    EXPECT_LT(e.lastBlinkedElapsedTime, 0.1f);
}

TEST_F(EffectsTest, AnEyebrowJumpsOnceAnIntervalHasPassed) {
    Object& eye = *world->instantiate("Level/Effects/Eye");
    auto& e = *eye.component<zubo::EyeController>();
    Object& brow = *eye.find("Brow/Eyebrow");
    float highest = 0;
    for (int f = 0; f < 60 * 3; ++f) {
        frame();
        highest = std::max(highest, brow.transform().localPosition().y);
    }
    // The peak is sampled once a frame and can fall between two frames, hence the tolerance.
    EXPECT_NEAR(highest, e.eyeBrowWiggleScale, 0.003f);
    EXPECT_EQ(brow.transform().localPosition().x, 0);
}

TEST_F(EffectsTest, AFieldDriftsAgainstItsMainObjectAtMostALittleEachFrame) {
    load(R"({"name": "Board", "position": [0, 0]}, {"name": "Stars", "position": [0, 2], "components": {
        "SpaceSkateParticleSystemSpaceMover": {"m_MainObject": "../Board"}}})");
    Object& board = *world->findObject("Board");
    Object& stars = *world->findObject("Stars");
    board.transform().setPosition({0.02f, 0, 0});
    frame();
    EXPECT_NEAR(stars.transform().position().x, -0.02f, 1e-6f);
    // The board moves a whole unit but the field follows by 0.05 only: -0.02 - 0.05 = -0.07. The
    // remaining 0.95 is dropped, not caught up later, as the next frame shows.
    board.transform().setPosition({1.02f, 0, 0});
    frame();
    EXPECT_NEAR(stars.transform().position().x, -0.07f, 1e-6f) << "no more than 0.05 a frame";
    frame();
    EXPECT_NEAR(stars.transform().position().x, -0.07f, 1e-6f) << "still when the main object is";
}

} // namespace
} // namespace camera_test
