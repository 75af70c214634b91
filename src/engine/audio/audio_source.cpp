/*
 * Plays one main clip and any number of overlapping one-shots for a component. Starting a sound
 * creates or reuses a voice and registers the source with the sound module, which then calls
 * refresh at each update until nothing is playing or paused. Without a module the voices are still
 * made, with no device and a gain of 0.
 */
#include "engine/audio/audio_impl.h"

#include "engine/audio/clip_data.h"

namespace engine {
namespace {

Audio::Impl* audioOf(const Component& c) {
    Audio* audio = c.world().findModule<Audio>();
    return audio ? &audio->impl() : nullptr;
}

} // namespace

ENGINE_TYPE(AudioSource, engine::Component) {
    type.field("clip", &AudioSource::clip);
    type.field("volume", &AudioSource::volume);
    type.field("pitch", &AudioSource::pitch);
    type.field("loop", &AudioSource::loop);
    type.field("playOnWake", &AudioSource::playOnWake);
    type.field("spatialBlend", &AudioSource::spatialBlend);
    type.field("group", &AudioSource::group);
    type.field("mute", &AudioSource::mute);
    type.operation("play", &AudioSource::play);
    type.operation("pause", &AudioSource::pause);
    type.operation("unpause", &AudioSource::unpause);
    type.operation("stop", &AudioSource::stop);
    type.operation("playOneShot", &AudioSource::playOneShot);
}

AudioSource::~AudioSource() = default;

void AudioSource::wake() {
    // Also called by play, playOneShot and setTime, which may come first; existing state is kept.
    if (!impl_) impl_ = std::make_unique<Impl>();
}

void AudioSource::enable() {
    if (playOnWake) play();
}

void AudioSource::disable() {
    stop();
}

void AudioSource::destroy() {
    impl_.reset();
}

void AudioSource::play() {
    wake();
    Audio::Impl* audio = audioOf(*this);
    if (!clip || !clip->impl) {
        // Playing with no usable clip silences the main voice rather than letting the old clip run
        // on.
        if (impl_->main) impl_->main->stop();
        return;
    }
    // Compares the decoded data, not the clip object, so a clip that was decoded again gets a new
    // voice too.
    if (!impl_->main || impl_->mainData != clip->impl) {
        impl_->main = std::make_unique<Voice>(audio ? audio->device : nullptr, *clip);
        impl_->mainData = clip->impl;
    }
    Voice& voice = *impl_->main;
    voice.setLoop(loop);
    voice.setPitch(pitch);
    voice.setGain(audio ? audio->gainOf(*this, 1) : 0);
    voice.play(impl_->startAt);
    // A start position serves one play: setTime(3) while stopped makes the next play begin at 3
    // and the one after at 0.
    impl_->startAt = 0;
    if (audio) audio->track(*this);
}

void AudioSource::pause() {
    if (!impl_) return;
    if (impl_->main) impl_->main->pause();
    for (auto& shot : impl_->oneShots)
        shot.voice->pause();
}

void AudioSource::unpause() {
    if (!impl_) return;
    if (impl_->main) impl_->main->resume();
    for (auto& shot : impl_->oneShots)
        shot.voice->resume();
}

void AudioSource::stop() {
    if (!impl_) return;
    if (impl_->main) impl_->main->stop();
    // One-shots are discarded, not just halted, so unpause cannot bring them back.
    impl_->oneShots.clear();
    impl_->startAt = 0;
}

void AudioSource::playOneShot(AudioClip* shot, float volumeScale) {
    if (!shot || !shot->impl) return;
    wake();
    Audio::Impl* audio = audioOf(*this);
    // Each call gets its own voice, so shots overlap and leave the main clip alone.
    Impl::OneShot one{std::make_unique<Voice>(audio ? audio->device : nullptr, *shot), volumeScale};
    one.voice->setPitch(pitch);
    one.voice->setGain(audio ? audio->gainOf(*this, volumeScale) : 0);
    one.voice->play(0);
    impl_->oneShots.push_back(std::move(one));
    if (audio) audio->track(*this);
}

bool AudioSource::isPlaying() const {
    if (!impl_) return false;
    if (impl_->main && impl_->main->playing()) return true;
    for (auto& shot : impl_->oneShots)
        if (shot.voice->playing()) return true;
    return false;
}

bool AudioSource::isPaused() const {
    // Looks at the main voice only; paused one-shots do not count.
    return impl_ && impl_->main && impl_->main->paused();
}

float AudioSource::time() const {
    if (!impl_) return 0;
    Voice* main = impl_->main.get();
    if (main && (main->playing() || main->paused())) return main->time();
    // While stopped this is the position the next play will start from.
    return impl_->startAt;
}

void AudioSource::setTime(float seconds) {
    wake();
    Voice* main = impl_->main.get();
    // A voice under way, even paused, is moved at once; otherwise the position waits for play.
    if (main && (main->playing() || main->paused()))
        main->seek(seconds);
    else
        impl_->startAt = seconds;
}

bool AudioSource::refresh(float realSeconds) {
    if (!impl_) return false;
    Audio::Impl* audio = audioOf(*this);
    if (Voice* main = impl_->main.get()) {
        // Copies the public fields at every update, so changing them is enough to alter a sound
        // that is already playing.
        main->setLoop(loop);
        main->setPitch(pitch);
        main->setGain(audio ? audio->gainOf(*this, 1) : 0);
        main->update(realSeconds);
    }
    std::erase_if(impl_->oneShots, [&](Impl::OneShot& shot) {
        shot.voice->setPitch(pitch);
        shot.voice->setGain(audio ? audio->gainOf(*this, shot.scale) : 0);
        shot.voice->update(realSeconds);
        // Paused shots are kept so that unpause can go on with them; finished ones are freed here.
        return !shot.voice->playing() && !shot.voice->paused();
    });
    Voice* main = impl_->main.get();
    // A paused source still counts as busy, which keeps it in the module's list until it resumes
    // or stops.
    return (main && (main->playing() || main->paused())) || !impl_->oneShots.empty();
}

} // namespace engine
