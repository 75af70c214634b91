/*
 * Compares the object with its target late in each frame and steps it closer while the gap is at
 * least arrivedWithin. The moving flag marks a trip under way, so the start event is raised on its
 * first frame and the arrival event on the frame that finds the gap closed. All of it works in x
 * and y.
 */
#include "level/movers/move_to_position.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "level/movers/axis_hold.h"
#include "level/platforms/core_platform.h"

#include <glm/geometric.hpp>

namespace zubo {

ENGINE_TYPE(MoveToPosition, engine::Component) {
    type.field("target", &MoveToPosition::target);
    type.field("speed", &MoveToPosition::speed);
    type.field("blockHorizontalMovement", &MoveToPosition::blockHorizontalMovement);
    type.field("blockVerticalMovement", &MoveToPosition::blockVerticalMovement);
    type.field("m_onMovementStart", &MoveToPosition::m_onMovementStart);
    type.field("m_onTargetReached", &MoveToPosition::m_onTargetReached);
    type.operation("SetSpeed", &MoveToPosition::SetSpeed);
    type.operation("SetTarget", &MoveToPosition::SetTarget);
}

void MoveToPosition::lateFrame() {
    glm::vec3 at = transform().position();
    // A missing target takes the same way out as an arrival, but the check below then raises no
    // event.
    if (target && glm::distance(glm::vec2(at), target->transform().position2D()) >= arrivedWithin) {
        if (!moving) {
            moving = true;
            m_onMovementStart.raise();
        }
        glm::vec2 goal = target->transform().position2D();
        glm::vec2 next = engine::mathf::moveTowards(glm::vec3(glm::vec2(at), 0), glm::vec3(goal, 0),
                                                    speed * time().deltaTime);
        next = holdAxes(next, glm::vec2(at), blockHorizontalMovement, blockVerticalMovement);
        // A platform is moved through its own setter; any other object is placed directly and
        // keeps its z.
        if (auto* platform = component<CorePlatform>())
            platform->setPosition(next);
        else
            transform().setPosition({next, at.z});
        return;
    }
    if (moving && target) m_onTargetReached.raise();
    // Cleared after either ending, so the next gap counts as a new trip.
    moving = false;
}

} // namespace zubo
