#pragma once
// Scales the pointer's drag threshold with the screen's density when it starts, so that a drag needs the
// same finger travel on every screen. It never lowers the threshold.

#include "engine/scene/component.h"

namespace zubo {

class DragThresholdUtil : public engine::Component {
public:
    void start() override;
};

} // namespace zubo
