#pragma once
// A rotator that turns a platform through its rotation setter, each fixed step, so riders are carried. A
// repeat wrap puts the body at its new angle directly: reached through a velocity it would spin back
// through the whole range in one step.

#include "level/rotators/rotating_abstract.h"

namespace zubo {

class CorePlatform;

class RotationPlatform : public RotatingAbstract {
public:
    engine::Ref<CorePlatform> targetPlatform;

    void SetInverseAngle(float angle) { SetAngle(-angle); }
    void RotationRepeated() override;

    void step() override;

protected:
    void apply(float angle) override;

private:
    bool wrapped_ = false;
};

} // namespace zubo
