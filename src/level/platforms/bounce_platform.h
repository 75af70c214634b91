#pragma once
// A springy platform: landing on it makes it dip and throws the hero up, each bounce a little higher up to
// `maxJumpPower`; the extra power ebbs away between bounces. It bobs gently while idle.

#include "level/platforms/core_platform.h"

namespace zubo {

class BouncePlatform : public CorePlatform {
public:
    bool floatingPlatform = true; ///< adds the idle bob
    float bounceResistance = 1;
    float bounceElasticity = 0.9f;
    engine::Ref<engine::Object> bounceLevel; ///< the rest line (its y)
    float minJumpPower = 1, maxJumpPower = 3;
    float jumpInscreasePower = 1; ///< added to the jump power after each bounce
    float jumpDecreaseSpeed = 5;  ///< jump power lost per second
    float idleElapsedTime = 0;    ///< seconds; a random phase when it wakes
    float bounceVelocity = 0;
    float platformBouncePosition = 0;
    float jumpPower = 1;
    engine::Event<> onJump;

    void OnCharacterEnter(ZBOCharacterController* character);

    void wake() override;
    void enable() override;
    void disable() override;
    void step() override;

private:
    engine::ListenerId enterListener_ = 0;
};

} // namespace zubo
