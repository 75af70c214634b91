#pragma once
// Sources that sound as their object moves or turns: the volume eases toward a level set by the speed
// (between a minimum and a maximum speed), the pitch follows the volume, and a source at rest falls silent
// and pauses. Creaking platforms and wheels.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace zubo {

/// What both share: the ease from this frame's target level to a new volume, applied when it changed.
class AudioSourceMotion : public engine::Component {
public:
    float fadeout = 10;    ///< rate of the ease toward the target level, per second
    float minSpeed = 0;    ///< at or below it the target level is 0
    float maxSpeed = 1;    ///< at or above it the target level is 1
    float pitchAmount = 1; ///< how far the pitch drops with the volume, 0..1
    /// When not set in the scene, the source on the same object.
    engine::Ref<engine::AudioSource> audioSource;
    float lastVolume = 0;

    void wake() override;
    void enable() override;
    void frame() override;

protected:
    /// Measured speed since the last frame, in the unit of the bounds.
    virtual float speed(float frameTime) const = 0;
    /// Notes where the object is now, so that the next frame measures from here.
    virtual void remember() = 0;
};

/// Speeds in units per second, in x and y.
class AudioSourceMoving : public AudioSourceMotion {
public:
    glm::vec3 lastPosition{0};
    AudioSourceMoving();

protected:
    float speed(float frameTime) const override;
    void remember() override;
};

/// Speeds in degrees per second.
class AudioSourceRotating : public AudioSourceMotion {
public:
    glm::quat lastAngle{1, 0, 0, 0};
    AudioSourceRotating();

protected:
    float speed(float frameTime) const override;
    void remember() override;
};

} // namespace zubo
