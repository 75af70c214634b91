#pragma once
// Moves any object along a path, per frame on game time; it can turn the object along the path and mirror
// it by its direction of travel.

#include "level/movers/moving_abstract.h"

#include <glm/vec3.hpp>

namespace zubo {

class MovingObject : public MovingAbstract {
public:
    engine::Ref<engine::Object> targetTransform;
    bool rotateTransform = false;
    float rotateTrasnformAngle = 0; ///< degrees added to the path's angle
    bool flipX = false;
    bool flipXOrientation = false;
    /// On a repeating path, finish instead of starting over.
    bool finishOnRestart = false;
    glm::vec3 lastPosition{0};
    float elapsedTime = 0;
    /// Set while the start delay runs.
    bool wait = false;

    void wake() override;
    void enable() override;
    void frame() override;

    void SetProgress(float progress) override;
    void MovementFinished() override;
    void MovementRestart() override;
    /// Back to the start of the path and moving, after the start delay.
    void MovementRestartWithDelay();
    void FinishOnRestart() { finishOnRestart = true; }

private:
    void initialise();
    void placeTarget();
    void holdForDelay();
    engine::Routine hold(float seconds);
};

} // namespace zubo
