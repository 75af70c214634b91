/*
 * Sends an unlock to the achievements service when a player is signed in and the SDK reports a
 * known Android store. The outcome is only logged, and a report stopped by one of the checks is
 * not queued here.
 */
#include "services/achievements/achievement_bridge.h"

#include "services/achievements/achievement.h"
#include "services/achievements/achievements_service.h"
#include "services/bridge/quarnel_sdk.h"

#include "engine/base/log.h"

namespace zubo {

ENGINE_TYPE(AchievementBridge, engine::Component) {}

void AchievementBridge::Init() {}

void AchievementBridge::ReportAchievement(const Achievement& achievement, double) {
    AchievementsService& service = AchievementsService::current();
    if (!service.isSignedIn()) return;
    QuarnelSDK* bridge = QuarnelSDK::Instance();
    if (!bridge || bridge->AndroidStore() == QuarnelSDK::AndroidStoreType::UNKNOWN) return;
    // Copied so that the callback can still name the id if it runs after this method has returned.
    std::string id = achievement.GooglePlayID;
    service.reportProgress(id, 100.0, [id](bool success) {
        engine::log::message("{}{}", success ? "Reported achievement " : "Failed to report achievement ", id);
    });
}

void AchievementBridge::OpenGameCenter() {
    engine::log::message("Show achievement UI");
    AchievementsService::current().showAchievementsScreen();
}

} // namespace zubo
