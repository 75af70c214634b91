#include "core/startup/splash_screen_manager.h"

#include "core/catalogue/game_links.h"
#include "core/catalogue/level_asset.h"
#include "core/language/language.h"
#include "core/quality/quality_settings_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "hero/input/player_cursor.h"

// The services started here come from the camera, the platform services and the menus; each call joins the
// start-up as soon as its class is part of the build.
#if __has_include("hero/camera/black_cam.h")
#include "hero/camera/black_cam.h"
#define ZUBO_HAS_BLACK_CAM 1
#endif
#if __has_include("services/analytics/analytics_manager.h")
#include "services/analytics/analytics_manager.h"
#define ZUBO_HAS_ANALYTICS 1
#endif
#if __has_include("services/achievements/achievement_bridge.h")
#include "services/achievements/achievement_bridge.h"
#define ZUBO_HAS_ACHIEVEMENT_BRIDGE 1
#endif
#if __has_include("services/achievements/achievement_manager.h")
#include "services/achievements/achievement_manager.h"
#define ZUBO_HAS_ACHIEVEMENT_MANAGER 1
#endif
#if __has_include("menus/toasts/toast_manager.h")
#include "menus/toasts/toast_manager.h"
#define ZUBO_HAS_TOAST_MANAGER 1
#endif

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
#ifdef ZUBO_HAS_BLACK_CAM
    BlackCam::Create();
#endif
#ifdef ZUBO_HAS_ANALYTICS
    AnalyticsManager::Init();
#endif
#ifdef ZUBO_HAS_ACHIEVEMENT_BRIDGE
    AchievementBridge::Init();
#endif
    QualitySettingsManager::Init();
    engine::world().time().timeScale = 1;
#ifdef ZUBO_HAS_ACHIEVEMENT_MANAGER
    AchievementManager::EnsureInitialized();
#endif
#ifdef ZUBO_HAS_TOAST_MANAGER
    ToastManager::EnsureInitialized();
#endif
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
#ifdef ZUBO_HAS_ACHIEVEMENT_MANAGER
    links.reportAchievement = [](const std::string& id) { AchievementManager::ReportAchievement(id); };
#endif
#ifdef ZUBO_HAS_TOAST_MANAGER
    links.showToast = [](const std::string& title, engine::Picture* icon) {
        ToastManager::ShowToast(title, icon);
    };
#endif
}

} // namespace zubo
