/*
 * Each frame turns a measured speed into a target volume, eases the source toward it and lets
 * CheckMuted start or pause the sound. The subclasses supply speed and remember. They must run in
 * that order, since remember overwrites the pose that speed measures from.
 */
#include "level/sound/audio_source_motion.h"

#include "engine/scene/time.h"

#include "engine/base/mathf.h"
#include "level/sound/audio.h"

#include <algorithm>

namespace zubo {
namespace {

/// Turns below this many degrees in a frame are taken for rest.
constexpr float restingDegrees = 0.05f;

} // namespace

ENGINE_TYPE(AudioSourceMotion, engine::Component) {
    type.field("fadeout", &AudioSourceMotion::fadeout);
    type.field("minSpeed", &AudioSourceMotion::minSpeed);
    type.field("maxSpeed", &AudioSourceMotion::maxSpeed);
    type.field("pitchAmount", &AudioSourceMotion::pitchAmount);
    type.field("audioSource", &AudioSourceMotion::audioSource);
}
ENGINE_TYPE(AudioSourceMoving, AudioSourceMotion) {}
ENGINE_TYPE(AudioSourceRotating, AudioSourceMotion) {}

AudioSourceMoving::AudioSourceMoving() {
    minSpeed = 0.01f;
    maxSpeed = 1;
}

AudioSourceRotating::AudioSourceRotating() {
    fadeout = 1;
    minSpeed = 0.1f;
    maxSpeed = 5;
}

void AudioSourceMotion::wake() {
    if (!audioSource) audioSource = component<engine::AudioSource>();
    remember();
}

void AudioSourceMotion::enable() {
    // A teleport while disabled makes no noise.
    remember();
}

void AudioSourceMotion::frame() {
    float dt = time().deltaTime;
    float target = 0;
    // A frame of no length would divide by zero in speed; it skips the measurement, and the ease
    // below then changes nothing. With bounds 0.01 and 1, a speed of 0.505 gives 0.5.
    if (dt > 0) target = std::clamp(engine::mathf::inverseLerp(minSpeed, maxSpeed, speed(dt)), 0.0f, 1.0f);
    engine::AudioSource& source = *audioSource;
    float current = source.volume;
    // At fadeout 10 a frame of 0.02 s closes a fifth of the gap. The clamp keeps a long frame from
    // overshooting the target.
    float volume = current + (target - current) * std::clamp(dt * fadeout, 0.0f, 1.0f);
    if (volume != current) {
        source.volume = volume;
        // With pitchAmount 0.5 and volume 0.4 the pitch is 0.7; at full volume it is 1.
        source.pitch = 1 + (volume - 1) * std::clamp(pitchAmount, 0.0f, 1.0f);
        Audio::CheckMuted(source);
    }
    remember();
}

float AudioSourceMoving::speed(float frameTime) const {
    glm::vec3 now = transform().position();
    return glm::length(glm::vec2(now) - glm::vec2(lastPosition)) / frameTime;
}

void AudioSourceMoving::remember() {
    lastPosition = transform().position();
}

float AudioSourceRotating::speed(float frameTime) const {
    float degrees = engine::mathf::angle(lastAngle, transform().rotation());
    // The limit is per frame: 0.04 degrees in 0.02 s counts as rest, although it is 2 degrees per
    // second.
    if (degrees < restingDegrees) degrees = 0;
    return degrees / frameTime;
}

void AudioSourceRotating::remember() {
    lastAngle = transform().rotation();
}

} // namespace zubo
