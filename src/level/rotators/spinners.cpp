/*
 * Both spinners multiply a small turn onto the current local rotation every frame, so a changed
 * rate acts from the next frame on.
 */
#include "level/rotators/spinners.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(RotationAnimation, engine::Component) {
    type.field("speed", &RotationAnimation::speed);
    type.operation("SetSpeed", &RotationAnimation::SetSpeed);
}
ENGINE_TYPE(RotateTransformBehaviour, engine::Component) {
    type.field("Amount", &RotateTransformBehaviour::Amount);
}
ENGINE_TYPE(SimpleAutoRotation, RotateTransformBehaviour) {}

void RotationAnimation::frame() {
    engine::Transform& t = transform();
    // Multiplying on the right turns about the object's own z, not its parent's. At speed 90 a
    // frame of 0.5 s adds 45 degrees.
    t.setLocalRotation(t.localRotation() *
                       glm::angleAxis(glm::radians(speed * time().deltaTime), glm::vec3(0, 0, 1)));
}

void RotateTransformBehaviour::frame() {
    engine::Transform& t = transform();
    t.setLocalRotation(t.localRotation() * engine::mathf::euler(Amount * time().smoothDeltaTime));
}

} // namespace zubo
