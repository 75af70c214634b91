#pragma once
// A swing hanging from a joint. Gravity swings it, riders walking on it push it, and a finger (or the
// mouse, or the gamepad's pointer) pressed on it turns it by the finger's turn about the joint, several
// times round if the player likes. The first full turn raises `onTrigger360`.

#include "engine/input/pointer_events.h"
#include "level/platforms/one_way_platform.h"

#include <limits>

namespace zubo {

class SwingPlatform : public OneWayPlatform, public engine::PointerListener {
public:
    static constexpr int noPointer = std::numeric_limits<int>::min();
    static constexpr float halfTurn = 3.14159265f;

    bool moveable = true;
    engine::Ref<engine::Object> jointTransform; ///< the pivot
    bool rotate = false;                        ///< also turn the platform to face the joint
    float angle = -90;                          ///< degrees added to the facing angle
    float walkForce = 5;
    float touchForce = 5; ///< gain toward the finger's angle, per second
    bool limitAngle = false;
    float minAngle = 0, maxAngle = 360; ///< degrees
    float minAngleRad = 0, maxAngleAngleRad = 0;
    glm::vec2 jointOrigin{0};
    glm::vec2 worldTouchPosition{0}, worldTouchDifference{0}, screenTocuhPosition{0};
    float originTouchRotation = 0; ///< radians, the finger about the joint at the press
    float currentTouchRotation = 0, lastTouchRotation = 0;
    float startRotation = 0;        ///< the swing's angle at the press
    float touchAngleDifference = 0; ///< the finger's turn since the press, radians, unwrapped
    bool triggered360 = false;
    float _swingRotation = -halfTurn / 2;
    float _gravityMagnitude = 0;
    glm::vec2 originPosition{0};
    float jointRadius = 0;
    float angularVelocity = 0;     ///< radians per second
    float angularAcceleration = 0; ///< radians per second, per step
    engine::Event<> onTrigger360;
    int pointerId = noPointer;

    /// Radians; -pi/2 hangs straight down.
    float swingRotation() const { return _swingRotation; }

    unsigned pointerEvents() const override { return Down | Drag | Up; }
    void pointerDown(const engine::PointerPtr& p) override;
    void drag(const engine::PointerPtr& p) override;
    void pointerUp(const engine::PointerPtr& p) override;

    void wake() override;
    void enable() override;
    void disable() override;
    void step() override;
    void frame() override;

private:
    bool accepts(const engine::PointerPtr& p) const;
    void touchAt(glm::vec2 screen);
    void swingFreely();
    void readGravity();
};

} // namespace zubo
