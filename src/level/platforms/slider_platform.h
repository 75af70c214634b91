#pragma once
// A conveyor: every rider is carried along by its own horizontal speed on top of the platform's motion.

#include "level/platforms/core_platform.h"

namespace zubo {

class SliderPlatform : public CorePlatform {
public:
    float sliderSpeed = 0; ///< world units per second, added to each rider's carry

    glm::vec2 MoveCharacter(ZBOCharacterController* character, float& controllerAngle) override;
};

} // namespace zubo
