/*
 * Triggers the hero's sounds and checks them twice over: in the state of the random player that
 * should have fired, and in the loudness of the mixed samples. Each test spawns Zubo and lets him
 * run for a moment, then listens once and drops the result before it sets off the sound it wants
 * to measure. The playing flag alone would not show that a sound reached the output, so it is
 * paired with a loudness floor.
 */
#include "hero/states/zubo_fixture.h"

#include "level/sound/audio_play_random.h"

#include <cmath>

namespace hero_test {
namespace {

/// Zubo from his template, heard through the loopback mix.
class HeroSoundsTest : public ZuboFixture {
protected:
    HeroSoundsTest() : ZuboFixture(AudioOutput::Loopback) {}

    // Root mean square rather than a plain mean, because samples swing around zero: 0.1 and -0.1
    // average to 0 but give 0.1 here. An empty block counts as silence and avoids a division by
    // zero.
    float heard(float seconds = 0.05f) {
        std::vector<float> samples = world.module<Audio>().listen(seconds);
        double sum = 0;
        for (float s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
    }
};

TEST_F(HeroSoundsTest, EachJumpIsHeardAndNoTwoJumpsInARowSoundTheSame) {
    ZBOCharacterController& c = spawnZubo();
    run(1.5f);
    zubo::AudioPlayRandom& jump = *driver().jumpAudioSource;
    ASSERT_EQ(jump.audioClips.size(), 3u);
    heard(0.5f);
    std::vector<std::string> clips;
    for (int i = 0; i < 4; ++i) {
        tapKey(SDL_SCANCODE_SPACE);
        for (int f = 0; f < 3; ++f)
            frame();
        ASSERT_TRUE(jump.audioSource->isPlaying()) << "jump " << i;
        EXPECT_GT(heard(), 0.005f) << "jump " << i;
        clips.push_back(jump.audioSource->clip->name());
        // The index goes 1, 2, 3 and back to 1 on the fourth jump, so a jump that fired two sounds
        // would be one ahead. The fourth jump also covers the step from one pass of the list to
        // the next.
        EXPECT_EQ(jump.lastListIndex, i % 3 + 1) << "one sound a jump";
        // Up, and down again before the next one.
        for (int f = 0; f < 30 && c.isGrounded(); ++f)
            frame();
        // Both waits have a frame limit, so a hero who never lands cannot hang the test.
        for (int f = 0; f < 120 && !c.isGrounded(); ++f)
            frame();
        run(0.3f);
    }
    for (size_t i = 1; i < clips.size(); ++i)
        EXPECT_NE(clips[i], clips[i - 1]);
}

TEST_F(HeroSoundsTest, HisDeathIsHeardFromTheDeathPlayer) {
    spawnZubo();
    run(0.5f);
    heard(0.5f);
    driver().Die(zubo::DEATH_TYPE::DEFAULT);
    frames(2);
    zubo::AudioPlayRandom& death = *driver().normalDeathAudioSource;
    ASSERT_TRUE(death.audioSource->isPlaying());
    EXPECT_NE(death.audioSource->clip->name().find("fx_death"), std::string::npos);
    EXPECT_GT(heard(), 0.005f);
}

TEST_F(HeroSoundsTest, TheEdgeTheWakeUpTheHowlAndTheSniffAreEachHeard) {
    spawnZubo();
    run(1);
    struct Case {
        const char* state;
        // A pointer to member lets one loop body reach four different fields of the driver.
        engine::Ref<zubo::AudioPlayRandom> zubo::ZBOAnimationController::*sound;
    } cases[] = {{"edge", &zubo::ZBOAnimationController::edgeAudioSource},
                 {"wake up", &zubo::ZBOAnimationController::wakeUpAudioSource},
                 {"howl", &zubo::ZBOAnimationController::howlAudioSource},
                 {"sniff", &zubo::ZBOAnimationController::sniffingAudioSource}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        heard(1.5f);
        animator().play(k.state, 0);
        frames(3);
        zubo::AudioPlayRandom& sound = *(driver().*k.sound);
        EXPECT_TRUE(sound.audioSource->isPlaying());
        EXPECT_GT(heard(), 0.002f);
        animator().play("idle", 0);
        run(1.5f);
    }
}

} // namespace
} // namespace hero_test
