#pragma once

#include "core/switches/device_platform.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

/// Shows `targets` and hides `invertTargets` on the devices in the mask, and the reverse elsewhere.
class EnableOnDevicePlatform : public engine::Component {
public:
    DevicePlatform deviceMask = DevicePlatform(0);
    std::vector<engine::Ref<engine::Object>> targets;
    std::vector<engine::Ref<engine::Object>> invertTargets;

    void wake() override;
};

} // namespace zubo
