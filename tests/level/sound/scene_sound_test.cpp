/*
 * Loads small scenes from text, drives their audio components by frames or direct calls, and
 * checks volume, clip and playing state, in places also the audible output. The ambience tests
 * share one default and one custom source, and depend on how far the 2 s fade has come when a
 * switch is made. The random player tests build a fresh object for each list of clips. The
 * remaining tests cover a clip loop, a value threshold and a source driven by movement, each with
 * its own scene.
 */
#include "level/content_fixture.h"

#include "level/sound/audio_ambient_controller.h"
#include "level/sound/audio_ambient_trigger.h"
#include "level/sound/audio_play_multi_loop.h"
#include "level/sound/audio_play_on_value.h"
#include "level/sound/audio_play_random.h"
#include "level/sound/audio_source_motion.h"

#include <set>

namespace content_test {
namespace {

using engine::AudioSource;
using namespace zubo;
using SoundTest = ContentFixture;

/// The forest's ambience as the level's default, fading in linearly over 2 s, and the ocean's as a custom
/// ambience switched by a trigger with the controller's fade.
class AmbientTest : public ContentFixture {
protected:
    // Both curve keys lie on a straight line of slope 1, so the volume equals the progress of the
    // fade and the expected values can be read off the elapsed time. The forest starts at volume 0
    // to leave the fade-in its whole range.
    void SetUp() override {
        load(R"(
          {"name": "Ambient", "components": {
             "AudioSource": {"clip": "ambience_forest", "loop": true, "group": "Sound", "volume": 0},
             "AudioAmbientController": {"fadeoutCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}}},
          {"name": "Surf", "components": {
             "AudioSource": {"clip": "ambience_ocean", "loop": true, "group": "Sound"},
             "AudioAmbientTrigger": {}}})");
        controller = &find<AudioAmbientController>("Ambient");
        trigger = &find<AudioAmbientTrigger>("Surf");
        forest = &find<AudioSource>("Ambient");
        surf = &find<AudioSource>("Surf");
    }
    AudioAmbientController* controller = nullptr;
    AudioAmbientTrigger* trigger = nullptr;
    AudioSource *forest = nullptr, *surf = nullptr;
};

TEST_F(AmbientTest, TheDefaultFadesInAlongTheCurveAndIsHeardAtFullVolumeAfterTwoSeconds) {
    EXPECT_EQ(AudioAmbientController::instance(), controller);
    EXPECT_FALSE(surf->isPlaying()) << "a custom ambience waits silent and paused";
    EXPECT_EQ(surf->volume, 0);
    run(1);
    // One second of the two gives progress 0.5 and, on the linear curve, volume 0.5.
    EXPECT_NEAR(forest->volume, 0.5f, 0.02f);
    EXPECT_TRUE(forest->isPlaying());
    EXPECT_GT(heard(), 0.001f);
    // The total is now 2.05 s, a little past the end, so the volume must be exactly 1 and not
    // merely close to it.
    run(1.05f);
    EXPECT_EQ(forest->volume, 1);
    EXPECT_TRUE(controller->fadeInCompleted);
}

TEST_F(AmbientTest, ASwitchDuringTheFadeInHandsItTheNewSourceAndLeavesTheOldWhereItWas) {
    run(1);
    float reached = forest->volume;
    trigger->ActivateCustomAmbient();
    run(0.5f);
    EXPECT_EQ(forest->volume, reached) << "no cross-fade before the fade-in ends";
    // The surf joins the running fade-in where it stands instead of starting its own: 1.5 s of 2 s
    // gives 0.75. A fade of its own would have reached only 0.25.
    EXPECT_NEAR(surf->volume, 0.75f, 0.03f);
    EXPECT_TRUE(surf->isPlaying());
    run(0.6f);
    EXPECT_EQ(surf->volume, 1);
    EXPECT_EQ(forest->volume, reached);
}

TEST_F(AmbientTest, CrossFadesRestartFromTheirStartAndSilenceThePausedOutgoingSource) {
    // The fade-in has to be over first, as a switch during it does not cross-fade.
    run(2.1f);
    trigger->ActivateCustomAmbient();
    run(1);
    EXPECT_NEAR(surf->volume, 0.5f, 0.03f);
    // Halfway through, the incoming source has risen to 0.5 and the outgoing one has fallen from 1
    // to 0.5.
    EXPECT_NEAR(forest->volume, 0.5f, 0.03f);
    trigger->DeactivateToDefaultAmbient();
    frame();
    EXPECT_LT(controller->normalVolume, 0.05f) << "the second cross-fade begins at progress 0";
    EXPECT_LT(forest->volume, 0.05f) << "the default comes in from the start of the curve";
    // Activating what is current already restarts nothing.
    run(1);
    // The progress is near 0.5 here. A restart would drop it to almost 0 in the next frame, which
    // is what the comparison below would catch.
    float progress = controller->normalVolume;
    controller->DeactivateToDefaultAmbient();
    frame();
    EXPECT_GT(controller->normalVolume, progress);
    run(1.1f);
    EXPECT_EQ(forest->volume, 1);
    EXPECT_EQ(surf->volume, 0);
    EXPECT_FALSE(surf->isPlaying()) << "a source at exactly 0 is paused";
    EXPECT_GT(heard(), 0.001f);
}

// Elapsed time and duration are both zero, so a plain ratio of the two would be 0 / 0. The fade
// must count as finished instead, with the volume at its end value.
TEST_F(AmbientTest, AFadeOfNoLengthInAPausedFrameEndsAtOnce) {
    controller->crossFadeDuration = 0;
    world.time().timeScale = 0;
    frame();
    EXPECT_EQ(forest->volume, 1);
    EXPECT_EQ(controller->normalVolume, 1);
    EXPECT_TRUE(controller->fadeInCompleted);
    world.time().timeScale = 1;
}

TEST_F(AmbientTest, ASecondControllerWarnsAndRemovesItselfLeavingTheFirstInCharge) {
    load(R"({"name": "Second", "components": {"AudioSource": {}, "AudioAmbientController": {}}})");
    EXPECT_EQ(AudioAmbientController::instance(), controller);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front(), "AudioAmbientController is singleton!!!");
    // The second object is looked up after a frame, which gives its removal time to take effect.
    frame();
    EXPECT_EQ(world.findObject("Second"), nullptr);
}

/// A random player on its own source; clips named by the game's sounds.
class PlayRandomTest : public ContentFixture {
protected:
    // The number in the name keeps several players in one test apart, so the lookup returns the
    // one just loaded. Both arguments are pasted into the scene text as they are: clips needs its
    // own quotes and commas, and extra has to begin with a comma.
    AudioPlayRandom& player(const std::string& clips, const std::string& extra = "") {
        std::string name = "Voice" + std::to_string(++made_);
        load(R"({"name": ")" + name + R"(", "components": {"AudioSource": {"group": "Sound"},
                 "AudioPlayRandom": {"audioClips": [)" +
             clips + "]" + extra + "}}}");
        return find<AudioPlayRandom>(name.c_str());
    }
    // Expects a sound to start and then reads its clip, so the test with an empty list calls
    // PlayRandom itself.
    std::string played(AudioPlayRandom& p) {
        p.PlayRandom();
        EXPECT_TRUE(p.audioSource->isPlaying());
        return p.audioSource->clip->name();
    }

private:
    int made_ = 0;
};

TEST_F(PlayRandomTest, ThreeClipsPlayEachOncePerPassAndNeverTheSameTwiceInARow) {
    AudioPlayRandom& p = player(R"("fx_jump", "fx_jump_2", "fx_jump_3")");
    // Kept outside the pass loop so that the last clip of one pass is also compared with the first
    // of the next, where a reshuffle could bring a repeat.
    std::string last;
    for (int pass = 0; pass < 12; ++pass) {
        std::set<std::string> inPass;
        for (int i = 0; i < 3; ++i) {
            std::string clip = played(p);
            EXPECT_NE(clip, last) << "pass " << pass;
            inPass.insert(clip);
            last = clip;
        }
        EXPECT_EQ(inPass.size(), 3u) << "pass " << pass;
    }
    EXPECT_GT(heard(), 0.001f);
}

TEST_F(PlayRandomTest, ShortListsAlternateRepeatOrPlayNothing) {
    AudioPlayRandom& two = player(R"("fx_bark", "fx_bark_2")");
    // Which of the two comes first is random, so the order is taken from the first two plays and
    // the later ones must keep to it.
    std::string first = played(two), second = played(two);
    EXPECT_NE(first, second);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(played(two), i % 2 ? second : first);

    AudioPlayRandom& one = player(R"("fx_howl")");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(played(one), "fx_howl");

    // Three entries of one clip cannot be reshuffled away from it: it plays again, and nothing hangs.
    AudioPlayRandom& same = player(R"("fx_step", "fx_step", "fx_step")");
    // Seven plays go through the list of three twice and begin a third pass, so the case of a
    // reshuffle that cannot help is met more than once.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(played(same), "fx_step");

    AudioPlayRandom& none = player("");
    none.PlayRandom();
    EXPECT_FALSE(none.audioSource->isPlaying());
}

TEST_F(PlayRandomTest, ByItselfItWaitsTwoToFourSecondsAndGoesOnAfterAReactivation) {
    AudioPlayRandom& p = player(R"("fx_jump", "fx_jump_2", "fx_jump_3")", R"(, "useRandomTime": true)");
    run(1.95f);
    EXPECT_EQ(p.lastListIndex, -1) << "the first clip waits too";
    // At 4.05 s in total even the longest first wait of 4 s is over.
    run(2.1f);
    EXPECT_EQ(p.lastListIndex, 1);
    // Off and on again with no frame between: the waiting must pick up again and not stay stopped.
    p.object().setActive(false);
    p.object().setActive(true);
    run(8.2f);
    EXPECT_GE(p.lastListIndex, 3) << "at least two more plays in 8 s";
}

TEST_F(SoundTest, AMultiLoopStartedTwiceRunsOneLoopAndStaysSilentAfterItsStop) {
    load(R"({"name": "Loop", "components": {"AudioSource": {"group": "Sound"},
             "AudioPlayMultiLoop": {"audioClips": ["fx_bark", "fx_jump", "fx_land"], "playOnAwake": true}}})");
    auto& loop = find<AudioPlayMultiLoop>("Loop");
    frame();
    ASSERT_TRUE(loop.audioSource->isPlaying());
    std::string first = loop.audioSource->clip->name();
    // Waits for the length of the clip now playing, whichever it is, plus a small margin for the
    // change to the next.
    run(loop.audioSource->clip->length() + 0.05f);
    EXPECT_NE(loop.audioSource->clip->name(), first) << "the next clip follows when one ends";
    // The loop begun on awake is still running here. One StopLoop has to end everything, as a
    // second loop left behind would start another clip during the 1.5 s that follow.
    loop.StartLoop();
    loop.StopLoop();
    run(1.5f);
    EXPECT_FALSE(loop.audioSource->isPlaying());
    EXPECT_EQ(heard(), 0);
}

TEST_F(SoundTest, APlayOnValuePlaysOnceWhenTheValueCrossesStrictly) {
    load(R"({"name": "Less", "components": {"AudioSource": {"clip": "fx_click", "group": "Sound"},
             "AudioPlayOnValue": {"m_Value": 0.5}}},
            {"name": "More", "components": {"AudioSource": {"clip": "fx_click", "group": "Sound"},
             "AudioPlayOnValue": {"m_Value": 0.5, "m_Behaviour": "PLAY_MORE_THAN_VALUE"}}})");
    auto& less = find<AudioPlayOnValue>("Less");
    auto& more = find<AudioPlayOnValue>("More");
    // The scene text gives no position, so this depth does not come from there.
    EXPECT_EQ(less.transform().position().z, -5);
    // A value equal to the threshold of 0.5 is neither less nor more, so both stay silent.
    less.Play(0.5f);
    more.Play(0.5f);
    EXPECT_FALSE(less.audioSource->isPlaying());
    EXPECT_FALSE(more.audioSource->isPlaying());
    less.Play(0.4f);
    more.Play(0.6f);
    EXPECT_TRUE(less.audioSource->isPlaying());
    EXPECT_TRUE(more.audioSource->isPlaying());
    // Stopped first, so that a playing source afterwards could only mean a second start. The value
    // 0.1 is below the threshold and would qualify if the component could play again.
    less.Stop();
    less.Play(0.1f);
    EXPECT_FALSE(less.audioSource->isPlaying()) << "once in its life";
}

TEST_F(SoundTest, AMovingSourceRisesWithSpeedAndFadesToAPauseAtRest) {
    load(R"({"name": "Cart", "components": {
             "AudioSource": {"clip": "fx_whoosh", "loop": true, "group": "Sound", "volume": 0},
             "AudioSourceMoving": {}}})");
    auto& moving = find<AudioSourceMoving>("Cart");
    AudioSource& source = *moving.audioSource;
    for (int i = 0; i < 6; ++i) {
        // Moved before the frame, so that the update finds a new position and can see the distance
        // covered.
        moving.transform().translate({0.1f, 0, 0}); // 1 unit a second at 10 frames a second
        frame(0.1);
    }
    EXPECT_EQ(source.volume, 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(heard(), 0.001f);
    // At rest each frame takes 10 x frame time of the volume away: a frame of 0.1 s takes it all.
    frame(0.05);
    // 10 x 0.05 takes 0.5 from the full volume of 1, and the source keeps playing while anything
    // is left.
    EXPECT_NEAR(source.volume, 0.5f, 1e-5f);
    EXPECT_TRUE(source.isPlaying());
    // 10 x 0.1 would take 1 from the remaining 0.5, so the volume has to stop at 0 and not go
    // below it.
    frame(0.1);
    EXPECT_EQ(source.volume, 0);
    EXPECT_FALSE(source.isPlaying());
}

} // namespace
} // namespace content_test
