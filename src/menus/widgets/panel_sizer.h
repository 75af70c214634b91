#pragma once
// Sizing helpers: `PanelSizer` makes a strip `count` screens wide when it wakes;
// `CanvasScalerOnDevicePlatform` gives a canvas the reference resolution of the last record that lists the
// running device.

#include "core/switches/device_platform.h"
#include "engine/base/codec.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace zubo {

class PanelSizer : public engine::Component {
public:
    engine::Ref<engine::RectTransform> trans;
    int count = 0;
    void wake() override;
};

struct CanvasResolution {
    DevicePlatform deviceMask = DevicePlatform(0);
    glm::vec2 referenceResolution{1920, 1080};
    static void describe(engine::StructFields<CanvasResolution>& f);
};

class CanvasScalerOnDevicePlatform : public engine::Component {
public:
    std::vector<CanvasResolution> canvasResolutions;
    engine::Ref<engine::Canvas> canvasScaler;
    void wake() override;
};

/// A component with no behaviour of its own.
class NewBehaviourScript : public engine::Component {};

} // namespace zubo
