#pragma once
// Drives a rideable platform along a path in the fixed step, carrying its riders; it can ease in from rest,
// follow only one axis, mirror the platform's artwork by its travel, and run back to the start in a time.

#include "engine/physics/body.h"
#include "level/movers/moving_abstract.h"

#include <glm/vec3.hpp>

namespace zubo {

class CorePlatform;

class MovingPlatform : public MovingAbstract {
public:
    enum class MovingType { XY = 0, X = 1, Y = 2 };

    engine::Ref<CorePlatform> targetPlatform;
    bool teleportChildren = true;
    engine::Interpolation lastInterpolation = engine::Interpolation::None; ///< restored after a wrap
    bool wait = false;                                                     ///< set while the start delay runs
    bool flipX = false;
    bool flipXOrientation = false;
    engine::Ref<engine::Object> graphicsTransform;
    glm::vec3 graphicsLastPosition{0};
    bool useAcceleration = false;
    float acceleration = 0.5f; ///< growth of the speed factor per second
    float currentAcceleration = 0;
    MovingType movingType = MovingType::XY;

    void wake() override;
    void enable() override;
    void step() override;

    void SetProgress(float progress) override;
    void MovementRepeated() override;
    void MovementFinished() override;
    void MovementRestart() override;
    /// Runs back to the start of the path in `time` seconds, then stops with the authored speed.
    void MoveToStart(float time) override;
    void DeactivateMovement() override;

private:
    engine::Body& body();
    void startHold();
    engine::Routine hold(float seconds);
    void movePlatform();
    void endMoveToStart();

    engine::RoutineHandle hold_;
};

std::array<std::pair<const char*, MovingPlatform::MovingType>, 3> enumNames(MovingPlatform::MovingType);

} // namespace zubo
