#pragma once
// Counts how far the hero rides on the platform of its object into the slot's rider statistic, and
// unlocks the rider achievement once the total reaches its mark.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace zubo {

class CorePlatform;

class RiderAchievementTrigger : public engine::Component {
public:
    static constexpr float riderAchievementDistance = 20; ///< world units
    static constexpr const char* riderAchievement = "com.plomvard.zubo2.humanrider";

    engine::Ref<CorePlatform> platform;
    glm::vec3 lastPosition{0}; ///< world position at the end of the previous frame

    void wake() override;
    void frame() override;
};

} // namespace zubo
