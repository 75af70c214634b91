/*
 * Compares the width factor, colour and world matrix with the copies from the last check and flags
 * a difference until the next one.
 */
#include "level/ropes/animated_rope_handle.h"

#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(AnimatedRopeHandle, engine::Component) {
    type.field("strokeScale", &AnimatedRopeHandle::strokeScale);
    type.field("color", &AnimatedRopeHandle::color);
}

void AnimatedRopeHandle::lateFrame() {
    // Also drops the flag set by enable, which therefore lasts only until this check.
    _isDirty = false;
    if (strokeScale != lastStrokeScale) {
        lastStrokeScale = strokeScale;
        _isDirty = true;
    }
    if (color != lastColor) {
        lastColor = color;
        _isDirty = true;
    }
    const glm::mat4& placement = transform().localToWorld();
    if (placement != lastMatrix) {
        lastMatrix = placement;
        _isDirty = true;
    }
}

} // namespace zubo
