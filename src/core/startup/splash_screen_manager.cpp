#include "core/startup/splash_screen_manager.h"

#include "core/catalogue/game_links.h"
#include "core/catalogue/level_asset.h"
#include "core/language/language.h"
#include "core/quality/quality_settings_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "hero/camera/black_cam.h"
#include "hero/input/player_cursor.h"
#include "menus/toast/toast_manager.h"
#include "services/achievements/achievement_bridge.h"
#include "services/achievements/achievement_manager.h"
#include "services/analytics/analytics_manager.h"

namespace zubo {

ENGINE_TYPE(SplashScreenManager, engine::Component) {
    type.field("objectsToActiveOnInit", &SplashScreenManager::objectsToActiveOnInit);
    type.operation("init", &SplashScreenManager::init);
}

void SplashScreenManager::wake() {
    engine::log::message("SplascreenManager awake started");
    PlayerCursor::ShowHWNormal();
    engine::log::message("SplascreenManager awake done");
}

void SplashScreenManager::init() {
    for (const engine::Ref<engine::Object>& o : objectsToActiveOnInit)
        if (o) o->setActive(true);
    linkGame();
    Language::Init();
    BlackCam::Create();
    AnalyticsManager::Init();
    AchievementBridge::Init();
    QualitySettingsManager::Init();
    AchievementManager::EnsureInitialized();
    ToastManager::EnsureInitialized();
    engine::world().time().timeScale = 1;
}

void SplashScreenManager::linkGame() {
    GameLinks& links = GameLinks::get();
    links.loadedLevel = []() -> LevelAsset* {
        SceneManager* scene = SceneManager::loadedScene();
        return scene ? scene->level.get() : nullptr;
    };
    links.gameType = [] {
        return SceneManager::gameType.get() == SceneManager::GameType::CHALLENGE ? GameType::CHALLENGE
                                                                                 : GameType::STANDARD;
    };
    links.reportAchievement = [](const std::string& id) { AchievementManager::ReportAchievement(id); };
    links.showToast = [](const std::string& title, engine::Picture* icon) {
        ToastManager::ShowToast(title, icon);
    };
}

} // namespace zubo
