#include "services/analytics/analytics_manager.h"

#include "core/scene/scene_manager.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics_service.h"

#include <cmath>

namespace zubo {
namespace {

constexpr float SECONDS_PER_MINUTE = 60;

std::string platformName(engine::Platform platform) {
    switch (platform) {
    case engine::Platform::WindowsPlayer:
        return "WindowsPlayer";
    case engine::Platform::OSXPlayer:
        return "OSXPlayer";
    case engine::Platform::IPhonePlayer:
        return "IPhonePlayer";
    case engine::Platform::Android:
        return "Android";
    case engine::Platform::AppleTV:
        return "tvOS";
    case engine::Platform::LinuxPlayer:
        return "LinuxPlayer";
    case engine::Platform::Console:
        return "Console";
    }
    return "Unknown";
}

const char* gameTypeName(SceneManager::GameType type) {
    return type == SceneManager::GameType::CHALLENGE ? "CHALLENGE" : "STANDARD";
}

} // namespace

engine::Global<bool> AnalyticsManager::initialized{false};
engine::Global<int> AnalyticsManager::_lastCheckpointTime{0};
engine::Global<int> AnalyticsManager::_deaths{0};

void AnalyticsManager::Init() {
    if (initialized) return;
    initialized = true;
    AnalyticsService& service = AnalyticsService::current();
    service.enableDeviceStatistics(true);
    if (service.isFirstRun())
        service.customEvent("store", {{"platform", platformName(engine::world().host().platform())},
                                      {"store", std::string("googleplay")},
                                      {"publisher", std::string("quarnel")}});
}

void AnalyticsManager::CompletedLevel(const std::string& levelName) {
    AnalyticsService::current().customEvent(std::string(completedLevelKey) + " " + levelName, {});
    AnalyticsService::current().levelComplete(levelName);
}

void AnalyticsManager::CompletedCheckpoint(const std::string& levelName, const std::string& checkpointName,
                                           int checkpointDuration, int deaths) {
    AnalyticsService::current().customEvent(
        std::string(completedCheckpointKey) + " " + levelName + " " + checkpointName,
        {{checkpointDurationKey, checkpointDuration},
         {deathsKey, deaths},
         {gameTypeKey, std::string(gameTypeName(SceneManager::gameType))}});
}

void AnalyticsManager::UseHint(const std::string& levelName, const std::string& hintName) {
    AnalyticsService::current().customEvent(std::string(usedHintKey) + " " + levelName + " " + hintName, {});
}

void AnalyticsManager::OnAchievmentReported(const std::string& achievmentId) {
    AnalyticsService::current().achievementUnlocked(achievmentId);
}

void AnalyticsManager::CutsceneStart(const std::string& cutscene) {
    AnalyticsService::current().cutsceneStart(cutscene);
}

void AnalyticsManager::CutsceneSkip(const std::string& cutscene) {
    AnalyticsService::current().cutsceneSkip(cutscene);
}

void AnalyticsManager::WriteCheckpointTime() {
    _lastCheckpointTime = GetMinutesFromSeconds(float(engine::world().host().realtime()));
}

int AnalyticsManager::GetMinutesFromSeconds(float seconds) {
    // The default rounding mode rounds halves to the even neighbour.
    return int(std::nearbyint(seconds / SECONDS_PER_MINUTE));
}

void AnalyticsManager::AddDeath() {
    _deaths = _deaths + 1;
}

void AnalyticsManager::ClearDeaths() {
    _deaths = 0;
}

int AnalyticsManager::lastCheckpointTime() {
    return _lastCheckpointTime;
}

int AnalyticsManager::deaths() {
    return _deaths;
}

} // namespace zubo
