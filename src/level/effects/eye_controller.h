#pragma once
// A cartoon eye: the pupil looks toward the hero, the eye blinks now and then and the eyebrow jumps. Each eye
// takes a little random extra time so a pair does not blink as one.
//
// Kept as tuned: the open-time and eyebrow counters also gain a tenth of the extra time every frame (not
// every second), so a blink comes sooner at higher frame rates.

#include "engine/scene/component.h"

namespace zubo {

class EyeController : public engine::Component {
public:
    engine::Ref<engine::Object> eyeGraphics, blinkGraphics, pupilGraphics, eyebrowGraphics;
    float areaRadius = 3; ///< hero distance at which the pupil reaches its rim
    float pupilMoveRadius = 0.25f;
    float blinkInterval = 3;    ///< seconds open, before the extra
    float blinkDuration = 0.1f; ///< seconds closed
    float eyeBrowWiggleInterval = 2;
    float eyeBrowWiggleScale = 0.025f;
    float eyeBrowWiggleDuration = 0.25f;
    bool _eyeOpen = true;
    engine::Ref<engine::Object> characterTransform;
    float lastBlinkedElapsedTime = 0, blinkedElapsedTime = 0;
    float lastEyeBrowWiggleElapsed = 0, eyeBrowWiggleElapsed = 0;
    float randomOffset = 0;

    bool eyeOpen() const { return _eyeOpen; }
    void setEyeOpen(bool open) { _eyeOpen = open; }
    /// The next blink comes as soon as the open time has run out.
    void Blink();

    void start() override;
    void lateFrame() override;

private:
    void look(bool open);
    void followHero();
    void blink(float dt);
    void wiggleEyebrow(float dt);
};

} // namespace zubo
