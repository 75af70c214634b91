#include "services/analytics/desktop_analytics.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <fstream>

namespace zubo {
namespace {

engine::Global<std::shared_ptr<AnalyticsService>> serviceInUse;

constexpr const char* INSTALL_MARK = "installed";

} // namespace

AnalyticsService& AnalyticsService::current() {
    if (!serviceInUse.get())
        serviceInUse = std::shared_ptr<AnalyticsService>(
            std::make_shared<DesktopAnalytics>(engine::world().host().dataFolder()));
    return *serviceInUse.get();
}

void AnalyticsService::use(std::shared_ptr<AnalyticsService> service) {
    serviceInUse = std::move(service);
}

DesktopAnalytics::DesktopAnalytics(std::filesystem::path dataFolder, uintmax_t maxFileBytes)
    : folder_(std::move(dataFolder) / "analytics"), file_(folder_ / "events.jsonl"),
      maxFileBytes_(maxFileBytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!std::filesystem::exists(folder_ / INSTALL_MARK, ec)) {
        firstRun_ = true;
        std::ofstream(folder_ / INSTALL_MARK) << "1\n";
    }
}

void DesktopAnalytics::write(const std::string& event, const AnalyticsParameters& parameters) {
    engine::ValueMembers members;
    for (auto& [key, value] : parameters)
        members.emplace_back(key, std::visit([](auto& v) { return engine::Value(v); }, value));
    std::string line =
        engine::toJson(engine::ValueMembers{{"event", event}, {"parameters", std::move(members)}}) + "\n";
    std::error_code ec;
    uintmax_t size = std::filesystem::exists(file_, ec) ? std::filesystem::file_size(file_, ec) : 0;
    if (!ec && size > 0 && size + line.size() > maxFileBytes_) {
        std::filesystem::path older = folder_ / "events.1.jsonl";
        std::filesystem::rename(file_, older, ec);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!(out << line)) engine::log::warning("analytics: cannot write {}", file_.string());
}

void DesktopAnalytics::customEvent(const std::string& name, const AnalyticsParameters& parameters) {
    write(name, parameters);
}
void DesktopAnalytics::levelComplete(const std::string& levelName) {
    write("levelComplete", {{"levelName", levelName}});
}
void DesktopAnalytics::achievementUnlocked(const std::string& achievementId) {
    write("achievementUnlocked", {{"achievementId", achievementId}});
}
void DesktopAnalytics::cutsceneStart(const std::string& cutscene) {
    write("cutsceneStart", {{"cutscene", cutscene}});
}
void DesktopAnalytics::cutsceneSkip(const std::string& cutscene) {
    write("cutsceneSkip", {{"cutscene", cutscene}});
}

} // namespace zubo
