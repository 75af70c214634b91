#pragma once
// Device platforms as bit flags, combined into masks by the platform switches.

#include <cstdint>

namespace zubo {

enum class DevicePlatform : uint32_t {
    Unknown = 1,
    OSXEditor = 2,
    OSXPlayer = 4,
    WindowsPlayer = 8,
    OSXWebPlayer = 16,
    OSXDashboardPlayer = 32,
    WindowsWebPlayer = 64,
    WindowsEditor = 128,
    IPhonePlayer = 256,
    XBOX360 = 512,
    PS3 = 1024,
    Android = 2048,
    LinuxPlayer = 4096,
    WebGLPlayer = 8192,
    WSAPlayerX86 = 16384,
    WSAPlayerX64 = 32768,
    WSAPlayerARM = 65536,
    WP8Player = 131072,
    BlackBerryPlayer = 262144,
    TizenPlayer = 524288,
    PSP2 = 1048576,
    PS4 = 2097152,
    PSM = 4194304,
    XboxOne = 8388608,
    SamsungTVPlayer = 16777216,
    WiiU = 33554432,
    tvOS = 67108864,
    Switch = 134217728,
};

constexpr DevicePlatform operator|(DevicePlatform a, DevicePlatform b) {
    return DevicePlatform(uint32_t(a) | uint32_t(b));
}

class DevicePlatformUtils {
public:
    /// The running device's bit; Unknown for a device family without a flag of its own.
    static DevicePlatform platform();
    static bool Contains(DevicePlatform mask, DevicePlatform bit) {
        return (uint32_t(mask) & uint32_t(bit)) > 0;
    }
};

} // namespace zubo
