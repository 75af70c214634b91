#include "level/collectables/rider_achievement_trigger.h"

#include "core/save/save_manager.h"
#include "engine/scene/transform.h"
#include "level/platforms/core_platform.h"
#include "services/achievements/achievement_manager.h"

#include <glm/geometric.hpp>

#include <utility>

namespace zubo {

ENGINE_TYPE(RiderAchievementTrigger, engine::Component) {
    type.field("platform", &RiderAchievementTrigger::platform);
}

void RiderAchievementTrigger::wake() {
    platform = component<CorePlatform>();
    lastPosition = transform().position();
}

void RiderAchievementTrigger::frame() {
    glm::vec3 now = transform().position();
    // Stored first: a missing platform must not freeze the reference point.
    glm::vec3 before = std::exchange(lastPosition, now);
    if (!platform->occupied()) return;
    float total = SaveManager::AddRiderDistance(glm::distance(before, now));
    // Repeated each ridden frame past the mark; the service ignores an achievement already held.
    if (total >= riderAchievementDistance) AchievementManager::ReportAchievement(riderAchievement);
}

} // namespace zubo
