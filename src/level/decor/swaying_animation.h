#pragma once
// Swings its object's rotation between two angles on a sine of game time (period 2 pi / speed seconds).

#include "engine/scene/component.h"

namespace zubo {

class SwayingAnimation : public engine::Component {
public:
    float minAngle = 0, maxAngle = 0; ///< degrees
    float speed = 1;
    bool randomOffset = true;
    float offset = 0; ///< a phase: turns as authored, radians once awake

    void wake() override;
    void frame() override;
};

} // namespace zubo
