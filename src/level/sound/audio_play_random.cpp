/*
 * Deals clips from a shuffled list, with lastListIndex as the position of the next one. Scene
 * events call PlayRandom directly, and the optional routine calls it after random waits, so both
 * draw from the same pass. The first frame starts that routine and enable restarts it later.
 */
#include "level/sound/audio_play_random.h"

#include "engine/scene/world.h"

#include "core/maths/randomizers.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(AudioPlayRandom, engine::Component) {
    type.field("audioClips", &AudioPlayRandom::audioClips);
    type.field("useRandomTime", &AudioPlayRandom::useRandomTime);
    type.field("minTime", &AudioPlayRandom::minTime);
    type.field("maxTime", &AudioPlayRandom::maxTime);
    type.operation("PlayRandom", &AudioPlayRandom::PlayRandom);
}

void AudioPlayRandom::wake() {
    audioSource = component<engine::AudioSource>();
}

void AudioPlayRandom::frame() {
    if (m_Awaked) return;
    m_Awaked = true;
    if (!useRandomTime) return;
    Randomizers::Shuffle(audioClips);
    randomRoutine_ = run(playAtRandomTimes());
}

// Before the first frame m_Awaked is false, which leaves the start to frame; the handle test
// prevents a second routine.
void AudioPlayRandom::enable() {
    // Routines end with a deactivation; the random player goes on once it is active again.
    if (m_Awaked && useRandomTime && !randomRoutine_) randomRoutine_ = run(playAtRandomTimes());
}

engine::Routine AudioPlayRandom::playAtRandomTimes() {
    for (;;) {
        auto wait = engine::seconds(engine::mathf::randomRange(world().host().random(), minTime, maxTime));
        co_await wait;
        PlayRandom();
    }
}

void AudioPlayRandom::PlayRandom() {
    int n = int(audioClips.size());
    if (n == 0) return;
    // With three clips the first call plays entry 0 and sets the index to 1, the next two play
    // entries 1 and 2, and the fourth finds 3 and reshuffles. One or two clips keep their first
    // order, so two just alternate.
    if (lastListIndex == -1) {
        Randomizers::Shuffle(audioClips);
    } else if (lastListIndex < n) {
        play(audioClips[size_t(lastListIndex++)]);
        return;
    } else if (n >= 3) {
        reshuffleAvoiding(audioClips[size_t(lastListIndex - 1)]);
    }
    play(audioClips.front());
    lastListIndex = 1;
}

void AudioPlayRandom::reshuffleAvoiding(const engine::Ref<engine::AudioClip>& last) {
    // A copy is needed because the parameter refers to an element of the list, which the shuffles
    // overwrite.
    engine::Ref<engine::AudioClip> justPlayed = last;
    bool anyOther = std::any_of(audioClips.begin(), audioClips.end(),
                                [&](const engine::Ref<engine::AudioClip>& c) { return !(c == justPlayed); });
    // A list of one clip over and over cannot avoid it: it plays the first again as it stands.
    if (!anyOther) return;
    // This can end only because some entry differs from the last clip, which the test above has
    // made sure of.
    do
        Randomizers::Shuffle(audioClips);
    while (audioClips.front() == justPlayed);
}

void AudioPlayRandom::play(const engine::Ref<engine::AudioClip>& clip) {
    audioSource->clip = clip;
    audioSource->play();
}

} // namespace zubo
