/*
 * Tests the running platform against the mask on waking and switches the two target lists to
 * opposite states.
 */
#include "core/switches/enable_on_device_platform.h"

namespace zubo {

void EnableOnDevicePlatform::wake() {
    // A mask of 2304 (256 + 2048) matches IPhonePlayer and Android; the default mask of 0 matches
    // no device.
    bool here = DevicePlatformUtils::Contains(deviceMask, DevicePlatformUtils::platform());
    for (auto& target : targets)
        if (target) target->setActive(here);
    for (auto& target : invertTargets)
        if (target) target->setActive(!here);
}

} // namespace zubo

ENGINE_TYPE(zubo::EnableOnDevicePlatform, engine::Component) {
    using zubo::EnableOnDevicePlatform;
    type.field("deviceMask", &EnableOnDevicePlatform::deviceMask);
    type.field("targets", &EnableOnDevicePlatform::targets);
    type.field("invertTargets", &EnableOnDevicePlatform::invertTargets);
}
