#pragma once

namespace zubo {

/// What this build of the game can do.
class Capabilities {
public:
    static bool everyPlaySupported() { return true; }
    static bool webBrowserSupported() { return true; }
    /// Our input layer reports no touch pressure on any device.
    static bool touchPressureSupported() { return false; }
};

} // namespace zubo
