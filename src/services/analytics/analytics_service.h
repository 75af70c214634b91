#pragma once
// The analytics service the game reports to: custom events with named parameters and a few standard
// events. Chosen at start-up with `use`; the desktop one writes the events to a file in the data folder.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace zubo {

/// A parameter's value: a text or a 32-bit integer.
using AnalyticsValue = std::variant<std::string, int32_t>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void enableDeviceStatistics(bool on) = 0;
    /// True in the first session after the game was installed.
    virtual bool isFirstRun() = 0;
    virtual void customEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void levelComplete(const std::string& levelName) = 0;
    virtual void achievementUnlocked(const std::string& achievementId) = 0;
    virtual void cutsceneStart(const std::string& cutscene) = 0;
    virtual void cutsceneSkip(const std::string& cutscene) = 0;

    static AnalyticsService& current();
    static void use(std::shared_ptr<AnalyticsService> service);
};

} // namespace zubo
