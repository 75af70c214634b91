/*
 * Offers achievement reports as operations without arguments, which scene events can call by name.
 * `AchievementTrigger` passes constant ids through `report` to the manager, which ignores repeats,
 * so no state is kept here; the two counters live in the save. The other two components report an
 * id set in the scene and open the platform's achievements screen.
 */
#include "services/achievements/achievement_trigger.h"

#include "services/achievements/achievement_bridge.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/achievements_constants.h"

#include "core/save/save_manager.h"
#include "engine/physics/body.h"

namespace zubo {

ENGINE_TYPE(AchievementTrigger, engine::Component) {
    type.operation("Trigger", &AchievementTrigger::Trigger);
    type.operation("UnlockBoatExplorer", &AchievementTrigger::UnlockBoatExplorer);
    type.operation("UnlockCaveExplorer", &AchievementTrigger::UnlockCaveExplorer);
    type.operation("UnlockForestTorches", &AchievementTrigger::UnlockForestTorches);
    type.operation("UnlockCastleTorches", &AchievementTrigger::UnlockCastleTorches);
    type.operation("UnlockFairytaleTorches", &AchievementTrigger::UnlockFairytaleTorches);
    type.operation("UnlockAmphibiousPrincess", &AchievementTrigger::UnlockAmphibiousPrincess);
    type.operation("UnlockGhostBuster", &AchievementTrigger::UnlockGhostBuster);
    type.operation("UnlockMathHater", &AchievementTrigger::UnlockMathHater);
    type.operation("UnlockTruthPrevails", &AchievementTrigger::UnlockTruthPrevails);
    type.operation("UnlockSwing360", &AchievementTrigger::UnlockSwing360);
    type.operation("UnlockCoconutStandee", &AchievementTrigger::UnlockCoconutStandee);
    type.operation("AddFeededCoconut", &AchievementTrigger::AddFeededCoconut);
    type.operation("AddVinylSwitch", &AchievementTrigger::AddVinylSwitch);
}

ENGINE_TYPE(AchievementExample, engine::Component) {
    type.field("achievementID", &AchievementExample::achievementID);
}

ENGINE_TYPE(MenuOpenGameCenter, engine::Component) {
    type.operation("OpenGameCenter", &MenuOpenGameCenter::OpenGameCenter);
}

namespace {

// The manager takes a `std::string`, to which a string view does not convert implicitly. The whole
// view is copied, a trailing tab included.
void report(std::string_view id) {
    AchievementManager::ReportAchievement(std::string(id));
}

} // namespace

using C = AchievementsConstants;

// Reports the same id as `UnlockBoatExplorer`, so whichever of the two runs first unlocks it.
void AchievementTrigger::Trigger() {
    report(C::BOATEXPLORER);
}
void AchievementTrigger::UnlockBoatExplorer() {
    report(C::BOATEXPLORER);
}
void AchievementTrigger::UnlockCaveExplorer() {
    report(C::CAVEEXPLORER);
}
void AchievementTrigger::UnlockForestTorches() {
    report(C::FORESTTORCHES);
}
void AchievementTrigger::UnlockCastleTorches() {
    report(C::CASTLETORCHES);
}
void AchievementTrigger::UnlockFairytaleTorches() {
    report(C::FAIRYTALETORCHES);
}
void AchievementTrigger::UnlockAmphibiousPrincess() {
    report(C::AMPHIBIOUSPRINCESS);
}
void AchievementTrigger::UnlockGhostBuster() {
    report(C::GHOSTBUSTER);
}
void AchievementTrigger::UnlockMathHater() {
    report(C::MATHHATER);
}
void AchievementTrigger::UnlockTruthPrevails() {
    report(C::TRUTHPREVAILS);
}
void AchievementTrigger::UnlockSwing360() {
    report(C::SWING360);
}

void AchievementTrigger::UnlockCoconutStandee() {
    // The body's kind is read at the moment of the call, and without a body nothing is reported.
    engine::Body* body = object().component<engine::Body>();
    if (body && body->kind() == engine::BodyKind::Kinematic) report(C::COCONUTSTANDEE);
}

void AchievementTrigger::AddFeededCoconut() {
    // The save's counter is called each time, even after the unlock. A returned 19 reports
    // nothing; 20 and above report, and the manager drops the repeats.
    if (SaveManager::AddFeededCoconut() >= 20) report(C::FISHFEEDER);
}

void AchievementTrigger::AddVinylSwitch() {
    // The comparison is strict here: a returned 9 reports nothing, 10 does.
    if (SaveManager::AddVinylSwitch() > 9) report(C::DJZUBO);
}

void AchievementExample::start() {
    // The id must match a catalogue record exactly; otherwise the manager only logs a warning.
    AchievementManager::ReportAchievement(achievementID);
}

void MenuOpenGameCenter::OpenGameCenter() {
    // Goes straight to the bridge, since opening the screen needs neither the catalogue nor the
    // save.
    AchievementBridge::OpenGameCenter();
}

} // namespace zubo
