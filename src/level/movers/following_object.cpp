/*
 * Each frame finds the path progress nearest to the followed object and moves the iterator a part
 * of the way there. It then places the target transform on the path, mirrors its scale to the
 * direction and reports the progress. The previous progress is kept to detect wraps and
 * standstill.
 */
#include "level/movers/following_object.h"

#include "core/splines/bezier_spline_component.h"
#include "engine/base/mathf.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(FollowingObject, MovingAbstract) {
    type.field("targetTransform", &FollowingObject::targetTransform);
    type.field("followTarget", &FollowingObject::followTarget);
    type.operation("SetFollowTarget", &FollowingObject::SetFollowTarget);
    type.operation("SetFollowTarget", &FollowingObject::SetFollowTargetCollider);
}

void FollowingObject::SetFollowTargetCollider(engine::Collider* collider) {
    // The collider must not be null; its own object is followed, not that of its body.
    followTarget = &collider->object();
}

void FollowingObject::wake() {
    // The base creates the iterator that SetProgress uses, so it goes first.
    MovingAbstract::wake();
    SetProgress(startPercentOffset);
    // Measured from where it starts, or a first step back from an offset would count as a wrap.
    prevperct = progress();
    // Kept as the base scale: each frame multiplies this by the sign, so mirroring never builds
    // up.
    targetTransformScale = targetTransform->transform().localScale();
}

void FollowingObject::enable() {
    if (restartOnEnable) MovementRestart();
}

void FollowingObject::SetProgress(float progress) {
    iterator().SetOffsetPercent(progress);
    targetTransform->transform().setPosition(pathPosition());
    m_onProgressUpdate.raise(progress);
}

void FollowingObject::frame() {
    if (!_movementActivated || !followTarget) return;
    float wanted = 0;
    spline->GetClosestProgress(followTarget->transform().position(), wanted);
    float current = progress();
    glm::vec3 s = targetTransformScale;
    targetTransform->transform().setLocalScale({s.x * engine::mathf::sign(wanted - current), s.y, s.z});
    // The progress difference serves as a distance: quick when far, slowing on arrival.
    float distance = (wanted - current) * speed * time().deltaTime;
    // A gap of 0.5 at speed 2 and a frame of 0.02 seconds gives a distance of 0.02.
    iterator().Iterate(distance);
    float p = progress();
    // Both checks compare with the previous frame's progress, so they come before it is
    // overwritten.
    if (wrapped(distance, p)) MovementRepeated();
    // Raised on each frame without a change of progress, not just the first one.
    if (p == prevperct) MovementFinished();
    prevperct = p;
    targetTransform->transform().setPosition(pathPosition());
    m_onProgressUpdate.raise(prevperct);
}

} // namespace zubo
