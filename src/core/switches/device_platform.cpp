/*
 * Translates the engine host's platform into the game's own flag, which the platform switches test
 * against their masks.
 */
#include "core/switches/device_platform.h"

#include "engine/host/host.h"
#include "engine/scene/world.h"

namespace zubo {

DevicePlatform DevicePlatformUtils::platform() {
    using engine::Platform;
    switch (engine::world().host().platform()) {
    case Platform::WindowsPlayer:
        return DevicePlatform::WindowsPlayer;
    case Platform::OSXPlayer:
        return DevicePlatform::OSXPlayer;
    case Platform::IPhonePlayer:
        return DevicePlatform::IPhonePlayer;
    case Platform::Android:
        return DevicePlatform::Android;
    case Platform::AppleTV:
        return DevicePlatform::tvOS;
    case Platform::LinuxPlayer:
        return DevicePlatform::LinuxPlayer;
    case Platform::Console:
        break;
    }
    // Reached by Console and by a value outside the cases. Unknown is 1 and not 0, so a mask can
    // still select it.
    return DevicePlatform::Unknown;
}

} // namespace zubo
