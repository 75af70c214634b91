#pragma once
// Base of the driven rotators: an angle in degrees turned at `speed` between an optional minimum and maximum,
// wrapped at the bounds once, repeating or back and forth, with events that puzzles and level events hear.
// Each form decides what the angle turns and when it advances.

#include "engine/scene/component.h"

#include <array>
#include <utility>

namespace zubo {

class RotatingAbstract : public engine::Component {
public:
    enum class WrapModes { once = 0, repeat = 1, pingPong = 2 };

    float speed = 0;   ///< degrees per second
    int direction = 1; ///< +1 or -1; the ping-pong wrap flips it
    bool rotateOnAwake = false;
    WrapModes wrapMode = WrapModes::once;
    float _rotation = 0; ///< degrees
    bool limitMinAngle = false;
    float minAngle = 0;
    bool limitMaxAngle = false;
    float maxAngle = 0;
    bool _rotatingActivated = false;
    engine::Event<> onMovementRepeated;
    engine::Event<float> onProgressUpdate; ///< 0 at `minAngle`, 1 at `maxAngle`
    engine::Event<> onMovementFinished;
    engine::Event<> onActivateMovement;
    engine::Event<> onDeactivateMovement;

    bool rotatingActivated() const { return _rotatingActivated; }

    void wake() override;
    /// Angle at this progress between the bounds, not wrapped.
    virtual void SetProgress(float progress);
    virtual void SetInverseProgress(float progress) { SetProgress(1 - progress); }
    /// Wraps, stores, applies and reports the angle.
    virtual void SetAngle(float angle);
    virtual void SetMinAngle(float angle) { minAngle = angle; }
    virtual void SetMaxAngle(float angle) { maxAngle = angle; }
    virtual void RotationRepeated() { onMovementRepeated.raise(); }
    virtual void RotationFinished() { onMovementFinished.raise(); }
    virtual void ActivateRotation();
    virtual void DeactivateRotation();
    virtual void ToogleMovement();

    /// The angle to use after the bounds of the wrap mode; equal to a bound is inside.
    float WrapRotation(float angle);

protected:
    /// Turns the angle by one advance of `seconds` while activated.
    void advance(float seconds);
    /// Puts the angle on what this form turns.
    virtual void apply(float angle) = 0;
    /// Progress of an angle between the bounds; 0 when the bounds are equal.
    float progressOf(float angle) const;
};

inline std::array<std::pair<const char*, RotatingAbstract::WrapModes>, 3>
enumNames(RotatingAbstract::WrapModes) {
    return {{{"once", RotatingAbstract::WrapModes::once},
             {"repeat", RotatingAbstract::WrapModes::repeat},
             {"pingPong", RotatingAbstract::WrapModes::pingPong}}};
}

/// Turns a transform, each frame on game time.
class RotatingObject : public RotatingAbstract {
public:
    engine::Ref<engine::Object> targetTransform;
    void frame() override;

protected:
    void apply(float angle) override;
};

} // namespace zubo
