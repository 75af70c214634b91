#pragma once
// The platform's achievements service: its signed-in player, progress reports and its own achievements
// screen. Chosen at start-up with `use`; on the desktop nobody is signed in.

#include <functional>
#include <memory>
#include <string>

namespace zubo {

class AchievementsService {
public:
    virtual ~AchievementsService() = default;
    virtual bool isSignedIn() = 0;
    /// Reports progress (0..100) for an id; `done` gets whether the service took it, perhaps later.
    virtual void reportProgress(const std::string& id, double progress, std::function<void(bool)> done) = 0;
    virtual void showAchievementsScreen() = 0;

    static AchievementsService& current();
    static void use(std::shared_ptr<AchievementsService> service);
};

/// The desktop's service: nobody signs in, so nothing is reported; its achievements screen is the game's
/// own statistics page, which the menus hand over with `setStatisticsPage`.
class DesktopAchievementsService : public AchievementsService {
public:
    bool isSignedIn() override { return false; }
    void reportProgress(const std::string& id, double progress, std::function<void(bool)> done) override;
    void showAchievementsScreen() override;

    static void setStatisticsPage(std::function<void()> open);
};

} // namespace zubo
