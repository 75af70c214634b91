#include "services/achievements/achievements_service.h"

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace zubo {

namespace {

engine::Global<std::shared_ptr<AchievementsService>> serviceInUse;
engine::Global<std::function<void()>> statisticsPage;

} // namespace

AchievementsService& AchievementsService::current() {
    if (!serviceInUse.get())
        serviceInUse = std::shared_ptr<AchievementsService>(std::make_shared<DesktopAchievementsService>());
    return *serviceInUse.get();
}

void AchievementsService::use(std::shared_ptr<AchievementsService> service) {
    serviceInUse = std::move(service);
}

void DesktopAchievementsService::reportProgress(const std::string&, double, std::function<void(bool)> done) {
    if (done) done(false);
}

void DesktopAchievementsService::showAchievementsScreen() {
    if (statisticsPage.get())
        statisticsPage.get()();
    else
        engine::log::error("There is no statistics page to show the achievements on");
}

void DesktopAchievementsService::setStatisticsPage(std::function<void()> open) {
    statisticsPage = std::move(open);
}

} // namespace zubo
