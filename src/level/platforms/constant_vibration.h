#pragma once
// Rumble settings an elevator switches on while it moves; the values are read by the rumble itself.

#include "engine/scene/component.h"

namespace zubo {

class ConstantVibration : public engine::Component {
public:
    float frequencyLow = 0;
    float amplitudeLow = 0;
    float frequencyHigh = 0;
    float amplitudeHigh = 0;
};

} // namespace zubo
