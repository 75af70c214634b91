/*
 * Plays sounds for a world: it finds and decodes clips, works out how loud each sound is, and
 * moves everything sounding on once a frame. Sources enter the update list through track and leave
 * when refresh finds them idle, while one-shots live in pointSounds until their voice ends.
 * Loudness is worked out afresh at each update from the current mixer and listener, so changes to
 * either are heard while a sound plays. listen drives the same update itself, in small steps
 * between renders.
 */
#include "engine/audio/audio_impl.h"

#include "engine/audio/clip_data.h"
#include "engine/base/mathf.h"
#include "engine/content/resources.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

/// Spatial sounds are heard fully within about a screen of the listener and fade out over two more.
constexpr float fullVolumeDistance = 10;
constexpr float silentDistance = 30;
/// The loopback device renders this many frames at a time, refilling streams in between.
constexpr int listenChunkFrames = 1024;

/// The game's groups: music and in-game music under "musicVolume", sound, interface and level objects
/// under "soundVolume".
std::unique_ptr<AudioMixer> gameMixer() {
    auto mixer = std::make_unique<AudioMixer>();
    // Groups nest: InGameMusic is scaled by inGameMusicVolume and musicVolume, while Objects has
    // no parameter of its own and follows soundVolume alone.
    mixer->groups = {
        {"Music", "", {"musicVolume"}}, {"InGameMusic", "Music", {"inGameMusicVolume"}},
        {"Sound", "", {"soundVolume"}}, {"UI", "Sound", {"uiVolume"}},
        {"Objects", "Sound", {}},
    };
    return mixer;
}

/// Clips are named in content by their file under sound/, without the extension: "bark" is sound/bark.ogg.
std::unique_ptr<Reflected> loadClip(Resources& resources, std::string_view name) {
    // The first file that exists decides: an .ogg that cannot be read or decoded ends the search,
    // even with a .wav beside it.
    for (const char* extension : {".ogg", ".wav"}) {
        std::string file = "sound/" + std::string(name) + extension;
        if (!resources.exists(file)) continue;
        auto bytes = resources.readFile(file);
        if (!bytes) return nullptr;
        auto clip = std::make_unique<AudioClip>();
        std::string error;
        if (!clip->decode(std::move(*bytes), error)) {
            resources.report({file, "", error});
            return nullptr;
        }
        return clip;
    }
    resources.report({"sound/" + std::string(name) + ".ogg", "", "no such sound"});
    return nullptr;
}

} // namespace

Audio::Impl::Impl(World& w, AudioOutput output)
    : world(w), device(std::make_shared<AudioDevice>(output)), ownMixer(gameMixer()) {}

AudioMixer& Audio::Impl::currentMixer() {
    // Parameter values live in the mixer they were set on, so a switch between the two does not
    // carry them over.
    return mixerRecord ? *mixerRecord : *ownMixer;
}

float Audio::Impl::distanceFade(glm::vec3 position) const {
    const AudioListener* listener = nullptr;
    // Walks from the newest listener back, passing over dead references; with none left, sounds
    // keep their full volume.
    for (auto it = listeners.rbegin(); it != listeners.rend() && !listener; ++it)
        listener = it->get();
    if (!listener) return 1;
    float distance = glm::length(position - listener->transform().position());
    // The bounds run from silent to full, so nearer is louder: at distance 20 the result is (20 -
    // 30) / (10 - 30) = 0.5.
    return mathf::inverseLerp(silentDistance, fullVolumeDistance, distance);
}

float Audio::Impl::gainOf(const AudioSource& source, float scale) {
    if (source.mute) return 0;
    float fade = 1;
    // The blend mixes full volume with the distance fade: a fade of 0.5 at blend 0.5 gives 0.75.
    if (source.spatialBlend > 0)
        fade = mathf::lerp(1.0f, distanceFade(source.transform().position()), source.spatialBlend);
    return source.volume * scale * currentMixer().gain(source.group) * fade;
}

float Audio::Impl::gainOf(const PointSound& sound) {
    if (sound.group) return sound.volume * currentMixer().gain(*sound.group);
    return sound.volume * currentMixer().gain("Objects") * distanceFade(sound.position);
}

void Audio::Impl::track(AudioSource& source) {
    // A source listed twice would be refreshed twice per update and its voices would get the same
    // time twice.
    for (auto& s : sources)
        if (s.get() == &source) return;
    sources.emplace_back(&source);
}

void Audio::Impl::update(float realSeconds) {
    std::erase_if(listeners, [](const Ref<AudioListener>& l) { return !l; });
    // The test does the frame's work as well as choosing what to drop. refresh must not start
    // sounds, because track would grow this vector during the erase. A paused source stays listed,
    // and one dropped here comes back at its next play.
    std::erase_if(sources, [&](const Ref<AudioSource>& s) { return !s || !s->refresh(realSeconds); });
    std::erase_if(pointSounds, [&](PointSound& p) {
        p.voice->setGain(gainOf(p));
        p.voice->update(realSeconds);
        return !p.voice->playing();
    });
}

Audio::Audio(World& world, AudioOutput output) : impl_(std::make_unique<Impl>(world, output)) {}

Audio::~Audio() = default;

bool Audio::available() const {
    return impl_->device->available();
}

AudioMixer& Audio::mixer() {
    return impl_->currentMixer();
}

void Audio::setMixer(AudioMixer* mixer) {
    impl_->mixerRecord.reset(mixer);
}

void Audio::playClipAtPoint(AudioClip* clip, glm::vec3 position, float volume) {
    if (!clip || !clip->impl) return;
    Impl::PointSound sound{std::make_unique<Voice>(impl_->device, *clip), position, volume, std::nullopt};
    // Gain goes in before play, so the sound does not begin at another loudness and jump at the
    // next update.
    sound.voice->setGain(impl_->gainOf(sound));
    sound.voice->play(0);
    impl_->pointSounds.push_back(std::move(sound));
}

void Audio::playClip(AudioClip* clip, const std::string& group, float volume) {
    if (!clip || !clip->impl) return;
    // The position is only a filler: with a group set, gainOf never looks at it.
    Impl::PointSound sound{std::make_unique<Voice>(impl_->device, *clip), glm::vec3(0), volume, group};
    sound.voice->setGain(impl_->gainOf(sound));
    sound.voice->play(0);
    impl_->pointSounds.push_back(std::move(sound));
}

std::vector<float> Audio::listen(float seconds) {
    std::vector<float> out;
    if (!impl_->device->loopback()) return out;
    int frames = int(seconds * loopbackFrequency);
    // Two floats a frame, left and right: one second is 44100 frames and 88200 floats.
    out.resize(size_t(frames) * 2);
    for (int done = 0; done < frames;) {
        int n = std::min(listenChunkFrames, frames - done);
        // Updates before rendering, with the chunk's own length as the time gone. One second takes
        // 43 chunks of 1024 frames and a last one of 68.
        impl_->update(float(n) / loopbackFrequency);
        impl_->device->render(out.data() + size_t(done) * 2, n);
        done += n;
    }
    return out;
}

void Audio::afterLateFrame() {
    // Unscaled time keeps streams and voice clocks going while the game is paused.
    impl_->update(impl_->world.time().unscaledDeltaTime);
}

Audio::Impl& Audio::impl() {
    return *impl_;
}

Audio& installAudio(World& world, AudioOutput output) {
    auto module = std::make_unique<Audio>(world, output);
    // Taken before the pointer is moved away; the module itself stays where it is on the heap.
    Audio& audio = *module;
    world.addModule(typeid(Audio), std::move(module));
    if (!world.hasResources()) return audio;
    Resources& resources = world.resources();
    resources.registerLoader(Type::of<AudioClip>(), loadClip);
    const char* mixerRecord = "Audio/Mixer";
    // Without this record the module keeps its built-in groups.
    if (resources.exists(std::string("Resources/") + mixerRecord + ".json"))
        audio.setMixer(resources.load<AudioMixer>(mixerRecord));
    return audio;
}

} // namespace engine
