#pragma once
// A sound bound to scene events: play, stop, or play after a delay, from the source on the same object. Also
// the rule every fade of the level's sound players follows: a source plays while it is audible and pauses
// when it falls silent.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace zubo {

class Audio : public engine::Component {
public:
    /// World z of the level's sound objects: in front of the scenery, where the listener hears them.
    static constexpr float ZPOSITION = -5.0f;

    /// Plays a source whose volume rose above 0 (on from where it was paused), and pauses one at exactly 0.
    static void CheckMuted(engine::AudioSource& source);
    /// Puts a sound object at the level's sound depth, keeping x and y.
    static void PlaceAtSoundDepth(engine::Object& object);

    void Play();
    void Stop();
    /// Plays once after this many seconds of game time.
    void PlayDelayed(float seconds);

    void wake() override;

private:
    engine::AudioSource& source() const;
};

} // namespace zubo
