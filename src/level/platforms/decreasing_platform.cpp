/*
 * Moves the platform's height each fixed step at one of two speeds, holds it between the limit
 * objects, and hands it to the base setter.
 */
#include "level/platforms/decreasing_platform.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(DecreasingPlatform, CorePlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("downSpeed", &DecreasingPlatform::downSpeed);
    type.field("upSpeed", &DecreasingPlatform::upSpeed);
    type.field("topLimit", &DecreasingPlatform::topLimit);
    type.field("bottomLimit", &DecreasingPlatform::bottomLimit);
    type.field("decreasingPosition", &DecreasingPlatform::decreasingPosition);
    type.field("revertedIncreasingPlatform", &DecreasingPlatform::revertedIncreasingPlatform);
}

void DecreasingPlatform::step() {
    bool ridden = occupied() || lastOccupied;
    // A set `revertedIncreasingPlatform` swaps the speeds: with the defaults a ridden platform
    // then moves at 1 instead of -1.
    float speed = (ridden != revertedIncreasingPlatform) ? downSpeed : upSpeed;
    float y = position().y + speed * engine::Time::fixedStep;
    y = std::max(y, bottomLimit->transform().position().y);
    y = std::min(y, topLimit->transform().position().y);
    decreasingPosition = y;
    setPosition({position().x, y});
    // Runs after the setter, because the base damps a body whose position nobody set.
    CorePlatform::step();
    lastOccupied = occupied();
}

} // namespace zubo
