#pragma once
// The little spring model of the bouncing and floating platforms: a landing pushes the spring down by the
// rider's fall, the spring swings back with some resistance, and an optional idle bob rides on top while
// the platform is drawn toward its rest line.

#include <glm/vec2.hpp>

namespace zubo {

class CorePlatform;
class ZBOCharacterController;

struct SpringMotion {
    /// The spring displacement a landing rider gives: the length of his last step, all of it for a fall
    /// straight down onto the platform, nothing for a hit while he moves up.
    static float landingDip(const CorePlatform& platform, const ZBOCharacterController& rider);

    /// Advances the idle clock and the spring by one fixed step and returns the platform's offset for it.
    static float springStep(float& idleElapsedTime, float& bounceVelocity, float& platformBouncePosition,
                            float bounceElasticity, float bounceResistance, bool idle);

    /// The new height of a platform at `y` with the step's offset `o`, drawn toward the rest line `level`.
    static float bobbedY(float y, float o, float level);
};

} // namespace zubo
