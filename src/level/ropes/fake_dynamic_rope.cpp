/*
 * Waking creates a child handle and gives the rope its three handles in order; enabling snaps that
 * middle handle to its rest point, and each frame eases it there again as the ends move. Both end
 * handles must be set, since their transforms are read without a check.
 */
#include "level/ropes/fake_dynamic_rope.h"

#include "engine/base/mathf.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "level/ropes/animated_rope.h"
#include "level/ropes/animated_rope_handle.h"

namespace zubo {

ENGINE_TYPE(FakeDynamicRope, engine::Component) {
    type.field("startPoint", &FakeDynamicRope::startPoint);
    type.field("endPoint", &FakeDynamicRope::endPoint);
    type.field("gravity", &FakeDynamicRope::gravity);
    type.field("speed", &FakeDynamicRope::speed);
}

namespace {
constexpr float smoothingSeconds = 1;
constexpr float gravityShare = 0.01f;
} // namespace

void FakeDynamicRope::wake() {
    animatedRope = component<AnimatedRope>();
    engine::Object& middle = world().create("MidPointHandle", object());
    midPoint = &middle.add<AnimatedRopeHandle>();
    animatedRope->_handles = {startPoint, midPoint, endPoint};
}

glm::vec2 FakeDynamicRope::GetMidPointPosition() const {
    const glm::vec2 between =
        (startPoint->transform().position2D() + endPoint->transform().position2D()) * 0.5f;
    // With a world gravity of (0, -10) and the default factor of 1, the middle rests 0.1 units
    // below the midpoint.
    return between + world().module<engine::Physics>().gravity() * gravity * gravityShare;
}

void FakeDynamicRope::enable() {
    // Clearing the speed keeps a re-enabled rope from carrying on an old swing.
    velocity = {0, 0};
    midPoint->transform().setPosition(glm::vec3(GetMidPointPosition(), 0));
}

void FakeDynamicRope::frame() {
    engine::Transform& middle = midPoint->transform();
    // The damping updates velocity in place, so it has to persist between frames.
    const glm::vec2 at = engine::mathf::smoothDamp(middle.position2D(), GetMidPointPosition(), velocity,
                                                   smoothingSeconds, speed, time().deltaTime);
    const float depth = (startPoint->transform().position().z + endPoint->transform().position().z) * 0.5f;
    middle.setPosition({at, depth});
}

} // namespace zubo
