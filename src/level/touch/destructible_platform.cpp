/*
 * Counts taps from the pointer or from the Tap operation and breaks the platform when the count
 * reaches requiredTaps. Breaking changes the body, disables the collider, raises onComplete and
 * finally disables this component.
 */
#include "level/touch/destructible_platform.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/platforms/core_platform.h"

namespace zubo {

namespace {
constexpr int primaryButton = 0; // the left button, and every finger
}

ENGINE_TYPE(DestructiblePlatform, engine::Component) {
    type.field("platform", &DestructiblePlatform::platform);
    type.field("requiredTaps", &DestructiblePlatform::requiredTaps);
    type.field("onComplete", &DestructiblePlatform::onComplete);
    type.field("onTap", &DestructiblePlatform::onTap);
    type.operation("Tap", &DestructiblePlatform::Tap);
}

void DestructiblePlatform::pointerDown(const engine::PointerPtr& p) {
    if (activeAndEnabled() && p->button == primaryButton) Tap();
}

void DestructiblePlatform::Tap() {
    ++taps;
    // Raised before the threshold test, so the breaking tap is reported too, ahead of onComplete.
    onTap.raise(taps);
    if (taps < requiredTaps) return;
    engine::Body* body = platform->masterRigidBody();
    if (!body) throw engine::MissingReference("a breaking platform without a body");
    body->setKind(engine::BodyKind::Kinematic);
    // The collider is optional, unlike the body above.
    if (auto* collider = platform->component<engine::Collider>()) collider->setEnabled(false);
    onComplete.raise();
    // pointerDown tests activeAndEnabled, so pointer taps end here.
    setEnabled(false);
}

} // namespace zubo
