/*
 * Settles the phase once on waking, then computes the local angle afresh from game time each
 * frame, so the swing does not drift.
 */
#include "level/decor/swaying_animation.h"

#include "engine/scene/world.h"

#include "engine/scene/time.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(SwayingAnimation, engine::Component) {
    type.field("minAngle", &SwayingAnimation::minAngle);
    type.field("maxAngle", &SwayingAnimation::maxAngle);
    type.field("speed", &SwayingAnimation::speed);
    type.field("randomOffset", &SwayingAnimation::randomOffset);
    type.field("offset", &SwayingAnimation::offset);
}

void SwayingAnimation::wake() {
    constexpr float turn = 2 * engine::mathf::pi;
    // An authored offset of 0.25 becomes pi / 2, a quarter of the period; with `randomOffset` set
    // the authored value is ignored.
    offset = randomOffset ? engine::mathf::randomRange(world().host().random(), 0.0f, turn) : offset * turn;
}

void SwayingAnimation::frame() {
    float t = time().time;
    // Middle plus half the span times the sine: limits of -10 and 30 give (20 + 40 * sine) / 2,
    // which runs from -10 to 30. The absolute value makes the order of the limits irrelevant.
    float degrees = (minAngle + maxAngle + std::fabs(maxAngle - minAngle) * std::sin(offset + t * speed)) / 2;
    transform().setLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

} // namespace zubo
