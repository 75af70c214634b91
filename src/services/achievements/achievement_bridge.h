#pragma once
// Hands unlocked achievements to the platform's achievements service and opens its achievements screen.

#include "engine/scene/component.h"

namespace zubo {

class Achievement;

class AchievementBridge : public engine::Component {
public:
    static void Init();
    /// The progress is not passed on: an unlock is always reported as complete.
    static void ReportAchievement(const Achievement& achievement, double progress = 100.0);
    static void OpenGameCenter();
};

} // namespace zubo
