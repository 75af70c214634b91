#pragma once
// A platform that rides its path once; a knock-back sends it back by a distance, after which it goes on.

#include "core/splines/base_spline.h"
#include "level/platforms/core_platform.h"

#include <optional>

namespace zubo {

class BezierSplineComponent;
class ConstantVibration;

class ElevatorPlatform : public CorePlatform {
public:
    engine::Ref<BezierSplineComponent> spline;
    float forwardSpeed = 1;   ///< path length per second
    float backwardSpeed = -2; ///< while knocked back
    float jumpBackDistance = 0;
    float jumpTarget = 0; ///< progress at which a knock-back ends
    std::optional<BaseSpline::SplineIterator> m_iter;
    bool moveOnAwake = false;
    float prevperct = 0;
    bool _movementActivated = false;
    bool _movingBack = false;
    float _speed = 1;
    engine::Ref<ConstantVibration> vibration;
    engine::Event<> m_onMovementComplete;
    engine::Event<> m_onJumpBack;
    engine::Event<> m_onRestartMovement;

    engine::Event<>& onMovementComplete() { return m_onMovementComplete; }
    engine::Event<>& onJumpBack() { return m_onJumpBack; }
    engine::Event<>& onRestartMovement() { return m_onRestartMovement; }
    bool movementActivated() const { return _movementActivated; }
    bool movingBack() const { return _movingBack; }

    void ActivateMovement();
    void DeactivateMovement();
    void ToggleMovement();
    void MovementCompleted();
    void RestartMovement();
    void SetForwardSpeed(float value);
    void JumpBack(float distance);
    void JumpBack() { JumpBack(jumpBackDistance); }

    void wake() override;
    void step() override;

private:
    BaseSpline::SplineIterator& iterator();
};

} // namespace zubo
