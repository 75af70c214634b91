/*
 * Each fixed step adds to one shared clock, from which every entry derives its own cycle position,
 * path progress and stomp. Nothing advances until the activated flag is set, at waking or by
 * operation. The per-entry flag and previous phase keep the stomp to once a cycle.
 */
#include "level/movers/animated_platforms.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "level/movers/moving_platform.h"
#include "level/sound/audio_play_random.h"

namespace zubo {

void AnimatedPlatform::describe(engine::StructFields<AnimatedPlatform>& f) {
    f("movingPlatform", &AnimatedPlatform::movingPlatform);
    f("timeOffset", &AnimatedPlatform::timeOffset);
    f("audioPlayRandom", &AnimatedPlatform::audioPlayRandom);
    f("stompParticles", &AnimatedPlatform::stompParticles);
    f("m_onPlatformHitGround", &AnimatedPlatform::m_onPlatformHitGround);
}

ENGINE_TYPE(AnimatedPlatforms, engine::Component) {
    type.field("animatedPlatforms", &AnimatedPlatforms::animatedPlatforms);
    type.field("animationCurve", &AnimatedPlatforms::animationCurve);
    type.field("animationDuration", &AnimatedPlatforms::animationDuration);
    type.field("startOnAwake", &AnimatedPlatforms::startOnAwake);
    type.field("playSoundOnTime", &AnimatedPlatforms::playSoundOnTime);
    type.operation("ActivateMovement", &AnimatedPlatforms::ActivateMovement);
}

void AnimatedPlatforms::wake() {
    // The curve is evaluated with a cycle count that keeps growing, so it has to loop past its
    // end.
    animationCurve.after = engine::Curve::After::Loop;
    activated = startOnAwake;
}

void AnimatedPlatforms::step() {
    // A cycle of no length has no phase.
    if (!activated || animationDuration <= 0) return;
    elapsedTime += engine::Time::fixedStep;
    for (AnimatedPlatform& entry : animatedPlatforms) {
        if (!entry.movingPlatform) continue;
        // With a duration of 2, 2.5 seconds elapsed and no offset, this gives 1.25 cycles and a
        // phase of 0.25.
        float cycles = (elapsedTime + entry.timeOffset) / animationDuration;
        float phase = engine::mathf::repeat(cycles, 1);
        // A phase lower than the last one means a new cycle began. This comes before the stomp
        // check, so a step that lands beyond the stomp phase still plays it.
        if (phase < entry.lastAudioTime) entry.audioPlayed = false;
        entry.movingPlatform->SetProgress(animationCurve.evaluate(cycles));
        if (phase >= playSoundOnTime && !entry.audioPlayed) stomp(entry);
        entry.lastAudioTime = phase;
    }
}

void AnimatedPlatforms::stomp(AnimatedPlatform& entry) {
    if (entry.stompParticles) entry.stompParticles->play();
    if (entry.audioPlayRandom) entry.audioPlayRandom->PlayRandom();
    entry.audioPlayed = true;
    entry.m_onPlatformHitGround.raise();
}

} // namespace zubo
