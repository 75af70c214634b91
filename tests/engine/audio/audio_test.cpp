/*
 * Plays generated sine tones through the engine's audio and judges them by the loudness of what
 * comes out. With loopback output, listen() returns the samples of the next stretch and moves the
 * sound on by that much, so each call is a measurement and a step in time, and the order of calls
 * matters. With silent output there are no samples and the world's frames drive the clocks
 * instead. The remaining tests load sounds and the mixer from a temporary content folder and feed
 * the decoder damaged data.
 */
#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

using namespace engine;

namespace {

// Writes a mono 16-bit WAV file into a folder that must already exist. At an amplitude of 0.5 the
// tone has an rms of about 0.35, comfortably above the 0.2 that the tests take as audible.
void writeTone(const std::filesystem::path& file, float seconds, int frequency = 22050, float hertz = 440) {
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // The count is cut to a whole number: half a second at 22050 Hz gives 11025 samples.
    std::vector<float> samples(size_t(seconds * frequency));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(2 * 3.14159265f * hertz * i / frequency);
    // This call counts frames, not samples; with one channel the two are the same.
    sf_writef_float(out, samples.data(), sf_count_t(samples.size()));
    sf_close(out);
}

/// A sine tone written as a WAV file and read back as a clip, the way content sounds are.
std::unique_ptr<AudioClip> toneClip(float seconds) {
    // The process id and the length in the name keep test processes running side by side from
    // using each other's file.
    auto file = std::filesystem::temp_directory_path() /
                ("zubotale-tone-" + std::to_string(::getpid()) + "-" + std::to_string(seconds) + ".wav");
    writeTone(file, seconds);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The bytes are in memory by now, so the file can go before they are decoded.
    std::filesystem::remove(file);
    auto clip = std::make_unique<AudioClip>();
    std::string error;
    EXPECT_TRUE(clip->decode(bytes.str(), error)) << error;
    return clip;
}

// Measures loudness from the given index on, which lets a test leave out the start of a stretch.
// It returns 0 when nothing is left to measure, instead of dividing by zero.
float rms(const std::vector<float>& samples, size_t from = 0) {
    double sum = 0;
    for (size_t i = from; i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return samples.size() > from ? float(std::sqrt(sum / double(samples.size() - from))) : 0.0f;
}

class AudioTest : public ::testing::Test {
protected:
    World world;
    // Declared after the world because it is installed into it, and members are initialised in
    // order of declaration.
    Audio& audio = installAudio(world, AudioOutput::Loopback);
    std::unique_ptr<AudioClip> tone = toneClip(0.5f);

    // Each call makes another speaker with a source of its own, set up but not yet playing. The
    // source only borrows the clip, which the fixture owns.
    AudioSource& source(std::string group = "Sound", glm::vec3 at = {0, 0, 0}) {
        Object& o = world.create("Speaker");
        o.transform().setPosition(at);
        auto& s = o.add<AudioSource>();
        s.clip = tone.get();
        s.group = std::move(group);
        return s;
    }
};

TEST_F(AudioTest, AToneIsHeardUntilItEnds) {
    ASSERT_TRUE(audio.available());
    EXPECT_NEAR(tone->length(), 0.5f, 1e-4f);
    auto& s = source();
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GT(rms(audio.listen(0.2f)), 0.2f);
    // 0.2 and 0.4 seconds together go past the tone's half second, so the source has to stop by
    // itself.
    audio.listen(0.4f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(rms(audio.listen(0.1f)), 0.0f);
}

TEST_F(AudioTest, AParameterAtMinus80DecibelsSilencesItsGroupsOnly) {
    struct Case {
        const char* group;
        const char* parameter;
    };
    // The pairs show that groups nest: soundVolume also governs UI and Objects, and musicVolume
    // also governs InGameMusic.
    for (Case c : {Case{"Sound", "soundVolume"}, Case{"UI", "uiVolume"}, Case{"UI", "soundVolume"},
                   Case{"Objects", "soundVolume"}, Case{"InGameMusic", "musicVolume"},
                   Case{"InGameMusic", "inGameMusicVolume"}}) {
        SCOPED_TRACE(std::string(c.group) + " " + c.parameter);
        auto& s = source(c.group);
        s.loop = true;
        s.play();
        // The loudness at 0 decibels, which the later measurement is divided by.
        float full = rms(audio.listen(0.1f), 2048);
        ASSERT_TRUE(audio.mixer().setFloat(c.parameter, -80));
        float back = 1;
        EXPECT_TRUE(audio.mixer().getFloat(c.parameter, back));
        EXPECT_EQ(back, -80.0f);
        // Taken literally, -80 decibels is a gain of 0.0001, but here the output must be exactly
        // zero.
        EXPECT_EQ(rms(audio.listen(0.1f), 2048), 0.0f);
        audio.mixer().setFloat(c.parameter, -6.5f);
        float heard = rms(audio.listen(0.1f), 2048);
        // -6.5 decibels is a gain of about 0.473.
        EXPECT_NEAR(heard / full, std::pow(10.0f, -6.5f / 20), 0.02f);
        // All cases share one mixer, so the parameter goes back to 0 decibels and the looping
        // source is stopped; otherwise both would leak into the next measurement.
        audio.mixer().setFloat(c.parameter, 0);
        s.stop();
    }
    float unused = 0;
    // An unknown parameter is refused through the return value, both when set and when read.
    EXPECT_FALSE(audio.mixer().setFloat("noSuchVolume", 0));
    EXPECT_FALSE(audio.mixer().getFloat("noSuchVolume", unused));
}

TEST_F(AudioTest, PausedIsNotPlayingAndHoldsItsPlace) {
    auto& s = source();
    s.loop = true;
    s.play();
    audio.listen(0.1f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    float at = s.time();
    EXPECT_NEAR(at, 0.1f, 0.03f);
    EXPECT_EQ(rms(audio.listen(0.2f)), 0.0f);
    // Listening went on for 0.2 seconds, yet the position may not move at all while paused.
    EXPECT_EQ(s.time(), at);
    s.unpause();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GT(rms(audio.listen(0.1f)), 0.2f);

    s.pitch = 0;
    // A short stretch lets the new pitch take effect before the position is noted.
    audio.listen(0.05f);
    at = s.time();
    EXPECT_EQ(rms(audio.listen(0.1f), 1024), 0.0f);
    EXPECT_TRUE(s.isPlaying()) << "a pitch of 0 holds the sound, it does not stop it";
    EXPECT_EQ(s.time(), at);
}

TEST_F(AudioTest, OneShotsPlayOnASourceAndAtAPointThatFadesWithTheListenersDistance) {
    world.create("Ears").add<AudioListener>();
    auto& s = source();
    s.playOneShot(tone.get());
    float full = rms(audio.listen(0.1f), 2048);
    EXPECT_GT(full, 0.2f);
    s.playOneShot(tone.get(), 0.5f);
    EXPECT_TRUE(s.isPlaying());
    // The first shot is now 0.52 seconds old and over, while the second has played 0.42 and still
    // has 0.08 left. The 0.05 measured next therefore contains the second alone.
    audio.listen(0.42f);
    EXPECT_NEAR(rms(audio.listen(0.05f), 1024), full / 2, 0.02f)
        << "the first one has ended, the second is at half";
    audio.listen(0.5f);
    EXPECT_FALSE(s.isPlaying());

    audio.playClipAtPoint(tone.get(), {2, 0, -5});
    EXPECT_GT(rms(audio.listen(0.1f)), 0.2f);
    // Lets the near clip run out, so that it can't be heard in the far one's measurement.
    audio.listen(0.5f);
    audio.playClipAtPoint(tone.get(), {200, 0, -5});
    EXPECT_EQ(rms(audio.listen(0.1f)), 0.0f);
}

TEST_F(AudioTest, AnUnplacedClipIsHeardFarFromEveryListenerThroughItsGroup) {
    // The listener stands 500 units from the origin, so a clip that was placed there would be lost
    // to distance.
    world.create("Ears").transform().setPosition({500, 0, 0});
    world.findObject("Ears")->add<AudioListener>();
    audio.playClip(tone.get(), "UI");
    float full = rms(audio.listen(0.1f), 2048);
    EXPECT_GT(full, 0.2f);
    audio.listen(0.5f);
    audio.mixer().setFloat("uiVolume", -6);
    audio.playClip(tone.get(), "UI", 0.5f);
    // The clip's own volume and its group's gain multiply: 0.5 * 0.501 is about 0.25 of the full
    // loudness.
    EXPECT_NEAR(rms(audio.listen(0.1f), 2048) / full, 0.5f * std::pow(10.0f, -6.0f / 20), 0.02f);
    audio.listen(0.5f);
    audio.mixer().setFloat("uiVolume", -80);
    audio.playClip(tone.get(), "UI");
    EXPECT_EQ(rms(audio.listen(0.1f), 2048), 0.0f);
}

TEST_F(AudioTest, TheLastEnabledListenerHears) {
    Object& near = world.create("Near");
    near.add<AudioListener>();
    Object& far = world.create("Far");
    far.transform().setPosition({500, 0, 0});
    far.add<AudioListener>();
    auto& s = source();
    // Fully spatial, so the distance to whichever listener is in charge decides between loud and
    // silent.
    s.spatialBlend = 1;
    s.loop = true;
    s.play();
    // Both listeners are enabled and the source is beside the near one, so silence means that the
    // far one, added last, is hearing.
    EXPECT_EQ(rms(audio.listen(0.1f), 2048), 0.0f);
    far.setActive(false);
    EXPECT_GT(rms(audio.listen(0.1f), 2048), 0.2f);
    near.setActive(false);
    far.setActive(true);
    EXPECT_EQ(rms(audio.listen(0.1f), 2048), 0.0f);
}

TEST_F(AudioTest, LongClipsStreamPastTheirFirstBuffersAndLoop) {
    // Long enough to be streamed instead of held whole, which the next line makes sure of.
    auto music = toneClip(9.0f);
    ASSERT_TRUE(music->stream);
    auto& s = source("Music");
    s.clip = music.get();
    s.loop = true;
    s.play();
    // Ten seconds of a nine-second loop end one second into the second round, which is the
    // position expected below.
    auto heard = audio.listen(10.0f);
    EXPECT_GT(rms(heard, heard.size() - 44100), 0.2f) << "the last half second, past the end and round again";
    EXPECT_NEAR(s.time(), 1.0f, 0.05f);
    s.setTime(4);
    EXPECT_NEAR(s.time(), 4.0f, 0.05f);
}

TEST(AudioSilent, RunsItsClocksWithNoDeviceAndAtTimeScaleZero) {
    World world;
    Audio& audio = installAudio(world, AudioOutput::Silent);
    EXPECT_FALSE(audio.available());
    // Without a device there are no samples to return, so this test can only look at positions and
    // playing states.
    EXPECT_TRUE(audio.listen(0.1f).empty());
    auto tone = toneClip(0.5f);
    auto& s = world.create("Speaker").add<AudioSource>();
    s.clip = tone.get();
    world.time().timeScale = 0;
    s.play();
    // Fifteen frames are a quarter of a second of real time. Game time stands still, so the sound
    // must follow the unscaled clock.
    world.runFrames(15);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
    world.runFrames(30);
    EXPECT_FALSE(s.isPlaying());
    // Nothing is measured here: playing at a point only has to get through two frames without a
    // device.
    audio.playClipAtPoint(tone.get(), {0, 0, 0});
    world.runFrames(2);
}

TEST(AudioContent, SoundsLoadByNameAndTheMixerFromItsRecord) {
    auto folder = std::filesystem::temp_directory_path() / ("zubotale-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sound");
    std::filesystem::create_directories(folder / "Resources/Audio");
    // The mixer record is the one from the project's own content, so the group and parameter names
    // used below must exist there.
    std::filesystem::copy_file(std::filesystem::path(ZUBOTALE_SOURCE_DIR) /
                                   "content/Resources/Audio/Mixer.json",
                               folder / "Resources/Audio/Mixer.json");
    writeTone(folder / "sound/bark.wav", 0.25f);
    // Begins with the mark of an Ogg file but holds no sound, so it is found by name and then
    // fails in decoding.
    std::ofstream(folder / "sound/broken.ogg") << "OggS and then nothing";
    {
        auto resources = std::make_shared<Resources>(folder);
        World world({resources});
        Audio& audio = installAudio(world, AudioOutput::Silent);
        EXPECT_EQ(audio.mixer().path(), "Audio/Mixer");
        EXPECT_TRUE(audio.mixer().setFloat("inGameMusicVolume", -3));
        // The music group's gain is a factor of the in-game music's, so lowering the child by 3
        // decibels scales whatever the parent has.
        EXPECT_EQ(audio.mixer().gain("InGameMusic"),
                  audio.mixer().gain("Music") * std::pow(10.0f, -3.0f / 20));

        auto* bark = resources->load<AudioClip>("bark");
        ASSERT_NE(bark, nullptr);
        EXPECT_NEAR(bark->length(), 0.25f, 1e-4f);
        // A second load returns the same clip, not another copy.
        EXPECT_EQ(resources->load<AudioClip>("bark"), bark);
        size_t errorsBefore = resources->errors().size();
        EXPECT_EQ(resources->load<AudioClip>("broken"), nullptr);
        EXPECT_EQ(resources->load<AudioClip>("missing"), nullptr);
        // A broken file and a missing one add one error each, in the order they were asked for.
        // The assertion guards the index below.
        ASSERT_EQ(resources->errors().size(), errorsBefore + 2);
        EXPECT_EQ(resources->errors()[errorsBefore].file, "sound/broken.ogg");
    }
    // The resources and the world ended with the block above, so nothing still uses the folder
    // when it is deleted.
    std::filesystem::remove_all(folder);
}

TEST(AudioClipDecode, RefusesWhatIsNoSound) {
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(clip.decode("RIFF, but not really", error));
    EXPECT_FALSE(error.empty());
    // A refused clip stays empty.
    EXPECT_EQ(clip.length(), 0.0f);
}

TEST(AudioClipDecode, ATruncatedSoundIsRefusedOrKeepsWhatItHas) {
    std::ifstream in(ZUBOTALE_SOURCE_DIR "/content/sound/fx_bark.ogg", std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a sound file that could not be read, and makes sure that each cut below is really
    // shorter than the whole.
    ASSERT_GT(whole.size(), 1000u);
    // The cuts run from the four-byte file mark to all but the last byte. Either outcome is
    // accepted, but a refusal must give a reason and a success a finite length that is not
    // negative.
    for (size_t kept : {size_t(4), size_t(60), size_t(400), whole.size() / 2, whole.size() - 1}) {
        AudioClip clip;
        std::string error;
        if (clip.decode(whole.substr(0, kept), error))
            EXPECT_TRUE(std::isfinite(clip.length()) && clip.length() >= 0) << kept;
        else
            EXPECT_FALSE(error.empty()) << kept;
    }
}

} // namespace
