/*
 * Turns one dragging pointer, or else the riders' walking, into velocity added to a platform. The
 * pointer handlers store just the id and the screen position; frame() converts that to a world
 * point, and step() pulls toward it.
 */
#include "level/platforms/swing_controller.h"

#include "hero/controller/zbo_character_controller.h"
#include "hero/touch/touch_2d_raycaster.h"
#include "level/platforms/one_way_platform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zubo {

namespace {
constexpr int primaryButton = 0; // the left button, and every finger
}

ENGINE_TYPE(SwingController, engine::Component) {
    type.field("platform", &SwingController::platform);
    type.field("walkForce", &SwingController::walkForce);
    type.field("force", &SwingController::force);
    type.field("clampForce", &SwingController::clampForce);
    type.field("moveable", &SwingController::moveable);
}

void SwingController::beginDrag(const engine::PointerPtr& p) {
    // The first pointer keeps hold until its own end event; others are ignored meanwhile.
    if (!activeAndEnabled() || !moveable || p->button != primaryButton || pointerId != noPointer) return;
    pointerId = p->pointerId;
    screenPosition = p->position;
}

void SwingController::drag(const engine::PointerPtr& p) {
    if (p->pointerId == pointerId) screenPosition = p->position;
}

void SwingController::endDrag(const engine::PointerPtr& p) {
    if (p->pointerId != pointerId) return;
    pointerId = noPointer;
    screenPosition = p->position;
}

void SwingController::frame() {
    // Converted again each frame, so a finger held still keeps a current world point.
    if (pointerId != noPointer)
        worldPosition = glm::vec2(Touch2DRaycaster::ScreenToWorld(screenPosition, object()));
}

void SwingController::step() {
    if (pointerId == noPointer) {
        // Each rider adds his own push, so two walking the same way push twice.
        for (auto& rider : platform->characters)
            if (rider)
                platform->setVelocity(platform->velocity() +
                                      glm::vec2(rider->inputVelocity().x * walkForce, 0));
        return;
    }
    direction = worldPosition - platform->position();
    distance = glm::length(direction);
    // At zero distance the vector stays zero instead of being divided by zero.
    normalized = distance > 0 ? direction / distance : direction;
    // The bound applies before the direction: distance 4 with gain 0.5 gives 2, cut to 1 by a
    // `clampForce` of 1, then scaled by `normalized`. `clampForce` must not be negative, as
    // std::clamp needs ordered bounds.
    glm::vec2 pull(normalized.x * std::clamp(distance * force.x, -clampForce, clampForce),
                   normalized.y * std::clamp(force.y * distance, -clampForce, clampForce));
    platform->setVelocity(platform->velocity() + pull);
}

} // namespace zubo
