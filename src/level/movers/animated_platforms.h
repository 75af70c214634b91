#pragma once
// Pumps several path platforms with one curve of progress over a cycle, each entry shifted in time, and
// plays a stomp (particles, a random sound, an event) once per cycle of each entry at a set phase.

#include "engine/base/curve.h"
#include "engine/particles/particles.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class AudioPlayRandom;
class MovingPlatform;

struct AnimatedPlatform {
    engine::Ref<MovingPlatform> movingPlatform;
    float timeOffset = 0; ///< seconds added to this entry's time
    engine::Ref<AudioPlayRandom> audioPlayRandom;
    engine::Ref<engine::ParticleSystem> stompParticles;
    bool audioPlayed = false; ///< this cycle's stomp has played
    float lastAudioTime = 0;  ///< the phase of the previous step
    engine::Event<> m_onPlatformHitGround;

    engine::Event<>& onPlatformHitGround() { return m_onPlatformHitGround; }

    static void describe(engine::StructFields<AnimatedPlatform>& f);
};

class AnimatedPlatforms : public engine::Component {
public:
    std::vector<AnimatedPlatform> animatedPlatforms;
    engine::Curve animationCurve; ///< cycle time (0..1) to path progress
    float animationDuration = 2;  ///< seconds a cycle
    bool startOnAwake = true;
    float playSoundOnTime = 0.25f; ///< phase of the stomp
    bool activated = false;
    float elapsedTime = 0; ///< seconds since activation, fixed steps summed

    void ActivateMovement() { activated = true; }

    void wake() override;
    void step() override;

private:
    void stomp(AnimatedPlatform& entry);
};

} // namespace zubo
