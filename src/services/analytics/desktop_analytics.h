#pragma once
// Analytics kept on the player's machine: one JSON object a line in analytics/events.jsonl in the data
// folder ({"event": name, "parameters": {...}}). When the file passes its size limit it becomes
// events.1.jsonl (replacing the older one), so at most twice the limit is kept. The first run is the
// session that found no installation mark in that folder.

#include "services/analytics/analytics_service.h"

#include <filesystem>

namespace zubo {

class DesktopAnalytics : public AnalyticsService {
public:
    static constexpr uintmax_t MAX_FILE_BYTES = 512 * 1024;

    explicit DesktopAnalytics(std::filesystem::path dataFolder, uintmax_t maxFileBytes = MAX_FILE_BYTES);

    void enableDeviceStatistics(bool on) override { deviceStatistics_ = on; }
    bool isFirstRun() override { return firstRun_; }
    void customEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void levelComplete(const std::string& levelName) override;
    void achievementUnlocked(const std::string& achievementId) override;
    void cutsceneStart(const std::string& cutscene) override;
    void cutsceneSkip(const std::string& cutscene) override;

    const std::filesystem::path& file() const { return file_; }
    bool deviceStatistics() const { return deviceStatistics_; }

private:
    void write(const std::string& event, const AnalyticsParameters& parameters);
    std::filesystem::path folder_, file_;
    uintmax_t maxFileBytes_;
    bool firstRun_ = false;
    bool deviceStatistics_ = false;
};

} // namespace zubo
