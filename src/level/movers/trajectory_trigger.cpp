/*
 * Looks up the target's closest progress on the trajectory once per late frame and raises the
 * event only when the value differs from the last one.
 */
#include "level/movers/trajectory_trigger.h"

#include "core/splines/bezier_spline_component.h"
#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(TrajectoryTrigger, engine::Component) {
    type.field("trajectory", &TrajectoryTrigger::trajectory);
    type.field("camera", &TrajectoryTrigger::camera);
    type.field("m_onProgressChanged", &TrajectoryTrigger::m_onProgressChanged);
    type.operation("AddTarget", &TrajectoryTrigger::AddTarget);
    type.operation("RemoveTarget", &TrajectoryTrigger::RemoveTarget);
}

void TrajectoryTrigger::lateFrame() {
    if (!_target || !trajectory) return;
    float found = 0;
    trajectory->GetClosestProgress(_target->transform().position(), found);
    // As progress begins at 0, a target first found at 0 raises nothing.
    if (found == progress) return;
    progress = found;
    m_onProgressChanged.raise(progress);
}

} // namespace zubo
