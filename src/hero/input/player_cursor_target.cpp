/*
 * Works out a world point from the target's or the object's own position plus an offset, added
 * either along the world's axes or in the object's space.
 */
#include "hero/input/player_cursor_target.h"

#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(PlayerCursorTarget, engine::Component) {
    type.field("target", &PlayerCursorTarget::target);
    type.field("localTransform", &PlayerCursorTarget::localTransform);
    type.field("offset", &PlayerCursorTarget::offset);
}

glm::vec3 PlayerCursorTarget::position() const {
    const engine::Transform& own = transform();
    if (!localTransform) {
        // Here the object's rotation and scale do not affect the offset: (1, 0) moves the point
        // one world unit along x.
        glm::vec3 p = target ? target->transform().position() : own.position();
        return {p.x + offset.x, p.y + offset.y, 0};
    }
    if (target) {
        // The target's point is brought into this object's space, shifted there with its local z
        // dropped, and taken back to the world.
        glm::vec3 local = own.inverseTransformPoint(target->transform().position());
        return own.transformPoint({local.x + offset.x, local.y + offset.y, 0});
    }
    glm::vec3 local = own.localPosition();
    return own.transformPoint({local.x + offset.x, local.y + offset.y, local.z});
}

} // namespace zubo
