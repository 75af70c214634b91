#pragma once
// A platform that sinks while ridden and rises back when left (or the other way round when reverted),
// between the heights of two limit objects.

#include "engine/scene/object.h"
#include "level/platforms/core_platform.h"

namespace zubo {

class DecreasingPlatform : public CorePlatform {
public:
    float downSpeed = -1; ///< world units per second
    float upSpeed = 1;
    engine::Ref<engine::Object> topLimit;
    engine::Ref<engine::Object> bottomLimit;
    float decreasingPosition = 0; ///< the height set in the latest step
    bool revertedIncreasingPlatform = false;
    bool lastOccupied = false; ///< a rider who just stepped off keeps it going one more step

    void step() override;
};

} // namespace zubo
