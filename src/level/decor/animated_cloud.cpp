/*
 * Waking stores each part's local position and scale and draws two random phases for it. Each
 * frame then derives the pose from game time and those stored values, not from the previous
 * frame's pose, so rounding errors do not build up.
 */
#include "level/decor/animated_cloud.h"

#include "engine/scene/world.h"

#include "engine/scene/time.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"

#include <cmath>

namespace zubo {

void AnimatedCloudPart::describe(engine::StructFields<AnimatedCloudPart>& f) {
    f("transform", &AnimatedCloudPart::transform);
    f("movementSize", &AnimatedCloudPart::movementSize);
    f("scaleSize", &AnimatedCloudPart::scaleSize);
}

ENGINE_TYPE(AnimatedCloud, engine::Component) {
    type.field("cloudParts", &AnimatedCloud::cloudParts);
}

void AnimatedCloud::wake() {
    auto& random = world().host().random();
    for (auto& part : cloudParts) {
        part.timePositionOffset = engine::mathf::randomRange(random, 0.0f, 1.0f) * 2 * engine::mathf::pi;
        part.timeScaleOffset = engine::mathf::randomRange(random, 0.0f, 1.0f) * 2 * engine::mathf::pi;
        if (!part.transform) continue;
        part.startPosition = part.transform->transform().localPosition();
        part.startScale = part.transform->transform().localScale();
    }
}

void AnimatedCloud::frame() {
    float t = time().time;
    for (auto& part : cloudParts) {
        engine::Transform& piece = part.transform->transform();
        // With a at 0 the part sits `movementSize` above its start; at pi / 2 it sits the same
        // distance to the right. The z coordinate stays as authored.
        float a = t + part.timePositionOffset;
        piece.setLocalPosition(part.startPosition + glm::vec3(part.movementSize * std::sin(a),
                                                              part.movementSize * std::cos(a), 0));
        // A separate phase keeps the breathing out of step with the circling. A start scale of 1
        // and a `scaleSize` of 0.05 swing x and y between 0.95 and 1.05.
        float s = part.scaleSize * std::sin(t + part.timeScaleOffset);
        piece.setLocalScale(part.startScale + glm::vec3(s, s, 0));
    }
}

} // namespace zubo
