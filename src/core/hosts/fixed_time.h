#pragma once
// Counts fixed physics steps; none runs at time scale 0, so the count stands still while paused.

#include "engine/scene/component.h"

namespace zubo {

class FixedTime : public engine::Component {
public:
    int _frameCount = 0;

    /// The counter, made on first use on the persistent object "FixedTime".
    static FixedTime& Instance();
    /// Fixed steps the counter has seen.
    static int frameCount();

    void wake() override;
    void step() override;
};

} // namespace zubo
