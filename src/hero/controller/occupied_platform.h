#pragma once
// A platform the hero stands on, and whether one of his ground rays touched it in this step.

#include "engine/base/ref.h"
#include "hero/controller/rideable_platform.h"

#include <memory>

namespace zubo {

class OccupiedPlatform {
public:
    explicit OccupiedPlatform(IRideablePlatform* p) : platform(p) {}
    engine::Ref<IRideablePlatform> platform;
    bool occupied = false;
};

} // namespace zubo
