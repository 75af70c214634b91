/*
 * Moves its object part of the way to a target that must be set.
 */
#include "level/movers/move_to_transform.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(MoveToTransform, engine::Component) {
    type.field("target", &MoveToTransform::target);
    type.field("speed", &MoveToTransform::speed);
}

void MoveToTransform::lateFrame() {
    glm::vec3 at = transform().position();
    // At speed 10, a 0.02 second frame closes 0.2 of the gap; a 0.2 second frame is clamped to 1,
    // so it cannot overshoot.
    float share = engine::mathf::clamp01(time().deltaTime * speed);
    transform().setPosition(at + (target->transform().position() - at) * share);
}

} // namespace zubo
