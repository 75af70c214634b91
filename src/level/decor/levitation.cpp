/*
 * Moves and tilts its targets relative to the local poses they had at the start. `start` fixes the
 * offsets, sets the two clocks and records those poses in lists that run parallel to `targets`.
 * `frame` advances the clocks by their own speeds and turns each reading into a blend factor
 * through ping-pong, curve and clamp. Targets differ only by their index, which shifts the
 * reading.
 */
#include "level/decor/levitation.h"

#include "engine/scene/world.h"

#include "engine/scene/time.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"

namespace zubo {
namespace {

/// Up from 0 to 1 and back down over a period of 2.
float pingPong(float t) {
    return engine::mathf::pingPong(t, 1);
}

} // namespace

ENGINE_TYPE(Levitation, engine::Component) {
    using L = Levitation;
    type.field("targets", &L::targets);
    type.field("timeOffset", &L::timeOffset);
    type.field("animationCurve", &L::animationCurve);
    type.field("speed", &L::speed);
    type.field("speedOffset", &L::speedOffset);
    type.field("localStartOffset", &L::localStartOffset);
    type.field("localEndOffset", &L::localEndOffset);
    type.field("rotationSpeed", &L::rotationSpeed);
    type.field("rotationSpeedOffset", &L::rotationSpeedOffset);
    type.field("rotationCurve", &L::rotationCurve);
    type.field("localStartRotation", &L::localStartRotation);
    type.field("localEndRotation", &L::localEndRotation);
    type.field("randomizeOffsets", &L::randomizeOffsets);
}

void Levitation::start() {
    // The authored offsets act as limits here: each is overwritten by a random fraction of itself,
    // so a `speedOffset` of 2 ends up between 0 and 2.
    if (randomizeOffsets) {
        auto& random = world().host().random();
        timeOffset *= engine::mathf::randomRange(random, 0.0f, 1.0f);
        speedOffset *= engine::mathf::randomRange(random, 0.0f, 1.0f);
        rotationSpeedOffset *= engine::mathf::randomRange(random, 0.0f, 1.0f);
    }
    // Both clocks begin at the same reading and drift apart only when `speed` and `rotationSpeed`
    // differ.
    elaspedMoveTime = elaspedRotateTime = timeOffset;
    originalLocalPositions.clear();
    originalLocalRotations.clear();
    // An empty target still gets an entry, which keeps both lists aligned with `targets` by index.
    for (auto& target : targets) {
        originalLocalPositions.push_back(target ? target->transform().localPosition() : glm::vec3(0));
        originalLocalRotations.push_back(target ? target->transform().localEulerAngles().z : 0.0f);
    }
}

void Levitation::frame() {
    float dt = time().deltaTime;
    elaspedMoveTime += dt * speed;
    elaspedRotateTime += dt * rotationSpeed;
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::Transform& t = targets[i]->transform();
        // With the clock at 1.3 and a `speedOffset` of 0.5, target 2 reads 2.3, which ping-pong
        // folds to 0.3 before the curve. The clamp cuts off a curve that overshoots, so the object
        // stays between its two offsets.
        float m = engine::mathf::clamp01(
            animationCurve.evaluate(pingPong(elaspedMoveTime + speedOffset * float(i))));
        glm::vec3 p0 = engine::at(originalLocalPositions, long(i));
        glm::vec3 from = p0 + localStartOffset, to = p0 + localEndOffset;
        t.setLocalPosition(from + (to - from) * m);
        float r = engine::mathf::clamp01(
            rotationCurve.evaluate(pingPong(elaspedRotateTime + rotationSpeedOffset * float(i))));
        float a0 = engine::at(originalLocalRotations, long(i));
        // The rotation is rebuilt about z alone, so a tilt about x or y is not kept. An original
        // angle of 10 with limits -5 and 5 gives 12.5 degrees at r = 0.75.
        t.setLocalRotation(glm::angleAxis(
            glm::radians(a0 + localStartRotation + (localEndRotation - localStartRotation) * r),
            glm::vec3(0, 0, 1)));
    }
}

} // namespace zubo
