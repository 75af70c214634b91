#pragma once
// Lets scene events report achievements: each operation reports one, and two of them count first.

#include "engine/scene/component.h"

#include <string>

namespace zubo {

class AchievementTrigger : public engine::Component {
public:
    void Trigger();
    void UnlockBoatExplorer();
    void UnlockCaveExplorer();
    void UnlockForestTorches();
    void UnlockCastleTorches();
    void UnlockFairytaleTorches();
    void UnlockAmphibiousPrincess();
    void UnlockGhostBuster();
    void UnlockMathHater();
    void UnlockTruthPrevails();
    void UnlockSwing360();
    /// Only while the body on this object is kinematic.
    void UnlockCoconutStandee();
    /// Counts a fed coconut; from the 21st on it reports the fish feeder.
    void AddFeededCoconut();
    /// Counts a vinyl switch; from the 11th on it reports the DJ.
    void AddVinylSwitch();
};

/// Reports one achievement when its object starts.
class AchievementExample : public engine::Component {
public:
    std::string achievementID;
    void start() override;
};

/// The achievements button of the main menu.
class MenuOpenGameCenter : public engine::Component {
public:
    void OpenGameCenter();
};

} // namespace zubo
