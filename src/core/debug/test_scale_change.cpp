/*
 * Moves the object's local scale up or down by a fixed amount in each fixed step and turns round
 * once z has passed a bound.
 */
#include "core/debug/test_scale_change.h"

#include "engine/scene/transform.h"

namespace zubo {
namespace {

/// x grows this many times slower than y and z.
constexpr float X_SLOWDOWN = 1.5f;

} // namespace

ENGINE_TYPE(TestScaleChange, engine::Component) {
    type.field("maxScale", &TestScaleChange::maxScale);
    type.field("minScale", &TestScaleChange::minScale);
    type.field("scaleStep", &TestScaleChange::scaleStep);
    type.field("timeout", &TestScaleChange::timeout);
    type.field("turn", &TestScaleChange::turn);
    type.field("scaleUp", &TestScaleChange::scaleUp);
}

void TestScaleChange::step() {
    const glm::vec3 change{scaleStep / X_SLOWDOWN, scaleStep, scaleStep};
    glm::vec3 scale = transform().localScale();
    if (scaleUp) {
        scale += change;
        // The test follows the addition, so z can pass the bound by up to one step: with maxScale
        // 2 and scaleStep 0.3, 1.9 becomes 2.2, which is still applied.
        if (scale.z > maxScale) scaleUp = false;
    } else {
        scale -= change;
        if (scale.z < minScale) scaleUp = true;
    }
    transform().setLocalScale(scale);
}

} // namespace zubo
