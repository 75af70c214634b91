/*
 * Passes play and stop calls to the audio source on the same object, and holds two static helpers
 * that other sound components share.
 */
#include "level/sound/audio.h"

#include "engine/base/ref.h"

namespace zubo {

ENGINE_TYPE(Audio, engine::Component) {
    type.operation("Play", &Audio::Play);
    type.operation("Stop", &Audio::Stop);
    type.operation("PlayDelayed", &Audio::PlayDelayed);
}

void Audio::CheckMuted(engine::AudioSource& source) {
    // The playing state is tested too, so calling this every frame neither restarts a sounding
    // source nor pauses a silent one again.
    if (source.volume > 0 && !source.isPlaying()) {
        if (source.isPaused())
            source.unpause();
        else
            source.play();
    }
    if (source.volume == 0 && source.isPlaying()) source.pause();
}

void Audio::PlaceAtSoundDepth(engine::Object& object) {
    glm::vec3 p = object.transform().position();
    object.transform().setPosition({p.x, p.y, ZPOSITION});
}

void Audio::wake() {
    PlaceAtSoundDepth(object());
}

engine::AudioSource& Audio::source() const {
    engine::AudioSource* found = component<engine::AudioSource>();
    // The source is looked up on every call, and an object without one throws here.
    if (!found) throw engine::MissingReference("no audio source on " + object().path());
    return *found;
}

void Audio::Play() {
    source().play();
}

void Audio::Stop() {
    source().stop();
}

void Audio::PlayDelayed(float seconds) {
    invoke("Play", seconds);
}

} // namespace zubo
