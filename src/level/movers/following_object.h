#pragma once
// Slides along its path toward the point of the path nearest to a target, fast when far and slowing as it
// arrives, and faces the way it slides.

#include "level/movers/moving_abstract.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace zubo {

class FollowingObject : public MovingAbstract {
public:
    engine::Ref<engine::Object> targetTransform;
    engine::Ref<engine::Object> followTarget;
    glm::vec3 targetTransformScale{1};

    void SetFollowTarget(engine::Object* target) { followTarget = target; }
    void SetFollowTargetCollider(engine::Collider* collider);

    void wake() override;
    void enable() override;
    void frame() override;
    void SetProgress(float progress) override;
};

} // namespace zubo
