/*
 * Turns one pointer's movement into motion of a platform. The drag events only claim the pointer
 * and record its screen position; derived classes drive the rest by calling followPointer and then
 * pull, which reads the world point and velocity left by the former. platformPosition is only read
 * here, so a derived class has to set it before pulling.
 */
#include "level/touch/platform_drag.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "hero/touch/touch_2d_raycaster.h"
#include "level/platforms/core_platform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zubo {

namespace {
constexpr int primaryButton = 0; // the left button, and every finger
/// Share of the world's gravity added to each pull.
constexpr float gravityShare = 0.05f;
} // namespace

ENGINE_TYPE(PlatformDrag, engine::Component) {
    type.field("platform", &PlatformDrag::platform);
    type.field("force", &PlatformDrag::force);
    type.field("clampForce", &PlatformDrag::clampForce);
    type.field("moveable", &PlatformDrag::moveable);
    type.field("dragRelative", &PlatformDrag::dragRelative);
    type.field("gravityScale", &PlatformDrag::gravityScale);
}

bool PlatformDrag::accepts(const engine::PointerPtr& p) const {
    return activeAndEnabled() && moveable && p->button == primaryButton;
}

void PlatformDrag::beginDrag(const engine::PointerPtr& p) {
    // A second finger is ignored while the first one holds the object.
    if (!accepts(p) || held()) return;
    pointerId = p->pointerId;
    screenDragPosition = p->position;
    worldDragPosition = worldDragLastPosition =
        glm::vec2(Touch2DRaycaster::ScreenToWorld(screenDragPosition, object()));
    worldVelocity = glm::vec2(0);
    dragBegan();
}

void PlatformDrag::drag(const engine::PointerPtr& p) {
    if (!accepts(p) || p->pointerId != pointerId) return;
    screenDragPosition = p->position;
}

void PlatformDrag::endDrag(const engine::PointerPtr& p) {
    // The holding pointer is always let go, even if the object stopped being moveable meanwhile.
    if (p->pointerId != pointerId) return;
    // Released before dragEnded, so held() is already false inside that hook.
    release();
    screenDragPosition = p->position;
    worldVelocity = glm::vec2(0);
    dragEnded();
}

void PlatformDrag::enable() {
    release();
}

// Lets go without calling dragEnded; a pointer still down must begin a new drag.
void PlatformDrag::disable() {
    release();
}

void PlatformDrag::followPointer() {
    worldDragPosition =
        glm::vec2(Touch2DRaycaster::ScreenToWorld(screenDragPosition + screenOffset(), object()));
    float seconds = time().deltaTime;
    // A frame of zero length would divide by zero, so it counts as no movement.
    worldVelocity = seconds > 0 ? (worldDragPosition - worldDragLastPosition) / seconds : glm::vec2(0);
    worldDragLastPosition = worldDragPosition;
}

void PlatformDrag::pull(float dt) {
    direction = dragRelative ? worldVelocity : worldDragPosition - platformPosition;
    distance = glm::length(direction);
    normalized = distance > 0 ? direction / distance : direction;
    // Each gain multiplies the whole distance, not its own axis part. For a direction of (3, 4),
    // force (0.1, 1) and clampForce 1, distance is 5, fx 0.5 and fy 5 cut to 1; times (0.6, 0.8)
    // that pulls (0.3, 0.8) per second before gravity. clampForce must not be negative, as
    // std::clamp needs ordered bounds.
    float fx = std::clamp(distance * force.x, -clampForce, clampForce);
    float fy = std::clamp(force.y * distance, -clampForce, clampForce);
    glm::vec2 gravity = world().module<engine::Physics>().gravity() * gravityScale * gravityShare;
    platform->setPosition(platformPosition +
                          (glm::vec2(normalized.x * fx, normalized.y * fy) + gravity) * dt);
}

} // namespace zubo
