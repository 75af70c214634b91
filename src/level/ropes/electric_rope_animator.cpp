/*
 * The late frame moves the rope's texture offset and marks the rope dirty, while a listener on the
 * rope's pre-render event edits its samples in place. The rope is looked up on waking, before
 * enabling subscribes to it. The listener reads positions, normals and widths by one index, so the
 * normals and widths must have an entry for each position by then.
 */
#include "level/ropes/electric_rope_animator.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "level/ropes/animated_rope.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(ElectricRopeAnimator, engine::Component) {
    type.field("minSpeed", &ElectricRopeAnimator::minSpeed);
    type.field("maxSpeed", &ElectricRopeAnimator::maxSpeed);
    type.field("pulseSpeed", &ElectricRopeAnimator::pulseSpeed);
    type.field("pulseMinSize", &ElectricRopeAnimator::pulseMinSize);
    type.field("pulseMaxSize", &ElectricRopeAnimator::pulseMaxSize);
    type.field("pulseRadius", &ElectricRopeAnimator::pulseRadius);
    type.field("pulseSizeSpeed", &ElectricRopeAnimator::pulseSizeSpeed);
    type.field("pulseSizeMinSize", &ElectricRopeAnimator::pulseSizeMinSize);
    type.field("pulseSizeMaxSize", &ElectricRopeAnimator::pulseSizeMaxSize);
    type.field("pulseSizeRadius", &ElectricRopeAnimator::pulseSizeRadius);
    type.operation("onPreRender", &ElectricRopeAnimator::onPreRender);
}

void ElectricRopeAnimator::wake() {
    animatedRope = component<AnimatedRope>();
}

void ElectricRopeAnimator::enable() {
    listener_ = animatedRope->onPreRender.add(*this, [this] { onPreRender(); });
}

void ElectricRopeAnimator::disable() {
    // The callback captures this object, so it must not stay subscribed after this.
    if (animatedRope) animatedRope->onPreRender.remove(listener_);
    listener_ = 0;
}

void ElectricRopeAnimator::lateFrame() {
    // A new speed is drawn each frame, so the default range of -10 to 10 makes the texture jitter
    // both ways instead of gliding.
    const float scroll = engine::mathf::randomRange(world().host().random(), minSpeed, maxSpeed);
    animatedRope->uvOffset.y += time().deltaTime * scroll;
    animatedRope->SetDirty();
}

void ElectricRopeAnimator::onPreRender() {
    AnimatedRope& rope = *animatedRope;
    const float now = time().time;
    const size_t n = rope._fullPositions.size();
    for (size_t i = 0; i < n; ++i) {
        const float k = float(i);
        // At the default radius neighbouring samples read the noise only 0.005 apart in x and 0.01
        // in y, so they move together as a wave.
        const float noiseA = engine::mathf::perlinNoise(now * pulseSpeed + 0.01f * k * pulseRadius,
                                                        now * pulseSpeed * 0.5f + 0.02f * k * pulseRadius);
        // When speed and radius match the first pair, as they do by default, this equals noiseA
        // and the width swells with the push.
        const float noiseB =
            engine::mathf::perlinNoise(now * pulseSizeSpeed + 0.01f * k * pulseSizeRadius,
                                       now * pulseSizeSpeed * 0.5f + 0.02f * k * pulseSizeRadius);
        // Rises from 0 at the ends to 0.5 in the middle.
        const float x = n > 1 ? k / float(n - 1) : 0.0f;
        // Five samples get 0, 0.25, 0.5, 0.25 and 0, so the push peaks at half the interpolated
        // size.
        const float middle = 0.5f - std::abs(x - 0.5f);
        const glm::vec2 right(rope._normals[i].y, -rope._normals[i].x);
        rope._fullPositions[i] += right * engine::mathf::lerp(pulseMinSize, pulseMaxSize, noiseA) * middle;
        rope._strokeWidths[i] *= engine::mathf::lerp(pulseSizeMinSize, pulseSizeMaxSize, noiseB);
    }
}

} // namespace zubo
