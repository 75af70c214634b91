/*
 * Runs one routine that plays a clip, waits for its length and takes the next. StartLoop and
 * StopLoop end it through the playLoop handle, while lastListIndex outlives it, so a restarted
 * loop goes on with the next clip in the list.
 */
#include "level/sound/audio_play_multi_loop.h"

#include "core/maths/randomizers.h"

namespace zubo {

ENGINE_TYPE(AudioPlayMultiLoop, engine::Component) {
    type.field("audioClips", &AudioPlayMultiLoop::audioClips);
    type.field("playOnAwake", &AudioPlayMultiLoop::playOnAwake);
    type.operation("StartLoop", &AudioPlayMultiLoop::StartLoop);
    type.operation("StopLoop", &AudioPlayMultiLoop::StopLoop);
}

void AudioPlayMultiLoop::wake() {
    audioSource = component<engine::AudioSource>();
}

void AudioPlayMultiLoop::frame() {
    if (m_Awaked) return;
    m_Awaked = true;
    if (playOnAwake) StartLoop();
}

void AudioPlayMultiLoop::StartLoop() {
    playLoop.stop();
    playLoop = run(loop());
}

void AudioPlayMultiLoop::StopLoop() {
    playLoop.stop();
    playLoop = {};
    audioSource->stop();
}

engine::Routine AudioPlayMultiLoop::loop() {
    for (;;) {
        if (audioClips.empty()) co_return;
        // After the last of three clips the index is 3, which starts a newly shuffled pass. The
        // comparison also covers a list that has become shorter.
        if (lastListIndex == -1 || lastListIndex >= int(audioClips.size())) {
            Randomizers::Shuffle(audioClips);
            lastListIndex = 0;
        }
        engine::AudioClip& clip = *audioClips[size_t(lastListIndex++)];
        audioSource->clip = &clip;
        audioSource->play();
        auto wait = engine::seconds(clip.length());
        co_await wait;
    }
}

} // namespace zubo
