#pragma once
// A raft on a water line: it bobs with a spring that a landing rider pushes down.

#include "level/platforms/core_platform.h"

namespace zubo {

class FloatingPlatform : public CorePlatform {
public:
    float bounceResistance = 1;
    float bounceElasticity = 0.9f;
    engine::Ref<engine::Object> waterLevel; ///< its y is the water line
    float idleElapsedTime = 0;              ///< seconds
    float bounceVelocity = 0;
    float platformBouncePosition = 0;

    void OnCharacterEnter(ZBOCharacterController* character);

    void enable() override;
    void disable() override;
    void step() override;

private:
    engine::ListenerId enterListener_ = 0;
};

} // namespace zubo
