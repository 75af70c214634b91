/*
 * Turns a primary-button press into onTap while the component is active and enabled; a direct call
 * of Tap() raises the event without these checks.
 */
#include "level/platforms/click_platform.h"

namespace zubo {

ENGINE_TYPE(ClickPlatform, engine::Component) {
    type.field("platform", &ClickPlatform::platform);
    type.field("onTap", &ClickPlatform::onTap);
    type.operation("Tap", &ClickPlatform::Tap);
}

void ClickPlatform::pointerDown(const engine::PointerPtr& pointer) {
    constexpr int primaryButton = 0; // the left button, and every finger
    if (activeAndEnabled() && pointer->button == primaryButton) Tap();
}

} // namespace zubo
